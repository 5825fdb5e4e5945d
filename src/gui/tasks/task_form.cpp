#include "gui/tasks/task_form.h"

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
#include <QSpinBox>
#include <QTimeEdit>

namespace denovka {

namespace {

constexpr int typeColumns = 2;
constexpr int buttonWidth = 80;
const QString retroHint =
    QStringLiteral("Zpětná kontrola zajistí, abyste byli upozorněni při spuštění programu na promeškanou akci.");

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

QComboBox *addList(QGridLayout *grid, int row, const QString &name, const QStringList &items, int width = 0)
{
    auto *list = addControl<QComboBox>(grid, row, name, width);
    list->addItems(items);
    return list;
}

} // namespace

TaskForm::TaskForm(QDialog &dialog, Services &services, const TaskFormTexts &texts)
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
    m_name->setMaxLength(texts.nameLength);
    addCaption(grid, row, texts.textCaption, QStringLiteral("textCaption"));
    m_text = addControl<QLineEdit>(grid, row++, texts.textObject);
    restrictToWindows1250(m_text);
    m_text->setMaxLength(100);
    addCaption(grid, row, texts.timeCaption, QStringLiteral("timeCaption"));
    m_time = addControl<QTimeEdit>(grid, row++, texts.timeObject, 90);
    m_time->setDisplayFormat(services.formats.longTime);

    auto *typeBox = new QGroupBox(QStringLiteral("Typ"));
    typeBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto *typeGrid = new QGridLayout(typeBox);
    typeGrid->setVerticalSpacing(4);
    m_types = new QButtonGroup(typeBox);
    const QStringList typeItems = taskTypeItems();
    const int perColumn = (int(typeItems.size()) + typeColumns - 1) / typeColumns;
    for (int i = 0; i < typeItems.size(); ++i) {
        auto *button = new QRadioButton(typeItems[i]);
        button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_types->addButton(button, i);
        typeGrid->addWidget(button, i % perColumn, i / perColumn);
    }
    grid->addWidget(typeBox, row++, 0, 1, 2);

    QLabel *dateCaption = addCaption(grid, row, QStringLiteral("Datum:"), QStringLiteral("dateCaption"));
    m_date = addControl<QDateEdit>(grid, row++, texts.dateObject, 110);
    m_date->setDisplayFormat(services.formats.shortDate);
    m_date->setCalendarPopup(true);
    QLabel *weekdayCaption = addCaption(grid, row, QStringLiteral("Den:"), QStringLiteral("weekdayCaption"));
    m_weekday = addList(grid, row++, QStringLiteral("ComboBox1"), weekdayItems(), 170);
    QLabel *dayCaption = addCaption(grid, row, QStringLiteral("Den v měsíci:"), QStringLiteral("dayCaption"));
    m_day = addControl<QSpinBox>(grid, row++, QStringLiteral("SpinEdit1"), 60);
    m_day->setRange(1, 31);
    QLabel *monthCaption = addCaption(grid, row, QStringLiteral("Měsíc:"), QStringLiteral("monthCaption"));
    m_month = addList(grid, row++, QStringLiteral("ComboBox3"), monthItems(), 120);
    QLabel *quarterCaption = addCaption(grid, row, QStringLiteral("Měsíce:"), QStringLiteral("quarterCaption"));
    m_quarter = addList(grid, row++, QStringLiteral("ComboBox4"), quarterItems());
    // The type's controls sit under the group; what is left of the fixed height stays below them.
    grid->setRowStretch(row++, 1);

    QLabel *retroCaption = addCaption(grid, row, texts.retroCaption, QStringLiteral("retroCaption"));
    m_retroCheck = addList(grid, row++, QStringLiteral("ComboBox2"), {QStringLiteral("Ano"), QStringLiteral("Ne")}, 60);
    retroCaption->setToolTip(retroHint);
    m_retroCheck->setToolTip(retroHint);
    auto *note = new QLabel(QStringLiteral("(Zpětná kontrola může být provedena jen v daný den!)"));
    note->setObjectName(QStringLiteral("note"));
    // Showing and hiding the note must not move the buttons.
    QSizePolicy notePolicy = note->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    note->setSizePolicy(notePolicy);
    grid->addWidget(note, row++, 0, 1, 2);

    grid->setRowMinimumHeight(row++, 2);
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

    m_typeDependent = {dateCaption,  m_date,  weekdayCaption, m_weekday, dayCaption, m_day,
                       monthCaption, m_month, quarterCaption, m_quarter, note};
    m_shownByType = {
        QList<QWidget *>{dateCaption, m_date},
        QList<QWidget *>{note},
        QList<QWidget *>{weekdayCaption, m_weekday, note},
        QList<QWidget *>{dayCaption, m_day},
        QList<QWidget *>{dayCaption, m_day, quarterCaption, m_quarter},
        QList<QWidget *>{dayCaption, m_day, monthCaption, m_month},
    };

    QObject::connect(m_types, &QButtonGroup::idToggled, &dialog, [this](int type, bool checked) {
        if (checked) {
            RadioGroup1Click(type);
        }
    });
    m_types->button(int(TaskType::OneOff))->setChecked(true);
}

void TaskForm::RadioGroup1Click(int type)
{
    const QList<QWidget *> &shown = m_shownByType.at(type);
    for (QWidget *widget : std::as_const(m_typeDependent)) {
        widget->setVisible(shown.contains(widget));
    }
}

void TaskForm::setName(const QString &name)
{
    m_name->setText(name);
}

void TaskForm::setText(const QString &text)
{
    m_text->setText(text);
}

void TaskForm::setDate(const QDate &date)
{
    m_date->setDate(date);
}

void TaskForm::setTime(const QTime &time)
{
    // The picker shows whole seconds, and so does the stored time.
    m_time->setTime(QTime(time.hour(), time.minute(), time.second()));
}

void TaskForm::setRetroCheck(int item)
{
    m_retroCheck->setCurrentIndex(item);
}

void TaskForm::showChoice(const WhenChoice &choice)
{
    switch (choice.type) {
    case TaskType::OneOff:
        m_date->setDate(choice.date);
        break;
    case TaskType::EveryDay:
        break;
    case TaskType::Weekday:
        m_weekday->setCurrentIndex(choice.weekday);
        break;
    case TaskType::Monthly:
        m_day->setValue(choice.day);
        break;
    case TaskType::Quarterly:
        m_day->setValue(choice.day);
        m_quarter->setCurrentIndex(choice.quarter - 1);
        break;
    case TaskType::Yearly:
        m_day->setValue(choice.day);
        m_month->setCurrentIndex(choice.month - 1);
        break;
    }
    m_types->button(int(choice.type))->setChecked(true);
}

WhenChoice TaskForm::choice() const
{
    return WhenChoice{
        .type = TaskType(m_types->checkedId()),
        .date = m_date->date(),
        .weekday = m_weekday->currentIndex(),
        .day = m_day->value(),
        .quarter = m_quarter->currentIndex() + 1,
        .month = m_month->currentIndex() + 1,
    };
}

std::optional<Upominka> TaskForm::confirmedTask() const
{
    const WhenChoice when = choice();
    const QTime time = m_time->time();
    if (when.type == TaskType::OneOff && isPastOneOff(when.date, time, m_services.clock.now())) {
        const Prompt question{pastOneOffQuestion(), pastOneOffTitle(), QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
        if (m_services.prompter.ask(question) != QMessageBox::Yes) {
            return std::nullopt;
        }
    }
    if (when.type == TaskType::Yearly) {
        if (const std::optional<QString> message = yearlyDayCheckMessage(when.day, when.month)) {
            m_services.prompter.inform(*message);
            return std::nullopt;
        }
    }
    return Upominka{
        m_name->text(),
        m_text->text(),
        buildWhen(when, m_services.formats),
        formatTime(time, m_services.formats),
        QString::number(m_retroCheck->currentIndex()),
    };
}

} // namespace denovka
