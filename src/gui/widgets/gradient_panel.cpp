#include "gui/widgets/gradient_panel.h"

#include <QLinearGradient>
#include <QPainter>

namespace denovka {

GradientPanel::GradientPanel(QWidget *parent)
    : QFrame(parent)
{ }

void GradientPanel::setColours(const QColor &main, const QColor &secondary)
{
    m_main = main;
    m_secondary = secondary;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *event)
{
    if (m_main.isValid()) {
        // Ended before the frame paints itself: a widget takes one painter at a time.
        QPainter painter(this);
        if (m_secondary.isValid()) {
            QLinearGradient gradient(0, 0, 0, height());
            gradient.setColorAt(0, m_main);
            gradient.setColorAt(1, m_secondary);
            painter.fillRect(rect(), gradient);
        } else {
            painter.fillRect(rect(), m_main);
        }
    }
    QFrame::paintEvent(event);
}

} // namespace denovka
