#include "gui/app/dial_image.h"

#include "gui/widgets/colour_conversion.h"

#include <QPainter>

namespace denovka {

namespace {

// The transparent colour of the off-screen dial picture.
constexpr QRgb silver = qRgb(192, 192, 192);

void drawHand(QPainter &painter, QPoint centre, QPoint end, const QColor &colour, int width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(centre, end);
}

} // namespace

DialImage::DialImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(dialWidth, dialWidth);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTime(QTime(0, 0));
}

void DialImage::setGradientColours(const QColor &start, const QColor &end)
{
    if (start == m_gradientStart && end == m_gradientEnd) {
        return;
    }
    m_gradientStart = start;
    m_gradientEnd = end;
    m_dial = QImage();
    update();
}

void DialImage::setBrushColour(const QColor &colour)
{
    if (colour == m_brushColour) {
        return;
    }
    m_brushColour = colour;
    m_dial = QImage();
    // A dial filled with an opaque brush hides everything behind it, which then need not be repainted.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void DialImage::setHandColours(const QColor &second, const QColor &minute, const QColor &hour)
{
    m_secondColour = second;
    m_minuteColour = minute;
    m_hourColour = hour;
    update();
}

void DialImage::setTime(const QTime &time)
{
    const HandEnds ends = denovka::handEnds(ClockGeometry::forDialWidth(width()), time);
    if (ends.second == m_ends.second && ends.minute == m_ends.minute && ends.hour == m_ends.hour) {
        return;
    }
    m_ends = ends;
    update();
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

void DialImage::paintEvent(QPaintEvent *)
{
    if (m_dial.isNull()) {
        m_dial = renderDial();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_dial);
    // In this order, so the hour hand lies on top.
    const QPoint centre = ClockGeometry::forDialWidth(width()).centre;
    drawHand(painter, centre, m_ends.second, m_secondColour, 1);
    drawHand(painter, centre, m_ends.minute, m_minuteColour, 2);
    drawHand(painter, centre, m_ends.hour, m_hourColour, 3);
}

} // namespace denovka
