#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QStringList>

namespace denovka::bench {

// The size of the data set that every measurement of a loaded program uses.
constexpr int taskCount = 10'000;
constexpr int anniversaryCount = 10'000;
constexpr int planCount = 1'000;
constexpr int noteCount = 1'000;

// A year's worth of a heavy user's records: tasks of every type with times spread over the day,
// anniversaries yearly and one-off, plans around today and notes of a few lines, all with Czech
// names. Nothing in it is old or missed, so a start with it asks nothing. The same `today` gives
// the same records.
struct DataSet
{
    TaskList tasks;
    AnniversaryList anniversaries;
    PlanList plans;
    QStringList noteLines;
};

DataSet makeDataSet(const QDate &today, const SystemFormats &formats);

// Writes the set into the data files of the executable at `executablePath`, sorted as the program
// keeps them. False (with error) when a file could not be written.
bool writeDataSet(const QString &executablePath, const QDate &today, const SystemFormats &formats, QString *error);

} // namespace denovka::bench
