/*
 * Keeps the texts of the current day in step with a date by running two name-day searches and
 * wording their fragments together.
 */
#include "core/calendar/today.h"

#include "core/calendar/name_day_calendar.h"
#include "core/calendar/name_day_search.h"

namespace denovka {

// Only references are kept, so both the name days and the formats must outlive this object.
Today::Today(NameDayCalendar &nameDays, const SystemFormats &formats, QObject *parent)
    : QObject(parent)
    , m_nameDays(nameDays)
    , m_formats(formats)
{ }

void Today::Nyni(const QDate &date)
{
    m_date = date;
    // Today's search comes last: the name search window shows the last search.
    const QString tomorrow = m_nameDays.searchByDay(date.addDays(1));
    const QString today = m_nameDays.searchByDay(date);
    m_texts = dayTexts(today, tomorrow, date, m_formats);
    // Set before the signal, so a slot already finds the new marker and texts.
    m_newDayMarker = true;
    emit taken();
}

bool Today::follow(const QDate &clockDate)
{
    if (clockDate == m_date) {
        return false;
    }
    Nyni(clockDate);
    return true;
}

} // namespace denovka
