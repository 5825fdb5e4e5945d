/*
 * Paints a panel's background from two stored colours, then lets QFrame draw its frame over the
 * fill. setColours() stores the pair and asks for a repaint; paintEvent() hands it to
 * fillGradient(), which the tab bar of the gradient tab widget calls too.
 */
#include "gui/widgets/gradient_panel.h"

#include <QLinearGradient>
#include <QPainter>

namespace denovka {

GradientPanel::GradientPanel(QWidget *parent)
    : QFrame(parent)
{ }

void GradientPanel::setColours(const QColor &main, const QColor &secondary)
{
    if (main == m_main && secondary == m_secondary) {
        return;
    }
    m_main = main;
    m_secondary = secondary;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *event)
{
    {
        // Ended before the frame paints itself: a widget takes one painter at a time.
        QPainter painter(this);
        fillGradient(painter, rect(), m_main, m_secondary);
    }
    QFrame::paintEvent(event);
}

void fillGradient(QPainter &painter, const QRect &area, const QColor &main, const QColor &secondary)
{
    if (!main.isValid()) {
        return;
    }
    if (!secondary.isValid() || secondary == main) {
        painter.fillRect(area, main);
        return;
    }
    // Both ends share one x, so the colour changes only from top to bottom.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, main);
    gradient.setColorAt(1, secondary);
    painter.fillRect(area, gradient);
}

} // namespace denovka
