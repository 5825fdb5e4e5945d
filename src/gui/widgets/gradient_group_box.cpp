#include "gui/widgets/gradient_group_box.h"

#include "gui/widgets/gradient_panel.h"

#include <QPainter>

namespace denovka {

GradientGroupBox::GradientGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{ }

void GradientGroupBox::setColours(const QColor &main, const QColor &secondary)
{
    if (main == m_main && secondary == m_secondary) {
        return;
    }
    m_main = main;
    m_secondary = secondary;
    update();
}

void GradientGroupBox::paintEvent(QPaintEvent *event)
{
    {
        // Ended before the box paints itself: a widget takes one painter at a time.
        QPainter painter(this);
        fillGradient(painter, rect(), m_main, m_secondary);
    }
    QGroupBox::paintEvent(event);
}

} // namespace denovka
