#include "gui/tasks/task_info_window.h"

namespace denovka {

Thint_upom::Thint_upom(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Thint_upom"));
    setWindowTitle(QStringLiteral("Upomínka"));
}

} // namespace denovka
