/*
 * Translates between repeat codes and iCalendar recurrence rules in both directions.
 * recurrenceOf() expands a code into a frequency with lists of weekdays, month days and months,
 * and rruleText() writes such a rule as an RRULE value. repeatCodeOf() goes the other way: it
 * refuses what no code can express, sorts the lists, fills gaps from the start date and matches
 * the result against a few fixed shapes. A match comes back as a WhenChoice, a refusal as a Czech
 * reason in the variant's QString.
 */
#include "core/ical/repeat_rules.h"

#include <QStringList>

#include <algorithm>

namespace denovka {

namespace {

// Days run from Monday as 1 to Sunday as 7, as in QDate::dayOfWeek(). Both lists must stay
// ascending, because weeklyCode() compares whole lists with them.
const QList<int> workdays{1, 2, 3, 4, 5};
const QList<int> weekend{6, 7};

QList<int> quarterMonths(int quarter)
{
    return {quarter, quarter + 3, quarter + 6, quarter + 9};
}

Recurrence rule(Recurrence::Frequency frequency, QList<int> byDay, QList<int> byMonthDay = {}, QList<int> byMonth = {})
{
    Recurrence recurrence;
    recurrence.frequency = frequency;
    recurrence.byDay = std::move(byDay);
    recurrence.byMonthDay = std::move(byMonthDay);
    recurrence.byMonth = std::move(byMonth);
    return recurrence;
}

// Ascending order without duplicates lets the callers compare lists and sizes directly: {5, 1, 1}
// becomes {1, 5}.
QList<int> sorted(QList<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

WhenChoice code(TaskType type)
{
    WhenChoice choice;
    choice.type = type;
    return choice;
}

std::variant<WhenChoice, QString> weeklyCode(const QList<int> &days)
{
    WhenChoice choice = code(TaskType::Weekday);
    if (days.size() == 1) {
        // The code counts single weekdays from 0, so Tuesday, day 2, becomes 1; 7 and 8 below
        // stand for the two groups. recurrenceOf() reverses all three cases.
        choice.weekday = days.first() - 1;
    } else if (days == workdays) {
        choice.weekday = 7;
    } else if (days == weekend) {
        choice.weekday = 8;
    } else {
        return QStringLiteral("týdenní opakování v jiné dny než jeden den, pracovní dny nebo víkend");
    }
    return choice;
}

// The last argument is a quarter for a quarterly code and a month for a yearly one; a monthly code
// ignores it.
std::variant<WhenChoice, QString> dayCode(TaskType type, int day, int monthOrQuarter)
{
    WhenChoice choice = code(type);
    choice.day = day;
    if (type == TaskType::Quarterly) {
        choice.quarter = monthOrQuarter;
    } else if (type == TaskType::Yearly) {
        choice.month = monthOrQuarter;
        if (mimo_mesic(day, monthOrQuarter)) {
            return QStringLiteral("den, který v měsíci není");
        }
    }
    return choice;
}

// A set of four months a quarter apart: its quarter, 1..3, or 0.
int quarterOf(const QList<int> &months)
{
    // The size is tested first because first() needs a non-empty list. The months must arrive
    // sorted: {2, 5, 8, 11} starts with 2 and equals quarterMonths(2), so the result is 2.
    if (months.size() == 4 && months.first() >= 1 && months.first() <= 3 && months == quarterMonths(months.first())) {
        return months.first();
    }
    return 0;
}

const char *dayName(int day)
{
    static const char *const names[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    return names[day - 1];
}

QString joined(const QList<int> &values)
{
    QStringList texts;
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return texts.join(u',');
}

} // namespace

Recurrence recurrenceOf(const WhenChoice &choice)
{
    using F = Recurrence::Frequency;
    switch (choice.type) {
    case TaskType::OneOff:
    case TaskType::EveryDay:
        return rule(F::Daily, {});
    case TaskType::Weekday:
        if (choice.weekday == 7) {
            return rule(F::Weekly, workdays);
        }
        if (choice.weekday == 8) {
            return rule(F::Weekly, weekend);
        }
        return rule(F::Weekly, {choice.weekday + 1});
    case TaskType::Monthly:
        return rule(F::Monthly, {}, {choice.day});
    case TaskType::Quarterly:
        return rule(F::Monthly, {}, {choice.day}, quarterMonths(choice.quarter));
    case TaskType::Yearly:
        return rule(F::Yearly, {}, {choice.day}, {choice.month});
    }
    return rule(F::Daily, {});
}

std::variant<WhenChoice, QString> repeatCodeOf(const Recurrence &rule, const QDate &start)
{
    using F = Recurrence::Frequency;
    // The first obstacle found gives the reason returned, so these general ones take precedence
    // over those about days and months.
    if (rule.interval != 1) {
        return QStringLiteral("opakování jen v každém %1. intervalu").arg(rule.interval);
    }
    if (rule.bounded) {
        return QStringLiteral("opakování s koncem (počet nebo datum)");
    }
    if (rule.otherParts || rule.frequency == F::Other) {
        return QStringLiteral("pravidlo opakování, které Denovka neumí");
    }
    const QList<int> days = sorted(rule.byDay);
    const QList<int> monthDays = sorted(rule.byMonthDay);
    const QList<int> months = sorted(rule.byMonth);
    switch (rule.frequency) {
    case F::Daily:
        if (!monthDays.isEmpty() || !months.isEmpty()) {
            return QStringLiteral("denní opakování omezené na dny nebo měsíce");
        }
        // A daily rule limited to some weekdays is the same as a weekly one on those days; none or
        // all seven mean every day.
        return days.isEmpty() || days.size() == 7 ? code(TaskType::EveryDay) : weeklyCode(days);
    case F::Weekly:
        if (!monthDays.isEmpty() || !months.isEmpty()) {
            return QStringLiteral("týdenní opakování omezené na dny v měsíci nebo měsíce");
        }
        // A weekly rule without days repeats on the weekday of its first occurrence.
        return days.isEmpty() ? weeklyCode({start.dayOfWeek()}) : weeklyCode(days);
    case F::Monthly:
    case F::Yearly: {
        if (!days.isEmpty()) {
            return QStringLiteral("opakování podle dnů v týdnu v měsíci");
        }
        const QList<int> dayList = monthDays.isEmpty() ? QList<int>{start.day()} : monthDays;
        // iCalendar counts negative month days from the end of the month, -1 being the last day,
        // and no code holds that.
        if (dayList.size() != 1 || dayList.first() < 1 || dayList.first() > 31) {
            return QStringLiteral("opakování ve více dnech měsíce nebo od jeho konce");
        }
        const int day = dayList.first();
        if (rule.frequency == F::Monthly && months.isEmpty()) {
            return dayCode(TaskType::Monthly, day, 0);
        }
        // A monthly rule limited to certain months gets here too, and from now on only the months
        // decide: one makes a yearly code, four a quarter apart a quarterly one. A yearly rule
        // without months takes the start's, so a start on 15 March gives day 15 of month 3.
        const QList<int> monthList = months.isEmpty() ? QList<int>{start.month()} : months;
        if (monthList.size() == 1) {
            return dayCode(TaskType::Yearly, day, monthList.first());
        }
        if (const int quarter = quarterOf(monthList)) {
            return dayCode(TaskType::Quarterly, day, quarter);
        }
        return QStringLiteral("opakování v jiných měsících než jednou za rok nebo jednou za čtvrtletí");
    }
    case F::Other:
        break;
    }
    return QStringLiteral("pravidlo opakování, které Denovka neumí");
}

QString rruleText(const Recurrence &rule)
{
    // A rule of another frequency is only ever read, never written.
    static const char *const frequencies[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY", "DAILY"};
    // The frequency's number picks the name, so the array must follow the order of the enum.
    QString text = QStringLiteral("FREQ=") + QLatin1String(frequencies[int(rule.frequency)]);
    if (rule.interval != 1) {
        text += QStringLiteral(";INTERVAL=") + QString::number(rule.interval);
    }
    if (!rule.byMonth.isEmpty()) {
        text += QStringLiteral(";BYMONTH=") + joined(rule.byMonth);
    }
    if (!rule.byMonthDay.isEmpty()) {
        text += QStringLiteral(";BYMONTHDAY=") + joined(rule.byMonthDay);
    }
    if (!rule.byDay.isEmpty()) {
        QStringList names;
        for (const int day : rule.byDay) {
            names.append(QLatin1String(dayName(day)));
        }
        text += QStringLiteral(";BYDAY=") + names.join(u',');
    }
    return text;
}

} // namespace denovka
