#include "gui/tasks/new_task_dialog.h"

namespace denovka {

Tvytvor::Tvytvor(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tvytvor"));
    setWindowTitle(QStringLiteral("Úkolníček: Nový záznam"));
}

} // namespace denovka
