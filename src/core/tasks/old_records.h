#pragma once

#include "core/app/settings.h"
#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QList>
#include <QString>

namespace denovka {

// Settings lines 14 and 15.
struct DeletionSettings
{
    bool ask = true; // delete_ask is "true": ask before each deletion
    int days = 1; // delete_days: how many days a record outlives its date
};
DeletionSettings deletionSettings(const SettingsArray &settings);

// A date is old when it lies more than `days` days before today.
bool isOld(const QDate &date, const QDate &today, int days);

enum class OldRecordKind { Task, Anniversary, Plan };

struct OldRecord
{
    OldRecordKind kind = OldRecordKind::Task;
    int row = -1; // position in its list
    QString question; // asked before deleting, with Yes and No
};

// The old records in the order they are asked about and deleted: announced one-off tasks
// (retro_check "1"), then one-off anniversaries (usage "1"), then plans by their last day, each
// list from its last entry to its first. Deleting them in this order leaves the rows of the
// records still to come valid. Repeating tasks and yearly anniversaries are never old.
QList<OldRecord> findOldRecords(const TaskList &tasks, const AnniversaryList &anniversaries, const PlanList &plans,
                                const QDate &today, int days, const SystemFormats &formats);

} // namespace denovka
