#include "gui/plans/new_plan_dialog.h"

namespace denovka {

Tnovy_plan::Tnovy_plan(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tnovy_plan"));
    setWindowTitle(QStringLiteral("Nový plán"));
}

} // namespace denovka
