/*
 * Supplies records for the iCalendar tests and a way to compare them. Some functions build lists,
 * either of repeat codes, of tasks made from such codes, or of hand-picked records with awkward
 * values. The fieldLines overloads turn a list of records into strings, so that a test can compare
 * what went in with what came back and print the difference.
 */
#include "ical_fixtures.h"

#include "core/tasks/repeat_code.h"

namespace denovka::test {

QStringList everyRepeatCode()
{
    QStringList codes{QStringLiteral("vzdy")};
    // Nine codes for a week of seven days: sampleRecords uses 7 for Práce and 8 for Víkend.
    for (int weekday = 0; weekday <= 8; ++weekday) {
        codes.append(QString::number(weekday));
    }
    for (int day = 1; day <= 31; ++day) {
        // The offsets keep the kinds apart: monthly codes run from 11 to 41, quarterly ones from
        // 101 to 331 and yearly ones from 1101 to 2231. Day 31 gives 41, 131, 231 and 331, and
        // with month 12 also 2231.
        codes.append(QString::number(10 + day));
        for (int quarter = 1; quarter <= 3; ++quarter) {
            codes.append(QString::number(100 * quarter + day));
        }
        for (int month = 1; month <= 12; ++month) {
            // Leaves out days that the month does not have, so 31 April yields no code 1431.
            if (!mimo_mesic(day, month)) {
                codes.append(QString::number(1000 + 100 * month + day));
            }
        }
    }
    return codes;
}

TaskList tasksAt1015(const QStringList &whens)
{
    TaskList tasks;
    for (const QString &when : whens) {
        // The code is part of the name, so distinct codes give distinct names and a failed
        // comparison shows which code it was.
        tasks.append({QStringLiteral("Úkol ") + when, QStringLiteral("Text"), when, QStringLiteral("10:15:00"),
                      QStringLiteral("0")});
    }
    return tasks;
}

SampleRecords sampleRecords()
{
    SampleRecords records;
    // Two tasks share the name Zubař, so a match by name alone would mix them up. The times
    // include both ends of the day, 0:00:00 and 23:59:59, and hours of one digit. The hundred ř in
    // the last text take 200 octets in UTF-8, more than one iCalendar line of 75 should carry, so
    // that text needs folding.
    records.tasks = {
        {QStringLiteral("Zubař"), QStringLiteral("Vzít kartičku; pojišťovnu, doklady\\ a 100 Kč"),
         QStringLiteral("24.12.2027"), QStringLiteral("9:05:00"), QStringLiteral("0")},
        {QStringLiteral("Zubař"), QStringLiteral("Druhý se stejným jménem"), QStringLiteral("3.1.2026"),
         QStringLiteral("23:59:59"), QStringLiteral("1")},
        {QStringLiteral("Léky"), QStringLiteral("Každý den ráno"), QStringLiteral("vzdy"), QStringLiteral("7:00:00"),
         QStringLiteral("0")},
        {QStringLiteral("Úterý"), QStringLiteral("Trénink"), QStringLiteral("1"), QStringLiteral("18:30:00"),
         QStringLiteral("1")},
        {QStringLiteral("Práce"), QStringLiteral("Docházka"), QStringLiteral("7"), QStringLiteral("8:00:00"),
         QStringLiteral("0")},
        {QStringLiteral("Víkend"), QStringLiteral("Úklid"), QStringLiteral("8"), QStringLiteral("10:00:00"),
         QStringLiteral("0")},
        {QStringLiteral("Nájem"), QStringLiteral("Zaplatit nájem"), QStringLiteral("41"), QStringLiteral("12:00:00"),
         QStringLiteral("0")},
        {QStringLiteral("DPH"), QStringLiteral("Přiznání"), QStringLiteral("231"), QStringLiteral("9:00:00"),
         QStringLiteral("0")},
        {QStringLiteral("Přestupný"), QStringLiteral("Jen v přestupném roce"), QStringLiteral("1229"),
         QStringLiteral("6:00:00"), QStringLiteral("0")},
        {QStringLiteral("Silvestr"), QString(100, u'ř'), QStringLiteral("2231"), QStringLiteral("0:00:00"),
         QStringLiteral("0")},
    };
    // The text is a year in some records and free words in others. Three dates have no year and
    // come with usage 0; the last has one and comes with usage 1.
    records.anniversaries = {
        {QStringLiteral("Babička"), QStringLiteral("1950"), QStringLiteral("15.3"), QStringLiteral("14"),
         QStringLiteral("0")},
        {QStringLiteral("Výročí svatby"), QStringLiteral("Kytka, víno"), QStringLiteral("8.6"), QStringLiteral("0"),
         QStringLiteral("0")},
        {QStringLiteral("Narozen v únoru"), QStringLiteral("2000"), QStringLiteral("29.2"), QStringLiteral("7"),
         QStringLiteral("0")},
        {QStringLiteral("Jednou"), QStringLiteral("Promoce"), QStringLiteral("30.6.2027"), QStringLiteral("3"),
         QStringLiteral("1")},
    };
    // Covers a plan whose first and last day are the same and one that runs over the end of a
    // year.
    records.plans = {
        {QStringLiteral("Dovolená"), QStringLiteral("Chorvatsko, Split"), QStringLiteral("1.7.2027"),
         QStringLiteral("14.7.2027")},
        {QStringLiteral("Školení"), QStringLiteral("Jeden den"), QStringLiteral("5.5.2027"),
         QStringLiteral("5.5.2027")},
        {QStringLiteral("Přes rok"), QStringLiteral("Zima"), QStringLiteral("28.12.2027"), QStringLiteral("3.1.2028")},
    };
    return records;
}

QStringList fieldLines(const TaskList &tasks)
{
    QStringList lines;
    for (const Upominka &task : tasks) {
        // Fields are not escaped, so a '|' inside one could make different records look alike; the
        // sample records contain none. The lines keep the order of the list, so a changed order
        // also shows as a difference.
        lines.append(QStringList{task.name, task.text, task.when, task.time, task.retro_check}.join(u'|'));
    }
    return lines;
}

QStringList fieldLines(const AnniversaryList &anniversaries)
{
    QStringList lines;
    for (const RVyroci &anniversary : anniversaries) {
        lines.append(
            QStringList{anniversary.name, anniversary.text, anniversary.date, anniversary.days_ahead, anniversary.usage}
                .join(u'|'));
    }
    return lines;
}

QStringList fieldLines(const PlanList &plans)
{
    QStringList lines;
    for (const RPlan &plan : plans) {
        lines.append(QStringList{plan.name, plan.text, plan.first_day, plan.last_day}.join(u'|'));
    }
    return lines;
}

} // namespace denovka::test
