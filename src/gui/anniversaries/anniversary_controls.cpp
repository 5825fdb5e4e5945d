#include "gui/anniversaries/anniversary_controls.h"

#include "gui/widgets/form_grid.h"
#include "gui/widgets/windows1250_input.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace denovka {

namespace {

constexpr int nameWidth = 170;

} // namespace

AnniversaryControls::AnniversaryControls(QDialog &dialog, Services &services, const AnniversaryControlsTexts &texts)
    : m_services(services)
{
    FormGrid grid(dialog, texts.heading, QStringLiteral("heading"));
    m_name =
        grid.addRow<QLineEdit>(texts.nameCaption, QStringLiteral("nameCaption"), texts.nameObject, nameWidth).control;
    restrictToWindows1250(m_name);
    m_name->setMaxLength(anniversaryNameLimit(texts.dialog));
    m_text = grid.addRow<QLineEdit>(texts.textCaption, QStringLiteral("textCaption"), texts.textObject).control;
    restrictToWindows1250(m_text);
    m_text->setMaxLength(anniversaryTextLimit);

    auto *explanation = new QLabel(birthYearExplanation());
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);
    grid.addWide(explanation);

    m_day =
        grid.addRow<QDateEdit>(QStringLiteral("Datum:"), QStringLiteral("dateCaption"), texts.dateObject, 110).control;
    m_day->setDisplayFormat(services.formats.shortDate);
    m_day->setCalendarPopup(true);
    m_daysAhead = grid.addRow<QComboBox>(QStringLiteral("Zobrazovat dopředu:"), QStringLiteral("daysAheadCaption"),
                                         QStringLiteral("ComboBox2"), 150)
                      .control;
    m_daysAhead->addItems(daysAheadItems());

    auto *usageBox = new QGroupBox(usageGroupTitle());
    usageBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto *usageColumn = new QVBoxLayout(usageBox);
    usageColumn->setSpacing(4);
    m_usage = new QButtonGroup(usageBox);
    const QStringList items = usageItems();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i]);
        button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_usage->addButton(button, i);
        usageColumn->addWidget(button);
    }
    grid.addWide(usageBox);
    grid.addStretch();
    grid.widenToShow(m_name, anniversaryNameLimit(AnniversaryDialog::New), dialogSize.width());
    const FormButtons buttons = grid.addButtons(texts.okObject, texts.closeObject);
    m_ok = buttons.ok;
    m_close = buttons.close;
}

void AnniversaryControls::show(const AnniversaryForm &form)
{
    m_name->setText(form.name);
    m_text->setText(form.text);
    setDay(form.day);
    m_daysAhead->setCurrentIndex(form.daysAheadPosition);
    m_usage->button(form.usage == 1 ? 1 : 0)->setChecked(true);
}

void AnniversaryControls::setDay(const QDate &day)
{
    m_day->setDate(day);
}

AnniversaryForm AnniversaryControls::form() const
{
    return AnniversaryForm{m_name->text(), m_text->text(), m_day->date(), m_daysAhead->currentIndex(),
                           m_usage->checkedId()};
}

std::optional<AnniversaryForm> AnniversaryControls::confirmedForm() const
{
    const AnniversaryForm current = form();
    if (needsPastQuestion(current, m_services.clock.now().date())) {
        const Prompt question{pastAnniversaryQuestion(), pastAnniversaryTitle(), QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
        if (m_services.prompter.ask(question) != QMessageBox::Yes) {
            return std::nullopt;
        }
    }
    return current;
}

} // namespace denovka
