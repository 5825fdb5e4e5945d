#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace denovka {

// Gives the widget a colour of its own for the role, which its children take unless they have
// their own; setting the colour it already has costs nothing. An invalid colour (clNone, or a slot
// not yet coloured) leaves the widget as it is.
void setRoleColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

} // namespace denovka
