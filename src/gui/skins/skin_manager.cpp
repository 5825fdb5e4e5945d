#include "gui/skins/skin_manager.h"

namespace denovka {

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Správce uživatelských skinů"));
}

} // namespace denovka
