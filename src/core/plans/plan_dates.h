#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QList>

#include <optional>

namespace denovka {

struct PlanInterval
{
    QDate firstDay;
    QDate lastDay;
};
// Both days of a plan; nothing when either text is no date.
std::optional<PlanInterval> planInterval(const RPlan &plan, const SystemFormats &formats, const QDate &today);

// Running: first day <= today <= last day.
bool isRunning(const PlanInterval &interval, const QDate &today);
bool isRunning(const RPlan &plan, const SystemFormats &formats, const QDate &today);

// A copy of a running plan with what the progress panel needs of it, computed once.
struct RunningPlan
{
    RPlan record;
    qsizetype row = -1; // in the plan list
    int day = 1; // which day of the plan today is, the first day being day 1
    int length = 1; // how many days the plan has
};
using RunningPlans = QList<RunningPlan>;

// The running plans of the list, in list order.
RunningPlans nacist_lv_plan(const PlanList &plans, const SystemFormats &formats, const QDate &today);
// The progress order: shorter plans first, equal lengths keeping their order (the list's name order).
void setrid_plan(RunningPlans &running);
// Both, as every refresh of the progress panel does.
RunningPlans progressList(const PlanList &plans, const SystemFormats &formats, const QDate &today);

} // namespace denovka
