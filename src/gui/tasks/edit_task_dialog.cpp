#include "gui/tasks/edit_task_dialog.h"

namespace denovka {

Tuprav::Tuprav(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tuprav"));
    setWindowTitle(QStringLiteral("Úkolníček: Upravit záznam"));
}

} // namespace denovka
