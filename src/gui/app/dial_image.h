#pragma once

#include "core/app/clock_face.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace denovka {

// The analog clock's dial (`Image1`): the rings of the dial background and over them the second,
// minute and hour hands. The background picture is made again only when its colours change; each
// second repaints only where the hands moved.
class DialImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialImage)

public:
    static constexpr int dialWidth = 121;

    explicit DialImage(QWidget *parent = nullptr);

    // The dial gradient's start (rim) and end (middle) colours.
    void setGradientColours(const QColor &start, const QColor &end);
    // Shows where the dial background leaves out silver.
    void setBrushColour(const QColor &colour);
    void setHandColours(const QColor &second, const QColor &minute, const QColor &hour);
    void setTime(const QTime &time);

    HandEnds handEnds() const { return m_ends; }
    // The dial background without the hands, as the next repaint paints it.
    QImage renderDial() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshDial();
    void takeDial();

    QColor m_gradientStart = Qt::white;
    QColor m_gradientEnd = Qt::white;
    QColor m_brushColour = Qt::white;
    QColor m_secondColour = Qt::black;
    QColor m_minuteColour = Qt::black;
    QColor m_hourColour = Qt::black;
    HandEnds m_ends;
    QImage m_dial; // the background, made again when a colour changes; null until first painted
};

} // namespace denovka
