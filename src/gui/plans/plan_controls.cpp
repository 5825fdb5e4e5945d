/*
 * Builds the inputs shared by creating and editing a plan, and carries a PlanForm into them and
 * back. The kind of dialog decides the captions, the object names and the length limit of the
 * name, while the rows and their order are the same for both. Values go in through show() or
 * setDays() and come out through confirmedForm(), which puts the findings of checkPlanForm() to
 * the user before it hands anything over.
 */
#include "gui/plans/plan_controls.h"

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

// The object names differ between the two dialogs: "Edit1" is the name when creating but the text
// when editing, and "Button1" and "Button2" swap the OK and close roles. Code that looks a control
// up by its name must know which dialog it is in.
RecordFormTexts textsFor(PlanDialog kind)
{
    if (kind == PlanDialog::New) {
        return {.heading = QStringLiteral("Nový plán"),
                .nameCaption = QStringLiteral("Název:"),
                .nameObject = QStringLiteral("Edit1"),
                .nameLength = planNameLimit(kind),
                .textCaption = QStringLiteral("Text:"),
                .textObject = QStringLiteral("Text"),
                .textLength = planTextLimit,
                .okObject = QStringLiteral("Button1"),
                .closeObject = QStringLiteral("Button2")};
    }
    return {.heading = QStringLiteral("Upravit plán"),
            .nameCaption = QStringLiteral("Plán:"),
            .nameObject = QStringLiteral("Edit2"),
            .nameLength = planNameLimit(kind),
            .textCaption = QStringLiteral("Text poznámky:"),
            .textObject = QStringLiteral("Edit1"),
            .textLength = planTextLimit,
            .okObject = QStringLiteral("Button2"),
            .closeObject = QStringLiteral("Button1")};
}

} // namespace

PlanControls::PlanControls(QDialog &dialog, Services &services, PlanDialog kind)
    : m_services(services)
{
    const RecordFormTexts texts = textsFor(kind);
    FormGrid grid(dialog, texts, nameWidth);
    m_fields = grid.nameAndText();
    m_firstDay = addDay(grid, QStringLiteral("První den:"), QStringLiteral("firstDayCaption"),
                        QStringLiteral("date_start"), services.formats);
    m_lastDay = addDay(grid, QStringLiteral("Poslední den:"), QStringLiteral("lastDayCaption"),
                       QStringLiteral("date_stop"), services.formats);
    grid.addStretch();
    // The limit for a new plan is used for both kinds, so this width does not follow the edit
    // dialog's own nameLength.
    grid.widenToShow(m_fields.name, planNameLimit(PlanDialog::New), dialogSize.width());
    m_buttons = grid.addButtons(texts);
    const QDate today = services.clock.now().date();
    show(PlanForm{.firstDay = today, .lastDay = today});
}

void PlanControls::show(const PlanForm &form)
{
    m_fields.name->setText(form.name);
    m_fields.text->setText(form.text);
    setDays(form.firstDay, form.lastDay);
}

void PlanControls::setDays(const QDate &firstDay, const QDate &lastDay)
{
    m_firstDay->setDate(firstDay);
    m_lastDay->setDate(lastDay);
}

PlanForm PlanControls::form() const
{
    return PlanForm{m_fields.name->text(), m_fields.text->text(), m_firstDay->date(), m_lastDay->date()};
}

// The form is read once, before any prompt, so the values checked are the values returned. A
// refusal shows one warning and skips the questions. Otherwise they are asked in order until one
// is not answered with Yes: of two questions, Yes and then No gives nothing, Yes twice gives the
// form, and no questions at all gives it at once.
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
