/*
 * Paints one colour in a thin frame and reports presses, leaving the choice of a new colour to
 * whoever listens.
 */
#include "gui/widgets/colour_swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace denovka {

ColourSwatch::ColourSwatch(QWidget *parent)
    : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(const QColor &colour)
{
    if (colour == m_colour) {
        return;
    }
    m_colour = colour;
    update();
}

void ColourSwatch::mousePressEvent(QMouseEvent *event)
{
    // Accepted so that the press does not also reach the parent widget.
    event->accept();
    if (isEnabled()) {
        emit pressed();
    }
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setBrush(m_colour.isValid() ? m_colour : palette().color(QPalette::Window));
    // A one-pixel outline extends past its rectangle, so a 40 by 20 swatch draws 39 by 19 to keep
    // its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace denovka
