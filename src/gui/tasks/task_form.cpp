/*
 * Builds the controls of a task dialog and converts between them and a task. The constructor lays
 * out the rows and connects the type buttons to RadioGroup1Click, which shows the controls of the
 * chosen type and hides the rest. Values come in through the setters and showChoice; confirmedTask
 * reads them back through choice, asks or informs the user where needed, and returns a record or
 * nothing. A type's number is at once its button id and its position in the visibility table, so
 * these orders must agree.
 */
#include "gui/tasks/task_form.h"

#include "gui/widgets/form_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace denovka {

namespace {

constexpr int typeColumns = 2;
constexpr int nameWidth = 170;
// The longest name the new-task dialog takes.
constexpr int newTaskNameLimit = 20;
constexpr int editTaskNameLimit = 25;
const QString retroHint =
    QStringLiteral("Zpětná kontrola zajistí, abyste byli upozorněni při spuštění programu na promeškanou akci.");

// The wording, limits and object names that differ between the two dialogs. The four strings after
// the form texts are filled by position, so swapping two of them still compiles.
struct TaskFormTexts
{
    RecordFormTexts form;
    QString timeCaption;
    QString timeObject;
    QString dateObject;
    QString retroCaption;
};

// The same object name can mean different controls: "Edit1" is the name field when creating but
// the text field when editing, and "Button1" confirms in one dialog and closes in the other. Code
// that finds controls by name must know which dialog it has.
TaskFormTexts textsFor(TaskDialog kind)
{
    constexpr int textLength = 100;
    if (kind == TaskDialog::New) {
        return {{.heading = QStringLiteral("Nový záznam úkolníčku"),
                 .nameCaption = QStringLiteral("Název:"),
                 .nameObject = QStringLiteral("Edit1"),
                 .nameLength = newTaskNameLimit,
                 .textCaption = QStringLiteral("Text:"),
                 .textObject = QStringLiteral("Text"),
                 .textLength = textLength,
                 .okObject = QStringLiteral("Button1"),
                 .closeObject = QStringLiteral("Button2")},
                QStringLiteral("Čas:"),
                QStringLiteral("vytvor_time"),
                QStringLiteral("vytvor_date"),
                QStringLiteral("Zpětná kontrola")};
    }
    return {{.heading = QStringLiteral("Upravit záznam úkolníčku"),
             .nameCaption = QStringLiteral("Poznámka:"),
             .nameObject = QStringLiteral("Edit2"),
             .nameLength = editTaskNameLimit,
             .textCaption = QStringLiteral("Text poznámky:"),
             .textObject = QStringLiteral("Edit1"),
             .textLength = textLength,
             .okObject = QStringLiteral("Button2"),
             .closeObject = QStringLiteral("Button1")},
            QStringLiteral("Čas"),
            QStringLiteral("time_uprav"),
            QStringLiteral("date_uprav"),
            QStringLiteral("Zpětná kontrola:")};
}

} // namespace

TaskForm::TaskForm(QDialog &dialog, Services &services, TaskDialog kind)
    : m_services(services)
{
    const TaskFormTexts texts = textsFor(kind);
    FormGrid grid(dialog, texts.form, nameWidth);
    m_fields = grid.nameAndText();
    m_time = grid.addRow<QTimeEdit>(texts.timeCaption, QStringLiteral("timeCaption"), texts.timeObject, 90).control;
    m_time->setDisplayFormat(services.formats.longTime);

    auto *typeBox = new QGroupBox(QStringLiteral("Typ"));
    typeBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto *typeGrid = new QGridLayout(typeBox);
    typeGrid->setVerticalSpacing(4);
    m_types = new QButtonGroup(typeBox);
    const QStringList typeItems = taskTypeItems();
    // Rounds up, so that an odd item count still fits into the two columns. Six types give (6 + 2
    // - 1) / 2 = 3 per column.
    const int perColumn = (int(typeItems.size()) + typeColumns - 1) / typeColumns;
    for (int i = 0; i < typeItems.size(); ++i) {
        auto *button = new QRadioButton(typeItems[i]);
        button->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The id is the item's index, which choice() later casts straight to TaskType; the order
        // of the items therefore has to follow the enum.
        m_types->addButton(button, i);
        // Fills downwards before going right: with three per column, item 4 lands in row 1 of
        // column 1.
        typeGrid->addWidget(button, i % perColumn, i / perColumn);
    }
    grid.addWide(typeBox);

    const auto date =
        grid.addRow<QDateEdit>(QStringLiteral("Datum:"), QStringLiteral("dateCaption"), texts.dateObject, 110);
    m_date = date.control;
    m_date->setDisplayFormat(services.formats.shortDate);
    m_date->setCalendarPopup(true);
    const auto weekday = grid.addRow<QComboBox>(QStringLiteral("Den:"), QStringLiteral("weekdayCaption"),
                                                QStringLiteral("ComboBox1"), 170);
    m_weekday = weekday.control;
    m_weekday->addItems(weekdayItems());
    const auto day = grid.addRow<QSpinBox>(QStringLiteral("Den v měsíci:"), QStringLiteral("dayCaption"),
                                           QStringLiteral("SpinEdit1"), 60);
    m_day = day.control;
    // The range holds for every month; whether the day suits the chosen month is checked for
    // yearly tasks in confirmedTask.
    m_day->setRange(1, 31);
    const auto month = grid.addRow<QComboBox>(QStringLiteral("Měsíc:"), QStringLiteral("monthCaption"),
                                              QStringLiteral("ComboBox3"), 120);
    m_month = month.control;
    m_month->addItems(monthItems());
    const auto quarter = grid.addRow<QComboBox>(QStringLiteral("Měsíce:"), QStringLiteral("quarterCaption"),
                                                QStringLiteral("ComboBox4"));
    m_quarter = quarter.control;
    m_quarter->addItems(quarterItems());
    // The type's controls sit under the group; what is left of the fixed height stays below them.
    grid.addStretch();

    const auto retro =
        grid.addRow<QComboBox>(texts.retroCaption, QStringLiteral("retroCaption"), QStringLiteral("ComboBox2"), 60);
    m_retroCheck = retro.control;
    m_retroCheck->addItems({QStringLiteral("Ano"), QStringLiteral("Ne")});
    retro.caption->setToolTip(retroHint);
    m_retroCheck->setToolTip(retroHint);
    auto *note = new QLabel(QStringLiteral("(Zpětná kontrola může být provedena jen v daný den!)"));
    note->setObjectName(QStringLiteral("note"));
    // Showing and hiding the note must not move the buttons.
    QSizePolicy notePolicy = note->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    note->setSizePolicy(notePolicy);
    grid.addWide(note);

    grid.addGap(2);
    // Both dialogs are measured by the new-task limit of 20, although the edit dialog accepts
    // names of 25 characters.
    grid.widenToShow(m_fields.name, newTaskNameLimit, dialogSize.width());
    m_buttons = grid.addButtons(texts.form);

    // Whatever any type shows must also be listed here, because RadioGroup1Click touches no widget
    // outside this list: one left out would stay visible for every type.
    m_typeDependent = {date.caption,  m_date,  weekday.caption, m_weekday, day.caption, m_day,
                       month.caption, m_month, quarter.caption, m_quarter, note};
    // Indexed by type number: one-off, every day, weekday, monthly, quarterly, yearly. The day
    // control serves three types, and the note appears for every day and weekday.
    m_shownByType = {
        QList<QWidget *>{date.caption, m_date},
        QList<QWidget *>{note},
        QList<QWidget *>{weekday.caption, m_weekday, note},
        QList<QWidget *>{day.caption, m_day},
        QList<QWidget *>{day.caption, m_day, quarter.caption, m_quarter},
        QList<QWidget *>{day.caption, m_day, month.caption, m_month},
    };

    // A change of type toggles two buttons, the old one off and the new one on; acting on the
    // checked one alone updates the controls once.
    QObject::connect(m_types, &QButtonGroup::idToggled, &dialog, [this](int type, bool checked) {
        if (checked) {
            RadioGroup1Click(type);
        }
    });
    // Must follow the connection and both tables: this first check runs RadioGroup1Click, which
    // hides the controls of the other types. It also ensures that checkedId() has a valid type
    // from the start.
    m_types->button(int(TaskType::OneOff))->setChecked(true);
    if (kind == TaskDialog::New) {
        setName(QStringLiteral("Upomínka"));
        setText(QStringLiteral("Text"));
    }
}

void TaskForm::RadioGroup1Click(int type)
{
    // The type must be 0 to 5; at() throws for anything else, including the -1 a button group
    // reports when nothing is checked.
    const QList<QWidget *> &shown = m_shownByType.at(type);
    // Goes through all dependent widgets and not just the shown ones, so that those of the
    // previous type disappear.
    for (QWidget *widget : std::as_const(m_typeDependent)) {
        widget->setVisible(shown.contains(widget));
    }
}

void TaskForm::setName(const QString &name)
{
    m_fields.name->setText(name);
}

void TaskForm::setText(const QString &text)
{
    m_fields.text->setText(text);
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

// Takes the list position, 0 for "Ano" and 1 for "Ne", the same number that confirmedTask stores.
void TaskForm::setRetroCheck(int item)
{
    m_retroCheck->setCurrentIndex(item);
}

// Fills the controls of the given type and then checks its button, which brings them into view
// through RadioGroup1Click. If that type is already checked no signal comes, and none is needed
// since its controls are showing.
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
        // Quarter and month count from 1 while the lists count from 0, so quarter 3 selects index
        // 2; the weekday is already an index and goes in unshifted.
        m_quarter->setCurrentIndex(choice.quarter - 1);
        break;
    case TaskType::Yearly:
        m_day->setValue(choice.day);
        m_month->setCurrentIndex(choice.month - 1);
        break;
    }
    m_types->button(int(choice.type))->setChecked(true);
}

// Reads hidden controls as well, so members that do not belong to the type hold whatever was last
// set there. Check the type before relying on them.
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

// Does not change the controls, so after a refusal the user finds the entries as they were. The
// past check uses the clock at confirmation, since a one-off time may have passed while the dialog
// stood open.
std::optional<Upominka> TaskForm::confirmedTask() const
{
    const WhenChoice when = choice();
    const QTime time = m_time->time();
    if (when.type == TaskType::OneOff && isPastOneOff(when.date, time, m_services.clock.now())) {
        const Prompt question{pastOneOffQuestion(), pastOneOffTitle(), QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
        // Any answer other than Yes counts as a wish to go on editing.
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
    // The record is filled by position: name, text, when, time, missed-alert flag. The flag is the
    // list index as text, so "Ano" is stored as "0" and "Ne" as "1", the reverse of the usual
    // reading.
    return Upominka{
        m_fields.name->text(),
        m_fields.text->text(),
        buildWhen(when, m_services.formats),
        formatTime(time, m_services.formats),
        QString::number(m_retroCheck->currentIndex()),
    };
}

} // namespace denovka
