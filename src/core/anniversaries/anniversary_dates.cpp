/*
 * Turns the text fields of an anniversary into days and picks out those due soon. A date text is
 * first read as stored, then moved into today's year where it has to recur, and finally into next
 * year when a yearly day lies far enough back; the public functions enter at one of these stages.
 * Nothing is kept between calls, so a result depends only on the arguments, `today` included. The
 * countdown collects the current anniversaries and then sorts them.
 */
#include "core/anniversaries/anniversary_dates.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace denovka {

namespace {

// A day before today by more than this is taken for next year's.
constexpr int nextYearLimit = -350;

// 2023 gives 2024 and a leap year gives itself; around a century the search can run longer, as
// from 2097 to 2104.
int leapYearFrom(int year)
{
    while (!QDate::isLeapYear(year)) {
        ++year;
    }
    return year;
}

// Compares with ASCII digits, because `QChar::isDigit` also accepts the digits of other scripts.
std::optional<int> digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? std::optional<int>(c.unicode() - u'0') : std::nullopt;
}

// `usage` and `days_ahead` are read for every anniversary at every refresh: one or two plain digits
// are read at once, anything else (blanks, a sign) the slower way.
std::optional<int> smallNumber(QStringView text)
{
    if (text.size() == 1) {
        return digitValue(text[0]);
    }
    if (text.size() == 2) {
        const std::optional<int> tens = digitValue(text[0]);
        const std::optional<int> ones = digitValue(text[1]);
        if (tens && ones) {
            return *tens * 10 + *ones;
        }
    }
    bool ok = false;
    // Two characters such as "-3" also end up here. Empty, overflowing or non-numeric text gives
    // nothing, and the callers choose what that means.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isLeapDay(const QDate &date)
{
    return date.month() == 2 && date.day() == 29;
}

struct StoredDay
{
    QDate date;
    bool yearless = false; // a 29 February without a year, read in a leap year
};

// The date as stored. A yearless 29 February is kept as such, in a leap year near today's.
std::optional<StoredDay> storedDay(const QString &date, const SystemFormats &formats, const QDate &today)
{
    // Whatever reads as a date today is taken as it is; only a refused text is tried as a leap
    // day.
    if (const std::optional<QDate> day = parseDate(date, formats, today)) {
        return StoredDay{*day};
    }
    const int leapYear = leapYearFrom(today.year());
    if (date == u"29.2" || date == u"2/29") {
        return StoredDay{QDate(leapYear, 2, 29), true};
    }
    // The second try pretends that today is 1 January of the leap year. Only a 29 February in that
    // very year is accepted, so no other date gets in through the changed `today`.
    const std::optional<QDate> inLeapYear = parseDate(date, formats, QDate(leapYear, 1, 1));
    if (inLeapYear && isLeapDay(*inLeapYear) && inLeapYear->year() == leapYear) {
        return StoredDay{*inLeapYear, true};
    }
    return std::nullopt;
}

std::optional<QDate> dayOf(const QString &date, bool yearly, const SystemFormats &formats, const QDate &today)
{
    const std::optional<StoredDay> day = storedDay(date, formats, today);
    if (!day) {
        return std::nullopt;
    }
    // Only a one-off date leaves unchanged here; a yearless leap day goes on even when it is not
    // yearly, since its leap year was merely borrowed.
    if (!day->yearless && !yearly) {
        return day->date;
    }
    int month = 0;
    int dayOfMonth = 0;
    day->date.getDate(nullptr, &month, &dayOfMonth);
    const int year = today.year();
    // `QDate(year, 2, 29)` would be invalid in a common year. A yearly 29.2.2008 gives 28.2.2023
    // in 2023 and 29.2.2024 in 2024.
    if (month == 2 && dayOfMonth == 29 && !QDate::isLeapYear(year)) {
        return QDate(year, 2, 28);
    }
    return QDate(year, month, dayOfMonth);
}

std::optional<QDate> nextOf(const QString &date, bool yearly, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QDate> day = dayOf(date, yearly, formats, today);
    if (day && yearly && today.daysTo(*day) < nextYearLimit) {
        // On 28.12.2023 a yearly 3 January is first placed at 3.1.2023, 359 days back, and moves
        // 365 days on to 3.1.2024. Such a day lies in early January, so the step crosses the end
        // of February of today's year, and that year decides between 365 and 366.
        return day->addDays(QDate::isLeapYear(today.year()) ? 366 : 365);
    }
    return day;
}

} // namespace

bool isYearly(const RVyroci &anniversary)
{
    // A `usage` that is no number gives an empty optional, which is not equal to 0, so the
    // anniversary counts as one-off.
    return smallNumber(anniversary.usage) == 0;
}

int daysAheadCount(const RVyroci &anniversary)
{
    return smallNumber(anniversary.days_ahead).value_or(0);
}

std::optional<QDate> storedAnniversaryDate(const QString &date, const SystemFormats &formats, const QDate &today)
{
    const std::optional<StoredDay> day = storedDay(date, formats, today);
    return day ? std::optional<QDate>(day->date) : std::nullopt;
}

std::optional<QDate> anniversaryDay(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    return dayOf(anniversary.date, isYearly(anniversary), formats, today);
}

std::optional<QDate> nextOccurrence(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    return nextOf(anniversary.date, isYearly(anniversary), formats, today);
}

bool isCurrent(const QDate &next, int daysAhead, const QDate &today)
{
    const qint64 remaining = today.daysTo(next);
    // With 7 days ahead, 0 to 7 remaining days match; a negative `daysAhead` matches nothing.
    return remaining >= 0 && remaining <= daysAhead;
}

bool isCurrent(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QDate> next = nextOccurrence(anniversary, formats, today);
    return next && isCurrent(*next, daysAheadCount(anniversary), today);
}

CurrentAnniversaries nacist_lv(const AnniversaryList &anniversaries, const SystemFormats &formats, const QDate &today)
{
    // Thousands of anniversaries share a few hundred dates: each text is read once, for either usage.
    std::array<QHash<QString, std::optional<QDate>>, 2> nextByDate;
    for (QHash<QString, std::optional<QDate>> &known : nextByDate) {
        known.reserve(std::min<qsizetype>(anniversaries.size(), 1024));
    }
    CurrentAnniversaries current;
    for (qsizetype row = 0; row < anniversaries.size(); ++row) {
        const RVyroci &anniversary = anniversaries[row];
        const bool yearly = isYearly(anniversary);
        // The two usages need separate tables, because the same text "24.12.2008" means this
        // year's day when yearly and the day in 2008 otherwise.
        QHash<QString, std::optional<QDate>> &known = nextByDate[yearly ? 1 : 0];
        auto next = known.constFind(anniversary.date);
        if (next == known.cend()) {
            // A text that is no date is stored too, as an empty optional, so it is not parsed
            // again. Below, `*next` is therefore the optional and `**next` the day.
            next = known.insert(anniversary.date, nextOf(anniversary.date, yearly, formats, today));
        }
        if (*next && isCurrent(**next, daysAheadCount(anniversary), today)) {
            // The narrowing to int loses nothing, as `isCurrent` has just bounded the count by 0
            // and an int.
            current.append(CurrentAnniversary{anniversary, row, **next, int(today.daysTo(**next))});
        }
    }
    return current;
}

void setrid_vyroci(CurrentAnniversaries &current)
{
    std::stable_sort(current.begin(), current.end(), [](const CurrentAnniversary &a, const CurrentAnniversary &b) {
        return a.remainingDays < b.remainingDays;
    });
}

CurrentAnniversaries countdownList(const AnniversaryList &anniversaries, const SystemFormats &formats,
                                   const QDate &today)
{
    CurrentAnniversaries current = nacist_lv(anniversaries, formats, today);
    setrid_vyroci(current);
    return current;
}

} // namespace denovka
