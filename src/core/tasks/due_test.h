#pragma once

#include "core/records/records.h"
#include "core/tasks/repeat_code.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace denovka {

// One second as the due test sees it. Tasks are compared as text, so the texts are made once per
// second, not once per task.
struct DueMoment
{
    DueMoment(const QDateTime &moment, const SystemFormats &formats);

    QDate date;
    QString dateText; // the date in the short date format
    QString timeText; // the time of day in the long time format
};

// Whether a task of this choice falls on the date: a one-off task on its own date, a repeating one on
// every day its code names.
bool fallsOn(const WhenChoice &choice, const QDate &date);

// Whether the task falls due in this second: its `time` equals the time text exactly and its `when`
// is today's date text, "vzdy", the weekday's code, or the monthly, quarterly or yearly code of
// today. A task whose `time` was written in another time format, or whose `when` is damaged, is
// never due.
bool isTaskDue(const Upominka &task, const DueMoment &moment);
bool isTaskDue(const Upominka &task, const QDateTime &moment, const SystemFormats &formats);

} // namespace denovka
