#include "core/app/clock_face.h"

#include <QtMath>

#include <cmath>
#include <numbers>

namespace denovka {

namespace {

// Round half to even as exact arithmetic would. The sine and cosine of a multiple of 30 degrees
// can be exactly a half, but in doubles they miss it in the last bit; snapping to a billionth
// first lets such a half round to even. No other value used here comes near a half.
int roundHalfToEven(double value)
{
    return int(std::nearbyint(std::round(value * 1e9) / 1e9));
}

int scaledLength(int width, int length)
{
    return roundHalfToEven(width * double(length) / 121);
}

} // namespace

ClockGeometry ClockGeometry::forDialWidth(int width)
{
    // Both coordinates of the centre come from the width: the dial is square.
    return ClockGeometry{QPoint(width / 2, width / 2), scaledLength(width, 55), scaledLength(width, 52),
                         scaledLength(width, 46)};
}

HandAngles handAngles(const QTime &time)
{
    return HandAngles{time.second() * 6, time.minute() * 6 + time.second() / 10, time.hour() * 30 + time.minute() / 2};
}

QPoint handEnd(const ClockGeometry &geometry, int angleDegrees, int length)
{
    const double radians = qDegreesToRadians(double(angleDegrees));
    return QPoint(geometry.centre.x() + roundHalfToEven(std::sin(radians) * length),
                  geometry.centre.y() - roundHalfToEven(std::cos(radians) * length));
}

HandEnds handEnds(const ClockGeometry &geometry, const QTime &time)
{
    const HandAngles angles = handAngles(time);
    return HandEnds{handEnd(geometry, angles.second, geometry.secondHand),
                    handEnd(geometry, angles.minute, geometry.minuteHand),
                    handEnd(geometry, angles.hour, geometry.hourHand)};
}

std::array<Colour, 256> dialPalette(Colour start, Colour end)
{
    std::array<Colour, 256> palette;
    for (int i = 0; i < int(palette.size()); ++i) {
        const auto component = [i](int from, int to) { return from + roundHalfToEven(double(to - from) / 255 * i); };
        palette[i] = Colour::fromRgb(component(start.red(), end.red()), component(start.green(), end.green()),
                                     component(start.blue(), end.blue()));
    }
    return palette;
}

QList<DialEllipse> dialEllipses(int width, int height)
{
    QList<DialEllipse> ellipses;
    if (width <= 0 || height <= 0) {
        return ellipses;
    }
    constexpr double sqrt2 = std::numbers::sqrt2;
    int x = -roundHalfToEven((sqrt2 - 1) * width / 2) - 1;
    int y = -roundHalfToEven((sqrt2 - 1) * height / 2) - 1;
    const int count = roundHalfToEven(sqrt2 * (width / 2)) - 2;
    // Trunc(height / width × 2) and Trunc(i × 255 / count) in integers, so that a whole result
    // cannot come out a bit short in floating point and truncate to the number below.
    const int yStep = 2 * height / width;
    for (int i = 2; i < count; i += 2) {
        ellipses.append(DialEllipse{x, y, width - x, height - y, i * 255 / count});
        x += 2;
        y += yStep;
    }
    return ellipses;
}

} // namespace denovka
