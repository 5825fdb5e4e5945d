#include "gui/skins/new_skin_dialog.h"

namespace denovka {

TForm8::TForm8(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Nový skin"));
}

} // namespace denovka
