/*
 * Finds the records whose date has passed by more than the allowed number of days and words the
 * question asked before each is deleted. One template walks the three lists in turn; what differs
 * per list is a function that gives a record's date, or nothing when the record must stay, and a
 * function that builds its question. Nothing is deleted here: the caller gets row numbers, which
 * hold only while the lists change in the order of the result.
 */
#include "core/tasks/old_records.h"

#include "core/tasks/repeat_code.h"
#include "core/text/integer_text.h"
#include "core/text/read_once_per_text.h"

#include <optional>

namespace denovka {

namespace {

// Compared with every record's flag: a character is compared without a call.
constexpr QChar announcedFlag = u'1';
constexpr QChar oneYearOnly = u'1';

QString deleteTaskQuestion(const Upominka &task)
{
    return QStringLiteral("Chcete smazat upomínku ") + task.name + QStringLiteral(" ze dne ") + task.when +
        QStringLiteral("?\n(Text upomínky: ") + task.text + u')';
}

QString deleteAnniversaryQuestion(const RVyroci &anniversary)
{
    return QStringLiteral("Chcete smazat jednorázové výročí ") + anniversary.name + QStringLiteral(" ze dne ") +
        anniversary.date + QStringLiteral("?\n(Text výročí: ") + anniversary.text + u')';
}

QString deletePlanQuestion(const RPlan &plan)
{
    return QStringLiteral("Chcete smazat plán ") + plan.name + QStringLiteral(" ze dnů ") + plan.first_day +
        QStringLiteral(" až ") + plan.last_day + QStringLiteral("?\n(Text plánu: ") + plan.text + u')';
}

// A record whose dateOf gives nothing is skipped, so unreadable dates never lead to a deletion.
// The question is built only for records that are old.
template<class Record, class DateOf>
void collectOld(QList<OldRecord> &old, const QList<Record> &records, OldRecordKind kind, const QDate &today, int days,
                DateOf dateOf, QString (*question)(const Record &))
{
    // Backwards, because removing row 5 moves only the rows after it, and those were already dealt
    // with.
    for (qsizetype row = records.size() - 1; row >= 0; --row) {
        const std::optional<QDate> date = dateOf(records[row]);
        if (date && isOld(*date, today, days)) {
            old.append(OldRecord{.kind = kind, .row = int(row), .question = question(records[row])});
        }
    }
}

} // namespace

DeletionSettings deletionSettings(const SettingsArray &settings)
{
    // The first showing repairs a day count outside 0..60; one that reaches here unchecked counts as the default.
    const std::optional<int> days = readInteger(settings[SettingsLine::delete_days], 0, maximumDeleteDays);
    // Only the exact text "true" turns asking on; any other text means deletion without a
    // question.
    return DeletionSettings{.ask = settings[SettingsLine::delete_ask] == u"true", .days = days.value_or(1)};
}

bool isOld(const QDate &date, const QDate &today, int days)
{
    // With days = 1, yesterday gives 1 and is kept, the day before gives 2 and is old. A future
    // date gives a negative count and is never old.
    return date.daysTo(today) > days;
}

QList<OldRecord> findOldRecords(const TaskList &tasks, const AnniversaryList &anniversaries, const PlanList &plans,
                                const QDate &today, int days, const SystemFormats &formats)
{
    QList<OldRecord> old;
    // Thousands of records share a few hundred date texts: each is read once.
    ReadOncePerText<std::optional<QDate>> taskDates;
    // Separate from taskDates because the readers differ: oneOffDate refuses repeat codes, so one
    // shared store could hand a text's answer from one reader to the other. Anniversaries and
    // plans use the same reader and can share.
    ReadOncePerText<std::optional<QDate>> dates;
    const auto readTaskDate = [&](const QString &when) { return oneOffDate(when, formats, today); };
    const auto readDate = [&](const QString &date) { return parseDate(date, formats, today); };
    // A task still waiting for its missed-alert check stays however old it is.
    collectOld(
        old, tasks, OldRecordKind::Task, today, days,
        [&](const Upominka &task) {
            // The flag is tested first, which spares reading the date of a task that stays anyway.
            // A repeating task passes the flag test but gets no date from oneOffDate.
            return task.retro_check == announcedFlag ? taskDates(task.when, readTaskDate) : std::nullopt;
        },
        &deleteTaskQuestion);
    collectOld(
        old, anniversaries, OldRecordKind::Anniversary, today, days,
        [&](const RVyroci &anniversary) {
            return anniversary.usage == oneYearOnly ? dates(anniversary.date, readDate) : std::nullopt;
        },
        &deleteAnniversaryQuestion);
    collectOld(
        old, plans, OldRecordKind::Plan, today, days, [&](const RPlan &plan) { return dates(plan.last_day, readDate); },
        &deletePlanQuestion);
    return old;
}

} // namespace denovka
