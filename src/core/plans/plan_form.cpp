/*
 * Turns a stored plan into dialog values and back, and checks what was entered. formFromPlan fills
 * the dialog, checkPlanForm judges its days against today, and planFromForm makes the record once
 * the check is settled.
 */
#include "core/plans/plan_form.h"

namespace denovka {

int planNameLimit(PlanDialog dialog)
{
    return dialog == PlanDialog::New ? newPlanNameLimit : editPlanNameLimit;
}

PlanFormCheck checkPlanForm(const PlanForm &form, const QDate &today)
{
    PlanFormCheck check;
    if (form.lastDay < form.firstDay) {
        check.refusal = QStringLiteral("Poslední datum časového intervalu proběhne dříve než první. Prosím opravte "
                                       "tuto chybu.");
        return check;
    }
    if (form.firstDay < today) {
        check.questions.append(QStringLiteral("Start zadaného záznamu již v minulosti proběhl. Chcete pokračovat?"));
    }
    // The last day is not before the first here, so this question always follows the one above: on
    // 10 March, 8 to 12 March asks one question, 1 to 5 March asks both.
    if (form.lastDay < today) {
        check.questions.append(QStringLiteral("Celý zadaný záznam již v minulosti proběhl. Chcete pokračovat?"));
    }
    return check;
}

QString pastPlanTitle()
{
    return QStringLiteral("Zastaralý záznam");
}

RPlan planFromForm(const PlanForm &form, const SystemFormats &formats)
{
    return RPlan{form.name, form.text, formatDate(form.firstDay, formats), formatDate(form.lastDay, formats)};
}

PlanForm formFromPlan(const RPlan &plan, const SystemFormats &formats, const QDate &today)
{
    // Two unreadable days give a one-day plan for today.
    return PlanForm{plan.name, plan.text, parseDate(plan.first_day, formats, today).value_or(today),
                    parseDate(plan.last_day, formats, today).value_or(today)};
}

} // namespace denovka
