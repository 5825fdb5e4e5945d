#include "gui/skins/colour_editor.h"

namespace denovka {

TFbarvy::TFbarvy(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFbarvy"));
    setWindowTitle(QStringLiteral("Výběr barev"));
}

} // namespace denovka
