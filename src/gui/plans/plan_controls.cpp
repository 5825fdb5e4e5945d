#include "gui/plans/plan_controls.h"

#include "gui/widgets/form_grid.h"
#include "gui/widgets/windows1250_input.h"

#include <QDateEdit>
#include <QLineEdit>

namespace denovka {

namespace {

constexpr int nameWidth = 170;

QDateEdit *addDay(FormGrid &grid, const QString &caption, const QString &captionObject, const QString &name,
                  const SystemFormats &formats)
{
    auto *day = grid.addRow<QDateEdit>(caption, captionObject, name, 110).control;
    day->setDisplayFormat(formats.shortDate);
    day->setCalendarPopup(true);
    return day;
}

} // namespace

PlanControls::PlanControls(QDialog &dialog, Services &services, const PlanControlsTexts &texts)
    : m_services(services)
{
    FormGrid grid(dialog, texts.heading, QStringLiteral("heading"));
    m_name =
        grid.addRow<QLineEdit>(texts.nameCaption, QStringLiteral("nameCaption"), texts.nameObject, nameWidth).control;
    restrictToWindows1250(m_name);
    m_name->setMaxLength(planNameLimit(texts.dialog));
    m_text = grid.addRow<QLineEdit>(texts.textCaption, QStringLiteral("textCaption"), texts.textObject).control;
    restrictToWindows1250(m_text);
    m_text->setMaxLength(planTextLimit);
    m_firstDay = addDay(grid, QStringLiteral("První den:"), QStringLiteral("firstDayCaption"),
                        QStringLiteral("date_start"), services.formats);
    m_lastDay = addDay(grid, QStringLiteral("Poslední den:"), QStringLiteral("lastDayCaption"),
                       QStringLiteral("date_stop"), services.formats);
    grid.addStretch();
    grid.widenToShow(m_name, planNameLimit(PlanDialog::New), dialogSize.width());
    const FormButtons buttons = grid.addButtons(texts.okObject, texts.closeObject);
    m_ok = buttons.ok;
    m_close = buttons.close;
}

void PlanControls::show(const PlanForm &form)
{
    m_name->setText(form.name);
    m_text->setText(form.text);
    setDays(form.firstDay, form.lastDay);
}

void PlanControls::setDays(const QDate &firstDay, const QDate &lastDay)
{
    m_firstDay->setDate(firstDay);
    m_lastDay->setDate(lastDay);
}

PlanForm PlanControls::form() const
{
    return PlanForm{m_name->text(), m_text->text(), m_firstDay->date(), m_lastDay->date()};
}

std::optional<PlanForm> PlanControls::confirmedForm() const
{
    const PlanForm current = form();
    const PlanFormCheck check = checkPlanForm(current, m_services.clock.now().date());
    if (check.refusal) {
        m_services.prompter.ask(Prompt{*check.refusal, QStringLiteral("Denovka"), QMessageBox::Warning});
        return std::nullopt;
    }
    for (const QString &question : check.questions) {
        const Prompt prompt{question, pastPlanTitle(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes};
        if (m_services.prompter.ask(prompt) != QMessageBox::Yes) {
            return std::nullopt;
        }
    }
    return current;
}

} // namespace denovka
