/*
 * Turns dates and times into text and back, guided by the patterns in a SystemFormats. Output goes
 * through one formatter that walks the pattern from left to right. Reading takes from the pattern
 * the order of a date's parts, the separator and whether an AM/PM marker may occur, then splits
 * the text and checks each part as a number. Text that does not read gives nothing, and an invalid
 * date or time formats as an empty text. No state is kept between calls.
 */
#include "core/text/system_formats.h"

#include <algorithm>
#include <utility>

namespace denovka {

namespace {

constexpr QChar defaultDateSeparator = u'/';
constexpr QChar defaultTimeSeparator = u':';

// Looked at by every reading of a time: a plain scan, as the patterns are a few letters long.
bool hasAmPm(QStringView pattern)
{
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if ((pattern[i] == u'A' && pattern[i + 1] == u'P') || (pattern[i] == u'a' && pattern[i + 1] == u'p')) {
            return true;
        }
    }
    return false;
}

QChar firstNonLetter(QStringView text, QChar fallback)
{
    for (const QChar c : text) {
        if (!c.isLetter()) {
            return c;
        }
    }
    return fallback;
}

qsizetype runLength(QStringView pattern, qsizetype from)
{
    qsizetype end = from + 1;
    while (end < pattern.size() && pattern[end] == pattern[from]) {
        ++end;
    }
    return end - from;
}

// Reads the quoted text starting at the opening quote at `from`; "''" inside stands for one quote.
// Returns the position after the closing quote.
qsizetype appendQuoted(QStringView pattern, qsizetype from, QString &out)
{
    qsizetype i = from + 1;
    while (i < pattern.size()) {
        if (pattern[i] != u'\'') {
            out += pattern[i++];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
            out += u'\'';
            i += 2;
        } else {
            return i + 1;
        }
    }
    // The quote was never closed: the rest has been taken as literal text, and the returned
    // position, the pattern's end, stops the caller's loop.
    return i;
}

int fieldValue(QChar letter, const QDate &date, const QTime &time, bool twelveHour)
{
    switch (letter.unicode()) {
    case u'd':
        return date.day();
    case u'M':
        return date.month();
    case u'H':
        return time.hour();
    case u'h':
        // The 12-hour clock has no hour 0: 0 gives 11 % 12 + 1 = 12, 12 gives 23 % 12 + 1 = 12, 13
        // gives 24 % 12 + 1 = 1.
        return twelveHour ? (time.hour() + 11) % 12 + 1 : time.hour();
    case u'm':
        return time.minute();
    default:
        return time.second();
    }
}

// Both dates and times go through here, so a pattern may mix the fields of either.
QString formatPattern(QStringView pattern, const QDate &date, const QTime &time, const SystemFormats &formats)
{
    const bool twelveHour = hasAmPm(pattern);
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const qsizetype run = runLength(pattern, i);
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        // Tested before the quoted text below, where "''" would be an opening quote closed at once
        // and print nothing.
        if (c == u'\'' && next == u'\'') {
            out += c;
            i += 2;
        } else if (c == u'\'') {
            i = appendQuoted(pattern, i, out);
        } else if ((c == u'A' && next == u'P') || (c == u'a' && next == u'p')) {
            const QString &marker = time.hour() < 12 ? formats.amText : formats.pmText;
            out += c == u'a' ? marker.toLower() : marker;
            i += 2;
        } else if (c == u'y' && run >= 4) {
            // Four letters are taken before two, as "yyyy" read as two "yy" would print 2008 as
            // "0808".
            out += QString::number(date.year()).rightJustified(4, u'0');
            i += 4;
        } else if (c == u'y' && run >= 2) {
            out += QString::number(date.year() % 100).rightJustified(2, u'0');
            i += 2;
        } else if (QStringView(u"dMHhms").contains(c)) {
            const int width = run >= 2 ? 2 : 1;
            // The width is a minimum: "d" prints 5 as "5" and 15 as "15", while "dd" prints "05"
            // and "15".
            out += QString::number(fieldValue(c, date, time, twelveHour)).rightJustified(width, u'0');
            i += width;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// A part of a typed date or time: ASCII digits only, spaces around it tolerated.
std::optional<int> number(QStringView part, qsizetype maxDigits)
{
    part = part.trimmed();
    if (part.isEmpty() || part.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A one- or two-digit year lies within 50 years before and 49 after today's year.
int windowedYear(int shortYear, int todayYear)
{
    const int earliest = todayYear - 50;
    // The short year is put into the century of the earliest year and moved on by 100 if it falls
    // before that year. With today in 2024 the earliest is 1974: 74 stays 1974, 73 becomes 2073,
    // 24 becomes 2024.
    const int year = earliest - earliest % 100 + shortYear;
    return year < earliest ? year + 100 : year;
}

// Indexes into the split parts of a date; `year` is read only when the text has one, so -1 can
// stand there without being used as an index.
struct PartPositions
{
    qsizetype day;
    qsizetype month;
    qsizetype year;
};

PartPositions partPositions(DateOrder order, bool withYear)
{
    switch (order) {
    case DateOrder::MonthDayYear:
        return {1, 0, 2};
    case DateOrder::YearMonthDay:
        // Without its year a year-first date is month and day.
        return withYear ? PartPositions{2, 1, 0} : PartPositions{1, 0, -1};
    case DateOrder::DayMonthYear:
        break;
    }
    return {0, 1, 2};
}

// Takes an AM/PM marker off the front or the back of the text; true for PM.
std::optional<bool> takeMarker(QStringView &text, const SystemFormats &formats)
{
    const std::pair<QStringView, bool> markers[] = {
        {formats.amText, false},
        {formats.pmText, true},
        {u"AM", false},
        {u"PM", true},
    };
    for (const auto &[marker, pm] : markers) {
        // Every text ends with an empty marker, so without this skip an empty amText would make
        // any time AM.
        if (marker.isEmpty()) {
            continue;
        }
        if (text.endsWith(marker, Qt::CaseInsensitive)) {
            // The view is the caller's own, so the marker and the space before it are gone from
            // what is split next: "5:30 PM" leaves "5:30".
            text = text.chopped(marker.size()).trimmed();
            return pm;
        }
        if (text.startsWith(marker, Qt::CaseInsensitive)) {
            text = text.sliced(marker.size()).trimmed();
            return pm;
        }
    }
    return std::nullopt;
}

// The parts of a text between its separators, as QStringView::split() keeps them, empty ones
// included; without a list, as thousands of stored dates and times are read at start.
template<qsizetype Capacity>
struct SplitParts
{
    std::array<QStringView, Capacity> parts;
    qsizetype count = 0; // may exceed Capacity: the parts beyond it are counted, not kept
};

template<qsizetype Capacity>
SplitParts<Capacity> splitParts(QStringView text, QChar separator)
{
    SplitParts<Capacity> split;
    qsizetype start = 0;
    // The end of the text, i == size, closes the last part as a separator would, so an empty text
    // gives one empty part and "1.2" split at '.' gives two.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != separator) {
            continue;
        }
        if (split.count < Capacity) {
            split.parts[split.count] = text.sliced(start, i - start);
        }
        ++split.count;
        start = i + 1;
    }
    return split;
}

} // namespace

SystemFormats SystemFormats::czech()
{
    // The values are matched to the fields by position, and many neighbours share a type: a
    // swapped pair would still compile and put texts in the wrong fields.
    return SystemFormats{
        QStringLiteral("d.M.yyyy"),
        QStringLiteral("H:mm:ss"),
        {QStringLiteral("pondělí"), QStringLiteral("úterý"), QStringLiteral("středa"), QStringLiteral("čtvrtek"),
         QStringLiteral("pátek"), QStringLiteral("sobota"), QStringLiteral("neděle")},
        {QStringLiteral("po"), QStringLiteral("út"), QStringLiteral("st"), QStringLiteral("čt"), QStringLiteral("pá"),
         QStringLiteral("so"), QStringLiteral("ne")},
        {QStringLiteral("leden"), QStringLiteral("únor"), QStringLiteral("březen"), QStringLiteral("duben"),
         QStringLiteral("květen"), QStringLiteral("červen"), QStringLiteral("červenec"), QStringLiteral("srpen"),
         QStringLiteral("září"), QStringLiteral("říjen"), QStringLiteral("listopad"), QStringLiteral("prosinec")},
        QStringLiteral("dop."),
        QStringLiteral("odp."),
        QStringLiteral("cs_CZ"),
    };
}

DateOrder dateOrder(const SystemFormats &formats)
{
    // The first of the three letters decides; every stored date asks, so the pattern is scanned once.
    for (const QChar c : formats.shortDate) {
        switch (c.unicode()) {
        case u'y':
            return DateOrder::YearMonthDay;
        case u'M':
            return DateOrder::MonthDayYear;
        case u'd':
            return DateOrder::DayMonthYear;
        default:
            break;
        }
    }
    return DateOrder::DayMonthYear;
}

QChar dateSeparator(const SystemFormats &formats)
{
    return firstNonLetter(formats.shortDate, defaultDateSeparator);
}

QChar timeSeparator(const SystemFormats &formats)
{
    const QStringView pattern = formats.longTime;
    qsizetype hour = 0;
    while (hour < pattern.size() && pattern[hour] != u'H' && pattern[hour] != u'h') {
        ++hour;
    }
    // Searching after the hour letter passes over what stands before it, such as the space in "AP
    // h:mm". std::min keeps sliced() in range when the pattern has no hour letter; the default is
    // then returned.
    return firstNonLetter(pattern.sliced(std::min(hour + 1, pattern.size())), defaultTimeSeparator);
}

std::optional<QDate> parseDate(QStringView text, const SystemFormats &formats, const QDate &today)
{
    // Four parts at most: "24.12.2024." has an empty fourth.
    SplitParts<4> split = splitParts<4>(text.trimmed(), dateSeparator(formats));
    // Checked before parts[split.count - 1] is read, as count may exceed the four parts kept.
    if (split.count > 4) {
        return std::nullopt;
    }
    const std::array<QStringView, 4> &parts = split.parts;
    // "24.12." is as good as "24.12".
    if (split.count > 1 && parts[split.count - 1].trimmed().isEmpty()) {
        --split.count;
    }
    if (split.count != 2 && split.count != 3) {
        return std::nullopt;
    }

    const bool withYear = split.count == 3;
    const PartPositions at = partPositions(dateOrder(formats), withYear);
    const std::optional<int> day = number(parts[at.day], 2);
    const std::optional<int> month = number(parts[at.month], 2);
    if (!day || !month) {
        return std::nullopt;
    }
    // Without a year the day must exist in today's year: "29.2." reads in 2024 and is refused in
    // 2023.
    int year = today.year();
    if (withYear) {
        const QStringView yearText = parts[at.year].trimmed();
        const std::optional<int> value = number(yearText, 4);
        if (!value || yearText.size() == 3) {
            return std::nullopt;
        }
        // The number of digits typed decides, not the value: "8" and "08" go through the window,
        // while "0008" is the year 8.
        year = yearText.size() <= 2 ? windowedYear(*value, today.year()) : *value;
    }
    if (year < 1 || !QDate::isValid(year, *month, *day)) {
        return std::nullopt;
    }
    return QDate(year, *month, *day);
}

std::optional<QTime> parseTime(QStringView text, const SystemFormats &formats)
{
    QStringView rest = text.trimmed();
    // Without AM/PM in the pattern a marker is left in the text, and number() then refuses the
    // part that holds it.
    const std::optional<bool> pm = hasAmPm(formats.longTime) ? takeMarker(rest, formats) : std::nullopt;

    const SplitParts<3> split = splitParts<3>(rest, timeSeparator(formats));
    if (split.count != 2 && split.count != 3) {
        return std::nullopt;
    }
    const std::array<QStringView, 3> &parts = split.parts;
    std::optional<int> hour = number(parts[0], 2);
    const std::optional<int> minute = number(parts[1], 2);
    const std::optional<int> second = split.count == 3 ? number(parts[2], 2) : 0;
    if (!hour || !minute || !second || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    // With a marker the hour must be 1 to 12, and % 12 turns 12 into 0 first: 12 AM gives 0, 12 PM
    // gives 12, 1 PM gives 13. Without one, even under an AM/PM pattern, the hour is read as 0 to
    // 23.
    if (pm) {
        if (*hour < 1 || *hour > 12) {
            return std::nullopt;
        }
        *hour = *hour % 12 + (*pm ? 12 : 0);
    } else if (*hour > 23) {
        return std::nullopt;
    }
    return QTime(*hour, *minute, *second);
}

QString formatDate(const QDate &date, const SystemFormats &formats)
{
    return date.isValid() ? formatPattern(formats.shortDate, date, QTime(), formats) : QString();
}

QString formatTime(const QTime &time, const SystemFormats &formats)
{
    return time.isValid() ? formatPattern(formats.longTime, QDate(), time, formats) : QString();
}

} // namespace denovka
