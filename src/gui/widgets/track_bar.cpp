/*
 * Switches a slider between its usual look and a bare groove. setSliderVisible sets the flag that
 * paintEvent reads and changes mouse and focus handling along with it.
 */
#include "gui/widgets/track_bar.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace denovka {

TrackBar::TrackBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

void TrackBar::setSliderVisible(bool visible)
{
    m_sliderVisible = visible;
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    setFocusPolicy(visible ? Qt::StrongFocus : Qt::NoFocus);
    // A new focus policy does not take away focus already held, and keys would still move the
    // value.
    if (!visible && hasFocus()) {
        clearFocus();
    }
    update();
}

void TrackBar::paintEvent(QPaintEvent *event)
{
    if (m_sliderVisible) {
        QSlider::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The style draws only the parts named here.
    option.subControls = QStyle::SC_SliderGroove;
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

} // namespace denovka
