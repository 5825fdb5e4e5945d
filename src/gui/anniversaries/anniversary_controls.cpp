#include "gui/anniversaries/anniversary_controls.h"

#include "gui/widgets/windows1250_input.h"
#include "gui/widgets/windows_font.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

} // namespace

AnniversaryControls::AnniversaryControls(QDialog &dialog, Services &services, const AnniversaryControlsTexts &texts)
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
    m_name->setMaxLength(anniversaryNameLimit(texts.dialog));
    addCaption(grid, row, texts.textCaption, QStringLiteral("textCaption"));
    m_text = addControl<QLineEdit>(grid, row++, texts.textObject);
    restrictToWindows1250(m_text);
    m_text->setMaxLength(anniversaryTextLimit);

    auto *explanation = new QLabel(birthYearExplanation());
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);
    grid->addWidget(explanation, row++, 0, 1, 2);

    addCaption(grid, row, QStringLiteral("Datum:"), QStringLiteral("dateCaption"));
    m_day = addControl<QDateEdit>(grid, row++, texts.dateObject, 110);
    m_day->setDisplayFormat(services.formats.shortDate);
    m_day->setCalendarPopup(true);
    addCaption(grid, row, QStringLiteral("Zobrazovat dopředu:"), QStringLiteral("daysAheadCaption"));
    m_daysAhead = addControl<QComboBox>(grid, row++, QStringLiteral("ComboBox2"), 150);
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
    grid->addWidget(usageBox, row++, 0, 1, 2);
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
