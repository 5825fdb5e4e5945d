#include "gui/skins/rename_skin_dialog.h"

namespace denovka {

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Přejmenovat skin"));
}

} // namespace denovka
