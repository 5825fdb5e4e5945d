/*
 * Paints the circle from four stored pen and brush settings. Each setter stores its value and
 * schedules a repaint with update(), so several changes in a row can share one later paintEvent,
 * which reads the fields afresh.
 */
#include "gui/widgets/shape_circle.h"

#include <QPainter>

#include <algorithm>

namespace denovka {

ShapeCircle::ShapeCircle(QWidget *parent)
    : QWidget(parent)
{ }

void ShapeCircle::setPenColour(const QColor &colour)
{
    m_penColour = colour;
    update();
}

void ShapeCircle::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void ShapeCircle::setPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    update();
}

void ShapeCircle::setBrushColour(const QColor &colour)
{
    m_brushColour = colour;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width 0 must be ruled out here, since Qt draws such a pen as a one-pixel line.
    const bool outlined = m_penColour.isValid() && m_penWidth > 0 && m_penStyle != Qt::NoPen;
    if (outlined) {
        painter.setPen(QPen(m_penColour, m_penWidth, m_penStyle));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_brushColour.isValid() ? QBrush(m_brushColour) : QBrush(Qt::NoBrush));

    // The pen is centred on the outline: keep half of it inside on every side.
    const qreal side = std::min(width(), height());
    const qreal inset = outlined ? m_penWidth / 2.0 : 0;
    // For a 100 by 60 widget and a pen of 4, side is 60 and inset 2: a 56 by 56 square at (22, 2).
    const QRectF square((width() - side) / 2 + inset, (height() - side) / 2 + inset, side - 2 * inset,
                        side - 2 * inset);
    painter.drawEllipse(square);
}

} // namespace denovka
