#pragma once

#include "core/ical/calendar_event.h"
#include "core/tasks/repeat_code.h"

#include <QDate>
#include <QString>

#include <variant>

namespace denovka {

// The rule of a repeat code (any type but a one-off): "vzdy" every day, a weekday code the week's
// days, monthly and quarterly codes the months of their day, a yearly code its day of its month. A
// day that a month lacks is skipped by iCalendar as by the alert engine.
Recurrence recurrenceOf(const WhenChoice &code);

// The repeat code of a rule whose first occurrence is `start`, or the Czech reason why no code holds it.
std::variant<WhenChoice, QString> repeatCodeOf(const Recurrence &rule, const QDate &start);

// The rule as the value of an RRULE line: "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR".
QString rruleText(const Recurrence &rule);

} // namespace denovka
