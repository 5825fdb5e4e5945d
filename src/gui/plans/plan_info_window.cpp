#include "gui/plans/plan_info_window.h"

namespace denovka {

Thint_plan::Thint_plan(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Thint_plan"));
    setWindowTitle(QStringLiteral("Plán"));
}

} // namespace denovka
