/*
 * Builds the whole schedule in the constructor and answers later questions from the stored
 * results. Each task passes through a PlacementReader, which turns its texts into days and a row,
 * with caches so that repeated texts are parsed once. The placement is kept in list order and also
 * added to the counts per day and slot. cellText and cellTasks both start from those counts, so a
 * shown number and the tasks behind it agree.
 */
#include "core/schedule/task_schedule.h"

#include <QHash>

namespace denovka {

namespace {

// What a text gives, computed once per distinct text. Tasks loaded from a file share one copy of
// each equal text, so a text is first looked up by where its characters lie, which costs no hashing
// of characters, and only then by its content.
template<class Value>
class TextCache
{
public:
    // The texts passed in must stay alive and unchanged while the cache is in use, because the
    // first lookup trusts their addresses. The constructor meets this by reading from one constant
    // list with a local reader.
    template<class Compute>
    Value get(const QString &text, Compute compute)
    {
        const auto shared = m_byData.constFind(text.constData());
        // The size is compared too, since texts of different length may begin at the same address.
        if (shared != m_byData.cend() && shared->size == text.size()) {
            return shared->value;
        }
        auto known = m_byContent.constFind(text);
        if (known == m_byContent.cend()) {
            known = m_byContent.insert(text, compute(text));
        }
        // Also done when the content was already known, so the next task sharing this copy is
        // found by address.
        m_byData.insert(text.constData(), Shared{text.size(), *known});
        return *known;
    }

private:
    struct Shared
    {
        qsizetype size;
        Value value;
    };
    QHash<const QChar *, Shared> m_byData;
    QHash<QString, Value> m_byContent;
};

class PlacementReader
{
public:
    PlacementReader(const QDate &startDay, const QDate &today, const SystemFormats &formats)
        : m_startDay(startDay)
        , m_today(today)
        , m_formats(formats)
    { }

    SchedulePlacement place(const Upominka &task)
    {
        const ScheduleDays days = m_days.get(
            task.when, [this](const QString &when) { return scheduleDays(when, m_startDay, m_formats, m_today); });
        // Most tasks fall on none of the four days; their time is never looked at.
        if (days == 0) {
            return SchedulePlacement{};
        }
        const int row = m_slots.get(task.time, [this](const QString &time) {
            const std::optional<QTime> parsed = parseTime(time, m_formats);
            // A time that does not parse gives 0, which is below firstSlotRow. The result is
            // cached like any other.
            return parsed ? slotRow(*parsed) : 0;
        });
        return SchedulePlacement{days, row};
    }

private:
    const QDate m_startDay;
    const QDate m_today;
    const SystemFormats &m_formats;
    TextCache<ScheduleDays> m_days;
    TextCache<int> m_slots;
};

} // namespace

TaskSchedule::TaskSchedule(const TaskList &tasks, const QDate &startDay, const QDate &today,
                           const SystemFormats &formats)
    : m_startDay(startDay)
    , m_today(today)
{
    for (int i = 0; i < scheduleDayCount; ++i) {
        const QDate shown = startDay.addDays(i);
        m_dateTexts[i] = formatDate(shown, formats);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the subtraction. An invalid
        // date gives 0, so startDay must be valid.
        m_weekdayTexts[i] = formats.weekdayNames[shown.dayOfWeek() - 1];
    }
    PlacementReader reader(startDay, today, formats);
    m_placements.reserve(tasks.size());
    for (const Upominka &task : tasks) {
        const SchedulePlacement placement = reader.place(task);
        // Appended before the row is tested, so that uncounted tasks also take a place and an
        // index here remains the task's position in the list.
        m_placements.append(placement);
        if (placement.slotRow < firstSlotRow) {
            continue;
        }
        for (int column = 1; column <= scheduleDayCount; ++column) {
            if (placement.fallsOn(column)) {
                // A task on days 2 and 3 in row 5 raises m_counts[1][3] and m_counts[2][3].
                ++m_counts[column - 1][placement.slotRow - firstSlotRow];
            }
        }
    }
}

std::optional<int> TaskSchedule::todayColumn() const
{
    const qint64 offset = m_startDay.daysTo(m_today);
    if (offset < 0 || offset >= scheduleDayCount) {
        return std::nullopt;
    }
    return int(offset) + 1;
}

bool TaskSchedule::isDataCell(int column, int row)
{
    return column >= 1 && column <= scheduleDayCount && row >= firstSlotRow && row <= lastSlotRow;
}

QString TaskSchedule::cellText(int column, int row) const
{
    if (column >= 1 && column <= scheduleDayCount && (row == 0 || row == 1)) {
        return row == 0 ? m_dateTexts[column - 1] : m_weekdayTexts[column - 1];
    }
    if (column == 0 && row >= firstSlotRow && row <= lastSlotRow) {
        return slotLabels().at(row - firstSlotRow);
    }
    // The two corner cells of column 0 also arrive here and stay empty, because count() is 0
    // outside the data cells.
    const int tasks = count(column, row);
    return tasks > 0 ? QString::number(tasks) : QString();
}

int TaskSchedule::count(int column, int row) const
{
    return isDataCell(column, row) ? m_counts[column - 1][row - firstSlotRow] : 0;
}

QList<qsizetype> TaskSchedule::cellTasks(int column, int row) const
{
    QList<qsizetype> positions;
    // Besides saving the walk, this keeps header cells out: uncounted tasks carry row 0 and would
    // otherwise match a question about row 0.
    if (count(column, row) == 0) {
        return positions;
    }
    for (qsizetype i = m_placements.size() - 1; i >= 0; --i) {
        const SchedulePlacement &placement = m_placements.at(i);
        if (placement.slotRow == row && placement.fallsOn(column)) {
            positions.append(i);
        }
    }
    return positions;
}

QString TaskSchedule::infoHeading(int column) const
{
    return QStringLiteral("Upomínka ze dne ") + cellText(column, 0);
}

QString TaskSchedule::infoCaption(int number, int count)
{
    return QStringLiteral("Upomínka %1 z %2").arg(number).arg(count);
}

} // namespace denovka
