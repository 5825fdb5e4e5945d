#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace denovka {

enum class PlanDialog { New, Edit };

// What the controls of a plan dialog hold; a new dialog starts with these values.
struct PlanForm
{
    QString name = QStringLiteral("Plán");
    QString text = QStringLiteral("Text");
    QDate firstDay;
    QDate lastDay;
};

constexpr int newPlanNameLimit = 20;
constexpr int editPlanNameLimit = 25;
constexpr int planTextLimit = 100;
int planNameLimit(PlanDialog dialog);

// What OK settles before it stores, in this order.
struct PlanFormCheck
{
    // A last day before the first: shown in a warning box with OK; nothing is stored and the dialog
    // stays open.
    std::optional<QString> refusal;
    // Asked one after the other under pastPlanTitle() with Yes and No; the first No stores nothing
    // and leaves the dialog open. A first day before today asks the first, a last day before today
    // the second; a plan may start and end today without a question.
    QStringList questions;
};
PlanFormCheck checkPlanForm(const PlanForm &form, const QDate &today);
QString pastPlanTitle(); // "Zastaralý záznam"

// The record OK stores: both days in the short date format, name and text as typed (empty ones
// stay empty).
RPlan planFromForm(const PlanForm &form, const SystemFormats &formats);

// The edit dialog filled from a stored plan; a day whose text is no date is today.
PlanForm formFromPlan(const RPlan &plan, const SystemFormats &formats, const QDate &today);

} // namespace denovka
