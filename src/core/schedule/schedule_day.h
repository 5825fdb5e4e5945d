#pragma once

#include "core/text/system_formats.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace denovka {

// The schedule shows this many days from its start day, in columns 1 to 4.
constexpr int scheduleDayCount = 4;

// The shown days a task falls on: bit k - 1 stands for day k (column k).
using ScheduleDays = quint8;

// The days among the four from `startDay` on which a task with this `when` falls: its date, or every
// day its repeat code names (across the end of a month or a year too). `today` completes a date
// stored without its year. A damaged value falls on none.
ScheduleDays scheduleDays(const QString &when, const QDate &startDay, const SystemFormats &formats, const QDate &today);

// The days as the schedule writes them: their digits in ascending order ("23", "1234"), "0" for none.
QString dayCode(ScheduleDays days);

// The first and last grid row of the time slots.
constexpr int firstSlotRow = 2;
constexpr int lastSlotRow = 10;
constexpr int slotCount = lastSlotRow - firstSlotRow + 1;

// The grid row (2 to 10) of a task at this time. The slots are tested from the earliest to the
// latest and the last that matches wins, so a slot starts just after the minute before its label:
// 6:59:00 is in row 2, 6:59:30 already in row 3, 20:59:00 in row 9, 20:59:01 in row 10.
int slotRow(const QTime &time);

// The labels of the slots, for rows 2 to 10: "0:00 - 6:59" .. "21:00 - 23:59".
const QStringList &slotLabels();

} // namespace denovka
