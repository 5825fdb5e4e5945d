#include "gui/widgets/palette_colour.h"

#include <QWidget>

namespace denovka {

void setRoleColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    if (!colour.isValid()) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    // An equal palette with the same roles of its own is no change: Qt sends nothing then.
    widget->setPalette(palette);
}

} // namespace denovka
