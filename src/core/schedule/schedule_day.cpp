/*
 * Reduces a task's stored repeat value and time to a place in the schedule grid: a bit set of
 * shown days and a row number. The remaining functions turn such a set, or the rows themselves,
 * into text. Nothing is kept between calls except constant tables, so the functions can be called
 * in any order.
 */
#include "core/schedule/schedule_day.h"

#include "core/tasks/repeat_code.h"
#include "core/tasks/task_occurrences.h"

#include <array>

namespace denovka {

ScheduleDays scheduleDays(const QString &when, const QDate &startDay, const SystemFormats &formats, const QDate &today)
{
    const std::optional<WhenChoice> choice = decodeWhen(when, formats, today);
    if (!choice) {
        return 0;
    }
    ScheduleDays days = 0;
    for (int day = 0; day < scheduleDayCount; ++day) {
        if (fallsOn(*choice, startDay.addDays(day))) {
            days |= ScheduleDays(1u << day);
        }
    }
    return days;
}

QString dayCode(ScheduleDays days)
{
    QString code;
    for (int day = 0; day < scheduleDayCount; ++day) {
        if (days & (1u << day)) {
            // Bits are walked from the lowest, so days 2 and 3 (binary 0110) give "23".
            code += QChar(u'1' + day);
        }
    }
    return code.isEmpty() ? QStringLiteral("0") : code;
}

int slotRow(const QTime &time)
{
    // The last minute before each slot's label starts: a time later than it belongs to that slot.
    static constexpr std::array<int, slotCount - 1> slotAfterMinute{
        6 * 60 + 59, 8 * 60 + 59, 10 * 60 + 59, 12 * 60 + 59, 14 * 60 + 59, 16 * 60 + 59, 18 * 60 + 59, 20 * 60 + 59};
    const int msecs = time.msecsSinceStartOfDay();
    int row = firstSlotRow;
    for (const int minute : slotAfterMinute) {
        // There is no early exit: each passed limit moves the task one row down. 12:00 passes the
        // limits 6:59, 8:59 and 10:59, so the row goes from 2 to 5.
        if (msecs > minute * 60'000) {
            ++row;
        }
    }
    return row;
}

const QStringList &slotLabels()
{
    static const QStringList labels{
        QStringLiteral("0:00 - 6:59"),   QStringLiteral("7:00 - 8:59"),   QStringLiteral("9:00 - 10:59"),
        QStringLiteral("11:00 - 12:59"), QStringLiteral("13:00 - 14:59"), QStringLiteral("15:00 - 16:59"),
        QStringLiteral("17:00 - 18:59"), QStringLiteral("19:00 - 20:59"), QStringLiteral("21:00 - 23:59"),
    };
    return labels;
}

} // namespace denovka
