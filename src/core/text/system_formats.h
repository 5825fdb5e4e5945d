#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace denovka {

// The formats in which the system shows dates and times, as Qt format patterns
// (d, dd, M, MM, yy, yyyy; H, HH, h, hh, m, mm, s, ss, AP/ap).
struct SystemFormats
{
    QString shortDate; // e.g. "d.M.yyyy"
    QString longTime; // e.g. "H:mm:ss"
    std::array<QString, 7> weekdayNames; // Monday first, as the system writes them ("pondělí")
    std::array<QString, 7> shortWeekdayNames; // Monday first, abbreviated ("po")
    std::array<QString, 12> monthNames; // January first, nominative ("leden")
    QString amText;
    QString pmText;
    QString collationLocale = QStringLiteral("cs_CZ"); // the locale whose order sorts names

    // What a Czech system shows; also used for the C locale.
    static SystemFormats czech();
};

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };
DateOrder dateOrder(const SystemFormats &formats);
// The separator between the parts of the short date, e.g. '.'.
QChar dateSeparator(const SystemFormats &formats);
QChar timeSeparator(const SystemFormats &formats);

// Lenient reading of a date typed or stored in the short date format: the format's order and
// separator, one or two digits for day and month, one, two or four for the year, a missing year
// meaning today's year; a day that does not exist is refused.
std::optional<QDate> parseDate(QStringView text, const SystemFormats &formats, const QDate &today);
// Hours, minutes and optional seconds with the format's separator; AM/PM where the format has it.
std::optional<QTime> parseTime(QStringView text, const SystemFormats &formats);

QString formatDate(const QDate &date, const SystemFormats &formats);
QString formatTime(const QTime &time, const SystemFormats &formats);

} // namespace denovka
