#pragma once

#include "core/calendar/name_day_file.h"

#include <QDate>
#include <QObject>
#include <QString>

namespace denovka {

// The name-day file loaded for the run, and the one search whose input, mode and result the name
// search window shows: the calendar and today's texts search through it too, so the window shows
// whatever was looked up last, wherever that was.
class NameDayCalendar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDayCalendar)

public:
    enum Mode { ByName = 0, ByDay = 1 };

    explicit NameDayCalendar(QObject *parent = nullptr);

    // Empties the names and holidays, then reads the file. A failed read leaves them empty and the
    // language as it was, and returns false with the system's error text.
    bool load(const QString &path, QString *error = nullptr);
    const NameDayFile &file() const { return m_file; }
    QString getJazyk() const { return m_file.language; }

    QString input() const { return m_input; }
    Mode mode() const { return m_mode; }
    void setInput(const QString &input) { m_input = input; }
    void setMode(Mode mode) { m_mode = mode; }
    // The result line of the last search, and its fragment (" má svátek Anna", "28.9"), empty
    // when it found nothing.
    QString resultText() const { return m_result; }
    QString getTextDoKalendare() const { return m_lastFragment; }

    // Searches for the input in the mode; a day is searched in `year` (the holidays that move with
    // Easter).
    void search(int year);
    // The input set to the day (day, dot, month: "28.9"), the mode to by day, the search run for the
    // day's year; returns its fragment.
    QString searchByDay(const QDate &day);
    QString searchByName(const QString &name);

signals:
    void loaded();
    void searched();

private:
    NameDayFile m_file;
    QString m_input = QStringLiteral("Anna");
    Mode m_mode = ByName;
    QString m_result;
    QString m_lastFragment;
};

} // namespace denovka
