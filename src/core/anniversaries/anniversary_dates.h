#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QList>

#include <optional>

namespace denovka {

// An anniversary comes back every year when its `usage` is 0; any other value keeps it to the
// year its date names.
bool isYearly(const RVyroci &anniversary);

// `days_ahead` as a number of days; a text that is no number counts as 0 (its day only).
int daysAheadCount(const RVyroci &anniversary);

// The date a `date` text names as it is stored, its day and month as written: also a 29 February
// without a year ("29.2" or "2/29" in any date format, or the short date format's yearless form),
// which does not read as a date in a common year and is given here in a leap year near today's.
std::optional<QDate> storedAnniversaryDate(const QString &date, const SystemFormats &formats, const QDate &today);

// The day `date` names in this year's reckoning. A yearly anniversary falls on its day and month in
// today's year, whatever year its text may carry. A one-off anniversary keeps its own year, or
// today's when its text has none. A 29 February without a year falls on 28 February in a common year.
// Nothing when the text is no date.
std::optional<QDate> anniversaryDay(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today);

// The day an anniversary next falls on. A yearly one whose day lies more than 350 days before today
// (early January seen from late December) falls next year; one that passed earlier this year stays
// in the past. One-off anniversaries never move.
std::optional<QDate> nextOccurrence(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today);

// Current: today <= next occurrence <= today + days ahead.
bool isCurrent(const QDate &next, int daysAhead, const QDate &today);
bool isCurrent(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today);

// A copy of a current anniversary with what the countdown needs of it, computed once.
struct CurrentAnniversary
{
    RVyroci record;
    qsizetype row = -1; // in the anniversary list
    QDate next; // its next occurrence
    int remainingDays = 0; // from today to `next`
};
using CurrentAnniversaries = QList<CurrentAnniversary>;

// The current anniversaries of the list, in list order.
CurrentAnniversaries nacist_lv(const AnniversaryList &anniversaries, const SystemFormats &formats, const QDate &today);
// The countdown's order: fewest remaining days first, equal counts keeping their order (the list's
// name order).
void setrid_vyroci(CurrentAnniversaries &current);
// Both, as every refresh of the countdown does.
CurrentAnniversaries countdownList(const AnniversaryList &anniversaries, const SystemFormats &formats,
                                   const QDate &today);

} // namespace denovka
