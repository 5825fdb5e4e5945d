#include "gui/tasks/auto_delete_dialog.h"

namespace denovka {

TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Automatické mazání"));
}

} // namespace denovka
