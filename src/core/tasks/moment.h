#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <compare>

namespace denovka {

// A moment as the clock reads it, to the whole second: compared by date, then by time of day, so a
// clock put back or an hour repeated in autumn is taken as it reads, and a time that the spring
// change skips is still a moment of its day. Tasks fall due by the reading, never by a time zone.
struct Moment
{
    Moment() = default;
    Moment(const QDate &date, const QTime &time);
    explicit Moment(const QDateTime &dateTime);

    // The reading as a count of seconds, so that moments can be stepped and subtracted.
    qint64 clockSecond() const;
    static Moment fromClockSecond(qint64 second);
    Moment addSecs(qint64 seconds) const { return fromClockSecond(clockSecond() + seconds); }

    QDate date;
    QTime time;

    friend bool operator==(const Moment &a, const Moment &b) { return a.date == b.date && a.time == b.time; }
    friend std::strong_ordering operator<=>(const Moment &a, const Moment &b)
    {
        if (a.date != b.date) {
            return a.date.toJulianDay() <=> b.date.toJulianDay();
        }
        return a.time.msecsSinceStartOfDay() <=> b.time.msecsSinceStartOfDay();
    }
};

} // namespace denovka
