#pragma once

#include "core/skins/colour.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QTime>

#include <array>

namespace denovka {

// Where the analog clock's hands start and how long they are; the lengths are those of the
// 121-pixel dial scaled to the dial's width.
struct ClockGeometry
{
    QPoint centre;
    int secondHand = 0;
    int minuteHand = 0;
    int hourHand = 0;

    static ClockGeometry forDialWidth(int width);
};

// Degrees clockwise from twelve o'clock, in whole degrees as the hands step. They are not reduced
// to 0..359: the hour hand takes the hour 0-23 as it is, so 12:00 gives 360 and 15:00 gives 450.
struct HandAngles
{
    int second = 0;
    int minute = 0;
    int hour = 0;
};

HandAngles handAngles(const QTime &time);

// The end point of a hand of the given length turned by the angle from the geometry's centre.
QPoint handEnd(const ClockGeometry &geometry, int angleDegrees, int length);

struct HandEnds
{
    QPoint second;
    QPoint minute;
    QPoint hour;
};

HandEnds handEnds(const ClockGeometry &geometry, const QTime &time);

// 256 colours running evenly from start (entry 0) to end (entry 255); both must be RGB colours.
std::array<Colour, 256> dialPalette(Colour start, Colour end);

// One ring of the dial background: the ellipse inscribed in the corners (left, top) and
// (right, bottom), where the right and bottom edges lie just outside it, so that it covers
// right - left by bottom - top pixels, like a filled ellipse without an outline does on Windows.
struct DialEllipse
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int paletteIndex = 0;

    QRect bounds() const { return QRect(left, top, right - left, bottom - top); }

    friend bool operator==(const DialEllipse &, const DialEllipse &) = default;
};

// The rings of the dial background of a picture of this size, from the rim inwards, the first one
// circumscribing the picture. Each takes its colour from the dial palette at paletteIndex.
QList<DialEllipse> dialEllipses(int width, int height);

} // namespace denovka
