/*
 * Turns a locale's date and time patterns into Windows-like formats. Two filters walk a pattern
 * run by run, a run being one character repeated, and copy quoted literals whole so that letters
 * inside them are not taken for fields. systemFormatsFromLocale applies the filters and adds names
 * and texts from the locale; Czech and C take the fixed Czech formats instead.
 */
#include "platform/locale_formats.h"

namespace denovka {

namespace {

// Copies a quoted literal ('...', with '' for a quote inside) starting at `from`; returns the index after it.
qsizetype copyQuoted(const QString &format, qsizetype from, QString &out)
{
    // Starts past the opening quote. In 'o''clock' the doubled quote is stepped over as a pair and
    // the last quote ends the literal. Without a closing quote the rest of the pattern is copied.
    qsizetype i = from + 1;
    while (i < format.size()) {
        if (format[i] == u'\'') {
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        ++i;
    }
    out += QStringView(format).sliced(from, i - from);
    return i;
}

// Returns the index after the run that starts at `from`: in d.MM.yy, 2 gives 4.
qsizetype runEnd(const QString &format, qsizetype from)
{
    qsizetype i = from;
    while (i < format.size() && format[i] == format[from]) {
        ++i;
    }
    return i;
}

void chopTrailingSpace(QString &text)
{
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
}

// CLDR's short dates mostly carry a two-digit year; Windows shows four digits.
QString withFourDigitYear(const QString &format)
{
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] == u'\'') {
            i = copyQuoted(format, i, out);
            continue;
        }
        const qsizetype end = runEnd(format, i);
        // Only a run of exactly two is widened: d.M.yy becomes d.M.yyyy, while yyyy stays as it
        // is.
        if (format[i] == u'y' && end - i == 2) {
            out += QLatin1String("yyyy");
        } else {
            out += QStringView(format).sliced(i, end - i);
        }
        i = end;
    }
    return out;
}

// CLDR's long times end (or begin) with a time zone, sometimes in brackets; Windows shows none.
QString withoutTimeZone(const QString &format)
{
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] == u'\'') {
            i = copyQuoted(format, i, out);
            continue;
        }
        const qsizetype end = runEnd(format, i);
        if (format[i] != u't') {
            out += QStringView(format).sliced(i, end - i);
            i = end;
            continue;
        }
        i = end;
        // The space before the zone goes with it, and a bracket before it becomes the last
        // character for the test below.
        chopTrailingSpace(out);
        if (!out.isEmpty() && i < format.size()) {
            const QChar open = out.back();
            const QChar close = format[i];
            // In "H:mm:ss (t)" both brackets and the space before them go, leaving "H:mm:ss". A
            // bracket without its partner stays.
            if ((open == u'(' && close == u')') || (open == u'[' && close == u']')) {
                out.chop(1);
                chopTrailingSpace(out);
                ++i;
            }
        }
    }
    // Trimming removes the space left in front when the zone came first.
    return out.trimmed();
}

} // namespace

SystemFormats systemFormatsFromLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::Czech || locale.language() == QLocale::C) {
        return SystemFormats::czech();
    }
    SystemFormats formats;
    formats.shortDate = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    formats.longTime = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    for (int day = 1; day <= 7; ++day) {
        // Qt counts weekdays from 1 for Monday, so Monday lands at index 0.
        formats.weekdayNames[day - 1] = locale.dayName(day, QLocale::LongFormat);
        formats.shortWeekdayNames[day - 1] = locale.dayName(day, QLocale::ShortFormat);
    }
    for (int month = 1; month <= 12; ++month) {
        // The standalone form is the month's name without a day, which some languages inflect
        // differently.
        formats.monthNames[month - 1] = locale.standaloneMonthName(month, QLocale::LongFormat);
    }
    formats.amText = locale.amText();
    formats.pmText = locale.pmText();
    formats.collationLocale = locale.name();
    return formats;
}

} // namespace denovka
