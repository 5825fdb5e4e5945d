#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace denovka {

// One second as the due test sees it. Tasks are compared as text, so the texts are made once per
// second, not once per task.
struct DueMoment
{
    DueMoment(const QDate &date, const QTime &time, const SystemFormats &formats);
    DueMoment(const QDateTime &moment, const SystemFormats &formats);

    QDate date;
    QString dateText; // the date in the short date format
    QString timeText; // the time of day in the long time format
};

// Whether the task falls due in this second: its `time` equals the time text exactly and its `when`
// is today's date text, "vzdy", the weekday's code, or the monthly, quarterly or yearly code of
// today. A task whose `time` was written in another time format, or whose `when` is damaged, is
// never due.
bool isTaskDue(const Upominka &task, const DueMoment &moment);
bool isTaskDue(const Upominka &task, const QDateTime &moment, const SystemFormats &formats);

} // namespace denovka
