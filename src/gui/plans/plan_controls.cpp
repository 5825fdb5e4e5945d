#include "gui/plans/plan_controls.h"

#include "gui/widgets/windows1250_input.h"
#include "gui/widgets/windows_font.h"

#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace denovka {

namespace {

constexpr int buttonWidth = 80;

QLabel *addCaption(QGridLayout *grid, int row, const QString &text, const QString &name)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(name);
    grid->addWidget(caption, row, 0);
    return caption;
}

// A control of the field column; `width` 0 lets it take the whole column.
template<typename Control>
Control *addControl(QGridLayout *grid, int row, const QString &name, int width = 0)
{
    auto *control = new Control;
    control->setObjectName(name);
    if (width > 0) {
        control->setFixedWidth(width);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
    } else {
        grid->addWidget(control, row, 1);
    }
    return control;
}

QDateEdit *addDay(QGridLayout *grid, int row, const QString &name, const SystemFormats &formats)
{
    auto *day = addControl<QDateEdit>(grid, row, name, 110);
    day->setDisplayFormat(formats.shortDate);
    day->setCalendarPopup(true);
    return day;
}

} // namespace

PlanControls::PlanControls(QDialog &dialog, Services &services, const PlanControlsTexts &texts)
    : m_services(services)
{
    auto *grid = new QGridLayout(&dialog);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(7);
    grid->setColumnStretch(1, 1);
    int row = 0;

    auto *heading = new QLabel(texts.heading);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(timesFont(13, true));
    grid->addWidget(heading, row++, 0, 1, 2);

    addCaption(grid, row, texts.nameCaption, QStringLiteral("nameCaption"));
    m_name = addControl<QLineEdit>(grid, row++, texts.nameObject, 170);
    restrictToWindows1250(m_name);
    m_name->setMaxLength(planNameLimit(texts.dialog));
    addCaption(grid, row, texts.textCaption, QStringLiteral("textCaption"));
    m_text = addControl<QLineEdit>(grid, row++, texts.textObject);
    restrictToWindows1250(m_text);
    m_text->setMaxLength(planTextLimit);
    addCaption(grid, row, QStringLiteral("První den:"), QStringLiteral("firstDayCaption"));
    m_firstDay = addDay(grid, row++, QStringLiteral("date_start"), services.formats);
    addCaption(grid, row, QStringLiteral("Poslední den:"), QStringLiteral("lastDayCaption"));
    m_lastDay = addDay(grid, row++, QStringLiteral("date_stop"), services.formats);
    grid->setRowStretch(row++, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(texts.okObject);
    m_ok->setDefault(true);
    m_close = new QPushButton(QStringLiteral("Zavřít"));
    m_close->setObjectName(texts.closeObject);
    m_close->setAutoDefault(false);
    for (QPushButton *button : {m_ok, m_close}) {
        button->setFixedWidth(buttonWidth);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, row++, 0, 1, 2);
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
