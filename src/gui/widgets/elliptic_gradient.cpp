/*
 * Paints an ellipse filled with a radial gradient or one flat colour, depending on which of its
 * two colours are valid.
 */
#include "gui/widgets/elliptic_gradient.h"

#include <QPainter>
#include <QRadialGradient>

namespace denovka {

EllipticGradient::EllipticGradient(QWidget *parent)
    : QWidget(parent)
{ }

void EllipticGradient::setColours(const QColor &start, const QColor &end)
{
    m_start = start;
    m_end = end;
    update();
}

void EllipticGradient::paintEvent(QPaintEvent *)
{
    if (!m_start.isValid()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_end.isValid()) {
        // In the ellipse's own coordinates, so a rectangle that is not square stretches the rings.
        QRadialGradient gradient(QPointF(0.5, 0.5), 0.5);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        // Position 0 is the centre and 1 the rim. The radius of 0.5 is relative to the bounding
        // box, so in a 200 by 100 widget the rim lies 100 pixels sideways and 50 up.
        gradient.setColorAt(0, m_end);
        gradient.setColorAt(1, m_start);
        painter.setBrush(gradient);
    } else {
        painter.setBrush(m_start);
    }
    painter.drawEllipse(QRectF(rect()));
}

} // namespace denovka
