#include "gui/anniversaries/anniversary_controls.h"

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

struct AnniversaryControlsTexts
{
    RecordFormTexts form;
    QString dateObject;
};

AnniversaryControlsTexts textsFor(AnniversaryDialog kind)
{
    if (kind == AnniversaryDialog::New) {
        return {{.heading = QStringLiteral("Nové výročí"),
                 .nameCaption = QStringLiteral("Název:"),
                 .nameObject = QStringLiteral("Edit1"),
                 .nameLength = anniversaryNameLimit(kind),
                 .textCaption = QStringLiteral("Text:"),
                 .textObject = QStringLiteral("Text"),
                 .textLength = anniversaryTextLimit,
                 .okObject = QStringLiteral("Button1"),
                 .closeObject = QStringLiteral("Button2")},
                QStringLiteral("vytvor_date")};
    }
    return {{.heading = QStringLiteral("Upravit výročí"),
             .nameCaption = QStringLiteral("Výročí:"),
             .nameObject = QStringLiteral("Edit2"),
             .nameLength = anniversaryNameLimit(kind),
             .textCaption = QStringLiteral("Text poznámky:"),
             .textObject = QStringLiteral("Edit1"),
             .textLength = anniversaryTextLimit,
             .okObject = QStringLiteral("Button2"),
             .closeObject = QStringLiteral("Button1")},
            QStringLiteral("date_uprav")};
}

} // namespace

AnniversaryControls::AnniversaryControls(QDialog &dialog, Services &services, AnniversaryDialog kind)
    : m_services(services)
{
    const AnniversaryControlsTexts texts = textsFor(kind);
    FormGrid grid(dialog, texts.form, nameWidth);
    m_fields = grid.nameAndText();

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
    grid.widenToShow(m_fields.name, anniversaryNameLimit(AnniversaryDialog::New), dialogSize.width());
    m_buttons = grid.addButtons(texts.form);
    show(AnniversaryForm{.day = services.clock.now().date()});
}

void AnniversaryControls::show(const AnniversaryForm &form)
{
    m_fields.name->setText(form.name);
    m_fields.text->setText(form.text);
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
    return AnniversaryForm{m_fields.name->text(), m_fields.text->text(), m_day->date(), m_daysAhead->currentIndex(),
                           m_usage->checkedId()};
}

std::optional<AnniversaryForm> AnniversaryControls::confirmedForm() const
{
    const AnniversaryForm current = form();
    // Judged on the same copy that is returned, so the answer applies to exactly these values.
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
