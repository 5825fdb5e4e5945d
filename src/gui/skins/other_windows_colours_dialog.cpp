#include "gui/skins/other_windows_colours_dialog.h"

namespace denovka {

Tcheckboxes::Tcheckboxes(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tcheckboxes"));
    setWindowTitle(QStringLiteral("Užití barev hlavního okna"));
}

} // namespace denovka
