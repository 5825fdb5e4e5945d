#include "gui/app/dial_image.h"

#include "gui/widgets/colour_conversion.h"

#include <QPainter>

#include <algorithm>

namespace denovka {

namespace {

// The transparent colour of the off-screen dial picture.
constexpr QRgb silver = qRgb(192, 192, 192);

constexpr int secondHandWidth = 1;
constexpr int minuteHandWidth = 2;
constexpr int hourHandWidth = 3;

void drawHand(QPainter &painter, QPoint centre, QPoint end, const QColor &colour, int width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(centre, end);
}

// Every pixel a hand of this width from the centre to the end can touch, with its round cap.
QRect handArea(QPoint centre, QPoint end, int width)
{
    const int margin = width / 2 + 2;
    return QRect(centre, end).normalized().adjusted(-margin, -margin, margin, margin);
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return false;
        }
    }
    return true;
}

} // namespace

DialImage::DialImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(dialWidth, dialWidth);
    setTime(QTime(0, 0));
    refreshDial();
}

void DialImage::setGradientColours(const QColor &start, const QColor &end)
{
    if (start == m_gradientStart && end == m_gradientEnd) {
        return;
    }
    m_gradientStart = start;
    m_gradientEnd = end;
    refreshDial();
}

void DialImage::setBrushColour(const QColor &colour)
{
    if (colour == m_brushColour) {
        return;
    }
    m_brushColour = colour;
    refreshDial();
}

void DialImage::setHandColours(const QColor &second, const QColor &minute, const QColor &hour)
{
    if (second == m_secondColour && minute == m_minuteColour && hour == m_hourColour) {
        return;
    }
    m_secondColour = second;
    m_minuteColour = minute;
    m_hourColour = hour;
    update();
}

void DialImage::setTime(const QTime &time)
{
    const HandEnds ends = denovka::handEnds(ClockGeometry::forDialWidth(width()), time);
    // Only where a hand was or now is: the numerals and the centre over the dial stay unpainted.
    const QPoint centre = ClockGeometry::forDialWidth(width()).centre;
    const auto moved = [&](QPoint before, QPoint after, int handWidth) {
        if (before != after) {
            update(handArea(centre, before, handWidth).united(handArea(centre, after, handWidth)));
        }
    };
    moved(m_ends.second, ends.second, secondHandWidth);
    moved(m_ends.minute, ends.minute, minuteHandWidth);
    moved(m_ends.hour, ends.hour, hourHandWidth);
    m_ends = ends;
}

QImage DialImage::renderDial() const
{
    QImage dial(size(), QImage::Format_ARGB32_Premultiplied);
    dial.fill(m_brushColour.isValid() ? m_brushColour : QColor(Qt::transparent));

    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(silver);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        const std::array<Colour, 256> palette = dialPalette(fromQColor(m_gradientStart), fromQColor(m_gradientEnd));
        for (const DialEllipse &ellipse : dialEllipses(width(), height())) {
            painter.setBrush(toQColor(palette[ellipse.paletteIndex]));
            painter.drawEllipse(QRectF(ellipse.bounds()));
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == silver) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    QPainter(&dial).drawImage(0, 0, picture);
    return dial;
}

void DialImage::refreshDial()
{
    // Before its first painting the dial is made by that painting, however often the colours change.
    if (!m_dial.isNull()) {
        takeDial();
    }
    update();
}

void DialImage::takeDial()
{
    m_dial = renderDial();
    // A dial without see-through pixels hides what lies behind it, which then need not be
    // repainted with every second.
    setAttribute(Qt::WA_OpaquePaintEvent, isOpaque(m_dial));
}

void DialImage::paintEvent(QPaintEvent *)
{
    // The first painting paints everything behind the dial anyway.
    if (m_dial.isNull()) {
        takeDial();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_dial);
    // In this order, so the hour hand lies on top.
    const QPoint centre = ClockGeometry::forDialWidth(width()).centre;
    drawHand(painter, centre, m_ends.second, m_secondColour, secondHandWidth);
    drawHand(painter, centre, m_ends.minute, m_minuteColour, minuteHandWidth);
    drawHand(painter, centre, m_ends.hour, m_hourColour, hourHandWidth);
}

} // namespace denovka
