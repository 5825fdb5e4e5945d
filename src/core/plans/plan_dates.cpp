/*
 * Decides which plans run today and how far along they are. Each plan's two day texts are parsed
 * into an interval, plans whose interval contains today are collected with their day counts, and
 * progressList() returns them shortest first.
 */
#include "core/plans/plan_dates.h"

#include <algorithm>

namespace denovka {

std::optional<PlanInterval> planInterval(const RPlan &plan, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QDate> first = parseDate(plan.first_day, formats, today);
    const std::optional<QDate> last = parseDate(plan.last_day, formats, today);
    // One unreadable day is enough to leave the plan without an interval, and such a plan never
    // counts as running.
    if (!first || !last) {
        return std::nullopt;
    }
    return PlanInterval{*first, *last};
}

bool isRunning(const PlanInterval &interval, const QDate &today)
{
    // Both end days count; an interval whose last day precedes its first contains no day.
    return interval.firstDay <= today && today <= interval.lastDay;
}

bool isRunning(const RPlan &plan, const SystemFormats &formats, const QDate &today)
{
    const std::optional<PlanInterval> interval = planInterval(plan, formats, today);
    return interval && isRunning(*interval, today);
}

RunningPlans nacist_lv_plan(const PlanList &plans, const SystemFormats &formats, const QDate &today)
{
    RunningPlans running;
    for (qsizetype row = 0; row < plans.size(); ++row) {
        const std::optional<PlanInterval> interval = planInterval(plans[row], formats, today);
        if (interval && isRunning(*interval, today)) {
            // The + 1 counts both ends: from 1 to 10 March, 4 March is day 4 of 10.
            running.append(RunningPlan{plans[row], row, int(interval->firstDay.daysTo(today)) + 1,
                                       int(interval->firstDay.daysTo(interval->lastDay)) + 1});
        }
    }
    return running;
}

void setrid_plan(RunningPlans &running)
{
    // Stable, so plans of equal length stay in list order.
    std::stable_sort(running.begin(), running.end(),
                     [](const RunningPlan &a, const RunningPlan &b) { return a.length < b.length; });
}

RunningPlans progressList(const PlanList &plans, const SystemFormats &formats, const QDate &today)
{
    RunningPlans running = nacist_lv_plan(plans, formats, today);
    setrid_plan(running);
    return running;
}

} // namespace denovka
