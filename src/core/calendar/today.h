#pragma once

#include "core/calendar/day_texts.h"

#include <QDate>
#include <QObject>

#include <utility>

namespace denovka {

class NameDayCalendar;

// The day the program lives in: the date last taken, today's line and tomorrow's name days, and
// the marker by which the main timer knows to rebuild its date panel.
class Today final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Today)

public:
    Today(NameDayCalendar &nameDays, const SystemFormats &formats, QObject *parent = nullptr);

    // Takes the date and words today's texts anew through the name-day searches; sets the marker.
    void Nyni(const QDate &date);
    // Takes the clock's date when it is another than the one taken, whichever way the clock went;
    // says whether it did.
    bool follow(const QDate &clockDate);

    QDate date() const { return m_date; }
    const DayTexts &texts() const { return m_texts; }
    QString getSvatek_zitra() const { return m_texts.tomorrowNameDay; }
    // True once after each Nyni.
    bool takeNewDayMarker() { return std::exchange(m_newDayMarker, false); }

signals:
    // After each Nyni, once the texts are new.
    void taken();

private:
    NameDayCalendar &m_nameDays;
    const SystemFormats &m_formats;
    QDate m_date;
    DayTexts m_texts;
    bool m_newDayMarker = false;
};

} // namespace denovka
