#include "gui/plans/edit_plan_dialog.h"

namespace denovka {

Tplan_uprav::Tplan_uprav(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tplan_uprav"));
    setWindowTitle(QStringLiteral("Upravit plán"));
}

} // namespace denovka
