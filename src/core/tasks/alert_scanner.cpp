#include "core/tasks/alert_scanner.h"

#include <QTimeZone>

namespace denovka {

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

// The clock's reading as a count of seconds, ignoring time zone offsets and their changes.
qint64 wallSecond(const QDateTime &moment)
{
    return moment.date().toJulianDay() * secondsPerDay + moment.time().msecsSinceStartOfDay() / 1000;
}

// The moment at which the clock reads `wall`, in the time zone of `like`. A reading that occurs
// twice (the autumn hour) gives one of the two; its date and time, all the due test uses, are the same.
QDateTime atReading(qint64 wall, const QDateTime &like)
{
    const QDate date = QDate::fromJulianDay(wall / secondsPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(wall % secondsPerDay) * 1000);
    if (like.timeSpec() == Qt::TimeZone) {
        return QDateTime(date, time, like.timeZone());
    }
    return QDateTime(date, time, like.timeSpec(), like.offsetFromUtc());
}

} // namespace

QList<QDateTime> AlertScanner::secondsToScan(const QDateTime &now)
{
    m_gap.reset();
    const QDateTime second = now.addMSecs(-now.time().msec());
    const qint64 wall = wallSecond(second);
    if (!m_lastSecond.isValid()) {
        remember(second, wall);
        return {second};
    }
    const qint64 ahead = wall - m_lastWallSecond;
    if (ahead <= 0) {
        // The clock stands or went back: its seconds up to the last one scanned have had their turn.
        if (-ahead <= backwardResetSeconds) {
            return {};
        }
        remember(second, wall);
        return {second};
    }
    if (ahead > catchUpSeconds) {
        m_gap = ScanGap{m_lastSecond, second};
        remember(second, wall);
        return {second};
    }

    QList<QDateTime> seconds;
    seconds.reserve(ahead);
    for (qint64 reading = m_lastWallSecond + 1; reading < wall; ++reading) {
        seconds.append(atReading(reading, second));
    }
    seconds.append(second);
    remember(second, wall);
    return seconds;
}

void AlertScanner::resumeAfter(const QDateTime &lastScanned)
{
    const QDateTime second = lastScanned.addMSecs(-lastScanned.time().msec());
    m_gap.reset();
    remember(second, wallSecond(second));
}

std::optional<QDateTime> AlertScanner::lastScanned() const
{
    if (!m_lastSecond.isValid()) {
        return std::nullopt;
    }
    return m_lastSecond;
}

void AlertScanner::remember(const QDateTime &second, qint64 wall)
{
    m_lastSecond = second;
    m_lastWallSecond = wall;
}

} // namespace denovka
