#pragma once

#include <QIcon>

class QWidget;

namespace denovka {

// The program's icon in the sizes window managers and notification areas ask for. Qt reads and
// decodes every size as it is added, so it is made where it is wanted, not at start.
QIcon programIcon();

// Gives every window the program's icon once `window` has been painted the first time: the icon
// costs the start a few per cent of its work, and nobody sees it before the window anyway.
void setProgramIconAfterFirstPaint(QWidget &window);

} // namespace denovka
