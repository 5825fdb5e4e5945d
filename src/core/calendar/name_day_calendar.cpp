/*
 * Runs one name-day search at a time over the loaded file and keeps its input, mode, result line
 * and fragment as shared state. The two searchBy functions overwrite the input and mode before
 * going through search, so each lookup replaces what the previous one left.
 */
#include "core/calendar/name_day_calendar.h"

#include "core/calendar/name_day_search.h"

namespace denovka {

NameDayCalendar::NameDayCalendar(QObject *parent)
    : QObject(parent)
{ }

bool NameDayCalendar::load(const QString &path, QString *error)
{
    m_file.names.clear();
    m_file.holidays.clear();
    std::optional<NameDayFile> read = readNameDayFile(path, error);
    if (read) {
        m_file = std::move(*read);
    }
    // Emitted after a failed read too, because the names and holidays have been emptied by then.
    emit loaded();
    return read.has_value();
}

void NameDayCalendar::search(int year)
{
    if (m_mode == ByDay) {
        m_lastFragment = nameDayFragmentForDay(m_file, m_input, year);
        m_result = dayResultText(m_input, m_lastFragment);
    } else {
        m_lastFragment = nameDayFragmentForName(m_file, m_input);
        m_result = nameResultText(m_input, m_lastFragment);
    }
    emit searched();
}

QString NameDayCalendar::searchByDay(const QDate &day)
{
    m_input = dayKey(day);
    m_mode = ByDay;
    search(day.year());
    return m_lastFragment;
}

QString NameDayCalendar::searchByName(const QString &name)
{
    m_input = name;
    m_mode = ByName;
    // A name's days are the same in every year.
    search(0);
    return m_lastFragment;
}

} // namespace denovka
