#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace denovka {

// Seconds that were not scanned: every second after `from` and before `to`; both ends were scanned.
struct ScanGap
{
    QDateTime from;
    QDateTime to;
};

// Decides which seconds a tick scans for due tasks, so that every second of the clock is scanned
// exactly once and in order, whatever the timer's jitter, a busy moment or a nested dialog do.
// Seconds are counted on the clock as it reads (date and time of day): tasks are due by the time
// they show, so an hour the clock repeats in autumn is not scanned twice.
class AlertScanner final
{
public:
    // A longer wait is not caught up second by second; the missed-alert check takes it.
    static constexpr qint64 catchUpSeconds = 60;
    // A clock set back this far or less waits for the seconds already scanned; further back it starts anew.
    static constexpr qint64 backwardResetSeconds = 2 * 60 * 60;

    // The seconds to scan now, oldest first, remembered as scanned at once, so a tick that arrives
    // while they are being announced gets only later ones. The first call scans `now` alone, so does
    // a call after a gap longer than catchUpSeconds (which lastGap() then reports) and one after the
    // clock went back more than backwardResetSeconds. A clock that stands or went back less returns
    // nothing until it passes the last scanned second.
    QList<QDateTime> secondsToScan(const QDateTime &now);

    // Continues as if `lastScanned` had been scanned: the start-up pass covers the time before it.
    void resumeAfter(const QDateTime &lastScanned);

    // The gap found by the latest call of secondsToScan, if it found one.
    std::optional<ScanGap> lastGap() const { return m_gap; }
    // The last second scanned, as the clock gave it (whole seconds); nothing before the first call.
    std::optional<QDateTime> lastScanned() const;

private:
    void remember(const QDateTime &second, qint64 wall);

    QDateTime m_lastSecond;
    qint64 m_lastWallSecond = 0;
    std::optional<ScanGap> m_gap;
};

} // namespace denovka
