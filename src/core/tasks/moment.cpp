#include "core/tasks/moment.h"

namespace denovka {

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

// Every occurrence looked at makes a moment: the milliseconds are cut off without taking the time apart.
QTime wholeSecond(const QTime &time)
{
    return time.isValid() ? QTime::fromMSecsSinceStartOfDay(time.msecsSinceStartOfDay() / 1000 * 1000) : time;
}

} // namespace

Moment::Moment(const QDate &date, const QTime &time)
    : date(date)
    , time(wholeSecond(time))
{ }

Moment::Moment(const QDateTime &dateTime)
    : Moment(dateTime.date(), dateTime.time())
{ }

qint64 Moment::clockSecond() const
{
    return date.toJulianDay() * secondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

Moment Moment::fromClockSecond(qint64 second)
{
    // Division must round down: second -1 gives day -1 and 23:59:59, where plain division would
    // give day 0 and a negative time.
    const qint64 day = second >= 0 ? second / secondsPerDay : (second - secondsPerDay + 1) / secondsPerDay;
    return Moment(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(second - day * secondsPerDay) * 1000));
}

} // namespace denovka
