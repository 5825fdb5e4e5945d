/*
 * Drives the new-task and edit-task dialogs as a user would, on a fresh set of windows for each
 * test, and checks what they show, store and write to the task file. One Harness holds the
 * environment and windows; tests open a dialog from it, set controls by object name, click OK,
 * then read the record list, the recorded prompts or the file bytes. Where both dialogs must
 * behave alike, a Which column runs the same test body against either. Two tests go through the
 * menu actions instead, with a callback that operates the modal dialog.
 */
#include "core/records/record_order.h"
#include "gui/app/application_windows.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/new_task_dialog.h"
#include "gui/widgets/record_list.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace denovka;
using test::clickButton;
using test::listItems;
using test::readBytes;

namespace {

// Selects the dialog under test. It also decides how the shared name "date" is resolved and what
// counts as a stored result.
enum class Which { New, Edit };

// Compared letter for letter with the recorded prompt, so a change of wording in the program has
// to be made here as well.
const QString pastQuestion = QStringLiteral("Zadaný záznam již v minulosti proběhl. Chcete pokračovat?");
const QString retroHint =
    QStringLiteral("Zpětná kontrola zajistí, abyste byli upozorněni při spuštění programu na promeškanou akci.");

// Captions and controls that only some types show. The date picker's name differs between the dialogs.
const QStringList typeDependent{"dateCaption",  "date",      "weekdayCaption", "ComboBox1", "dayCaption", "SpinEdit1",
                                "monthCaption", "ComboBox3", "quarterCaption", "ComboBox4", "note"};

// Only the date picker is translated. Other controls that differ, such as the time pickers and the
// name field, must be given under the name used by the dialog at hand.
QString objectName(Which which, const QString &name)
{
    if (name == u"date") {
        return which == Which::New ? QStringLiteral("vytvor_date") : QStringLiteral("date_uprav");
    }
    return name;
}

// Gives null when the dialog has no such control, so a caller that wants a readable failure checks
// the pointer before using it.
QWidget *child(QWidget *dialog, Which which, const QString &name)
{
    return dialog->findChild<QWidget *>(objectName(which, name));
}

// Controls are named as in the dialog, "date" standing for the date picker of either.
bool setValues(QWidget *dialog, Which which, QStringList assignments)
{
    // The list is taken by value, so the rewriting stays local. Only the four letters before the
    // equals sign are replaced: "date=3.1.2027" becomes "date_uprav=3.1.2027" for the edit dialog,
    // while a name that merely begins with "date" is left alone.
    for (QString &assignment : assignments) {
        if (assignment.startsWith(u"date=")) {
            assignment.replace(0, 4, objectName(which, QStringLiteral("date")));
        }
    }
    return test::setValues(dialog, assignments);
}

// Accepts the same shared names as setValues, so one assignment list can fill one dialog and then
// be checked against the other.
QString shown(QWidget *dialog, Which which, const QString &name)
{
    return test::shown(dialog, objectName(which, name));
}

int checkedType(QWidget *dialog)
{
    return test::checkedRadio(dialog, QStringLiteral("RadioGroup1"));
}

// The type is the numeric suffix of the radio button, 0 to 5 in the order of the captions:
// one-off, daily, weekday, monthly, quarterly, yearly.
bool clickType(QWidget *dialog, int type)
{
    return test::clickRadio(dialog, QStringLiteral("RadioGroup1_%1").arg(type));
}

// Turns a record into a plain string list so that QCOMPARE can compare it in one step. The order
// is the one in which the task file lists the lines of a task.
QStringList fields(const Upominka &task)
{
    return {task.name, task.text, task.when, task.time, task.retro_check};
}

// Reads the names from the widget rather than from the records, which lets a test notice when the
// visible list has fallen out of step with the stored one.
QStringList listEntries(const TForm1 &window)
{
    QStringList entries;
    const auto *list = window.findChild<RecordList *>(QStringLiteral("lvZaznamy"));
    for (int row = 0; row < list->count(); ++row) {
        entries.append(list->name(row));
    }
    return entries;
}

// Serves both as the default row for the edit dialog and as the baseline in Harness::stored().
// Changing a value here changes both uses together.
const Upominka seededTask{"Porada", "Zasedačka", "vzdy", "8:00:00", "0"};

// The windows of one run on fake services, the main window shown, its start-up boxes forgotten.
struct Harness
{
    // Must stay declared before the windows: members are initialised in declaration order and
    // destroyed in reverse, and the windows are constructed from the services held here.
    test::TestEnvironment env;
    ApplicationWindows windows{env.services, env.executable()};

    Harness()
    {
        // The widgets of every tab, looked up by name before their tabs are shown.
        windows.mainWindow().buildAllPages();
        windows.mainWindow().show();
        env.prompter.clear();
    }

    TForm1 &mainWindow() { return windows.mainWindow(); }

    // Sorts with the program's own collation before handing the list over, so row numbers in the
    // tests mean positions by name, whatever order the caller wrote.
    void seed(const TaskList &tasks)
    {
        TaskList sorted = tasks;
        sortByName(sorted, nameCollator(env.services.formats));
        mainWindow().records().setTasks(sorted);
    }

    // The dialog shown as its command would show it; the edit dialog on the first row.
    QDialog *open(Which which)
    {
        // show() returns at once, unlike a modal run, so the test can go on to operate the dialog
        // directly from its own code.
        if (which == Which::New) {
            windows.newTaskDialog->show();
            return windows.newTaskDialog;
        }
        // A list seeded by the test is kept; only an empty one receives the default task, because
        // the edit dialog needs a row to be filled from.
        if (mainWindow().records().tasks().isEmpty()) {
            seed({seededTask});
        }
        // The row is set along with the contents because OK writes back to a position in the list:
        // filling alone would show the task without saying which entry to replace.
        windows.editTaskDialog->setRadek(0);
        windows.editTaskDialog->fill(mainWindow().records().tasks().at(0));
        windows.editTaskDialog->show();
        return windows.editTaskDialog;
    }

    // Whether OK of `which` stored something: a new entry, or a change of the first one.
    bool stored(Which which)
    {
        // The edit case holds only if open() supplied the default task, since it compares row 0
        // with that one. The new case expects the list to have been empty beforehand.
        const TaskList &tasks = mainWindow().records().tasks();
        return which == Which::New ? !tasks.isEmpty() : fields(tasks.at(0)) != fields(seededTask);
    }

    // Text, caption and the exact button set must all match, so another message, or the same
    // question with other buttons, does not count.
    bool askedPastQuestion() const
    {
        for (const Prompt &prompt : env.prompter.asked()) {
            if (prompt.text == pastQuestion && prompt.caption == u"Zastaralý záznam" &&
                prompt.buttons == (QMessageBox::Yes | QMessageBox::No)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Lets the enum travel through QTest data columns, which keep their values in QVariant. The macro
// has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Which)

class TestTaskDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the tests, and runs a test once for every row of the slot with
    // the same name plus "_data". Each test builds its own Harness, so no records, prompts or
    // clock settings pass from one to the next.
    void initTestCase();
    void ownCaptionsAndControls_data();
    void ownCaptionsAndControls();
    void controlsOfEachType_data();
    void controlsOfEachType();
    void everyTypeFitsTheDialog_data();
    void everyTypeFitsTheDialog();
    void newTaskStoresTheChoice_data();
    void newTaskStoresTheChoice();
    void yearlyDayCheck_data();
    void yearlyDayCheck();
    void pastOneOffQuestion_data();
    void pastOneOffQuestion();
    void newTaskCommandWritesTheTaskFile();
    void secondOpeningKeepsThePreviousEntry();
    void reopenedDialogStartsInTheName();
    void editDialogReopensStoredTasks_data();
    void editDialogReopensStoredTasks();
    void damagedWhenKeepsThePreviousType();
    void editCommandOverwritesTheRow();
};

void TestTaskDialogs::initTestCase()
{
    // Size hints depend on the font, so it is set before any dialog is built; otherwise the fit
    // test would measure captions in a different font from the program's.
    test::useProgramFont();
}

void TestTaskDialogs::ownCaptionsAndControls_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("captions"); // time, missed-alert check
    QTest::addColumn<QStringList>("editors"); // time, date

    // The colon sits on opposite captions in the two dialogs: after the time in the new one, after
    // the missed-alert check in the edit one. The rows pin this difference down, so the captions
    // cannot be shared.
    QTest::newRow("new task") << Which::New << QStringList{"Čas:", "Zpětná kontrola"}
                              << QStringList{"vytvor_time", "vytvor_date"};
    QTest::newRow("edit task") << Which::Edit << QStringList{"Čas", "Zpětná kontrola:"}
                               << QStringList{"time_uprav", "date_uprav"};
}

void TestTaskDialogs::ownCaptionsAndControls()
{
    QFETCH(Which, which);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, editors);

    Harness harness;
    QDialog *dialog = harness.open(which);
    QCOMPARE(shown(dialog, which, "timeCaption"), captions[0]);
    QCOMPARE(shown(dialog, which, "retroCaption"), captions[1]);

    // The time picker shows seconds; the date picker opens a calendar.
    auto *time = dialog->findChild<QTimeEdit *>(editors[0]);
    auto *date = dialog->findChild<QDateEdit *>(editors[1]);
    // Both pointers are checked here because the following lines dereference them.
    QVERIFY(time && date);
    QCOMPARE(time->displayFormat(), QStringLiteral("H:mm:ss"));
    QVERIFY(date->calendarPopup());

    auto *group = dialog->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Typ"));
    const QStringList types{"Jednorázový",    "Každý den",          "Podle dnů v týdnu",
                            "Jednou měsíčně", "Jednou za 3 měsíce", "Jednou za rok"};
    QList<QRadioButton *> buttons;
    for (int i = 0; i < types.size(); ++i) {
        auto *button = group->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(i));
        QVERIFY(button);
        QCOMPARE(button->text(), types[i]);
        buttons.append(button);
    }
    // Two columns of three, filled column by column.
    for (int i = 0; i < 3; ++i) {
        // Buttons 0, 1, 2 share the left edge of button 0, and 3, 4, 5 that of button 3; button 4
        // stands level with button 1.
        QCOMPARE(buttons[i]->x(), buttons[0]->x());
        QCOMPARE(buttons[i + 3]->x(), buttons[3]->x());
        QCOMPARE(buttons[i + 3]->y(), buttons[i]->y());
    }
    // Equal edges within the columns would also hold if both columns lay on top of each other, so
    // their order is checked separately.
    QVERIFY(buttons[3]->x() > buttons[0]->x());

    // The order matters beyond looks: the position in this list is what a weekly task stores, "0"
    // for Mondays up to "8" for weekends.
    QCOMPARE(listItems(dialog, "ComboBox1"),
             QStringList({"Každé pondělí", "Každé úterý", "Každou středu", "Každý čtvrtek", "Každý pátek",
                          "Každou sobotu", "Každou neděli", "Od pondělí do pátku", "O víkendu"}));
    // Position counts here too. January, the first entry, is stored as 11 and December as 22,
    // ahead of the two digits of the day.
    QCOMPARE(listItems(dialog, "ComboBox3"),
             QStringList({"Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen", "Září", "Říjen",
                          "Listopad", "Prosinec"}));
    QCOMPARE(listItems(dialog, "ComboBox4"),
             QStringList({"1-4-7-10 (leden,duben,červenec,říjen)", "2-5-8-11 (únor,květen,srpen,listopad)",
                          "3-6-9-12 (březen,červen,září,prosinec)"}));
    QCOMPARE(listItems(dialog, "ComboBox2"), QStringList({"Ano", "Ne"}));
    auto *day = dialog->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"));
    QVERIFY(day);
    // The spin box keeps the same limits whatever the month, so a day such as 31 April can be
    // entered and is turned down only on OK.
    QCOMPARE(day->minimum(), 1);
    QCOMPARE(day->maximum(), 31);

    QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("retroCaption"))->toolTip(), retroHint);
    QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("ComboBox2"))->toolTip(), retroHint);
    QCOMPARE(shown(dialog, which, "note"), QStringLiteral("(Zpětná kontrola může být provedena jen v daný den!)"));
}

void TestTaskDialogs::controlsOfEachType_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");

    // Indexed by type. Names absent from an entry are expected to be hidden, so a control newly
    // tied to a type belongs both here and in typeDependent.
    const QList<QStringList> shownByType{
        {"dateCaption", "date"},
        {"note"},
        {"weekdayCaption", "ComboBox1", "note"},
        {"dayCaption", "SpinEdit1"},
        {"dayCaption", "SpinEdit1", "quarterCaption", "ComboBox4"},
        {"dayCaption", "SpinEdit1", "monthCaption", "ComboBox3"},
    };
    for (const Which which : {Which::New, Which::Edit}) {
        for (int type = 0; type < 6; ++type) {
            QTest::addRow("%s, type %d", which == Which::New ? "new" : "edit", type)
                << which << type << shownByType[type];
        }
    }
}

void TestTaskDialogs::controlsOfEachType()
{
    QFETCH(Which, which);
    QFETCH(int, type);
    QFETCH(QStringList, expected);

    Harness harness;
    QDialog *dialog = harness.open(which);
    // From a type that shows other controls, so that every control has to change.
    QVERIFY(clickType(dialog, type == 1 ? 4 : 1));
    QVERIFY(clickType(dialog, type));
    for (const QString &name : typeDependent) {
        QWidget *widget = child(dialog, which, name);
        QVERIFY2(widget, qPrintable(name));
        // isVisible() is true only if the ancestors are visible as well, so the check makes sense
        // only because open() has shown the dialog.
        QCOMPARE(widget->isVisible(), expected.contains(name));
    }
    for (const QString &always :
         QStringList{"nameCaption", "textCaption", "timeCaption", "RadioGroup1", "retroCaption", "ComboBox2"}) {
        QVERIFY2(child(dialog, which, always)->isVisible(), qPrintable(always));
    }
}

void TestTaskDialogs::everyTypeFitsTheDialog_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("new task") << Which::New;
    QTest::newRow("edit task") << Which::Edit;
}

void TestTaskDialogs::everyTypeFitsTheDialog()
{
    QFETCH(Which, which);

    Harness harness;
    QDialog *dialog = harness.open(which);
    // The types are switched within one open dialog, so anything left behind by the previous type
    // shows up as an overlap or a control outside the frame.
    for (int type = 0; type < 6; ++type) {
        QVERIFY(clickType(dialog, type));
        QList<QWidget *> widgets;
        for (QWidget *widget : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible()) {
                widgets.append(widget);
            }
        }
        // The radio buttons are children of the group box, not of the dialog, so the search for
        // direct children above does not find them.
        for (QRadioButton *button : dialog->findChild<QGroupBox *>()->findChildren<QRadioButton *>()) {
            widgets.append(button);
        }
        for (QWidget *widget : std::as_const(widgets)) {
            // A radio button's own position is relative to the group box; mapping it to the dialog
            // makes the comparison with the dialog's rectangle valid for both kinds of widget.
            const QRect area(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
            QVERIFY2(dialog->rect().contains(area), qPrintable(widget->objectName()));
            // A caption shorter than its text would be cut.
            if (qobject_cast<QLabel *>(widget) || qobject_cast<QRadioButton *>(widget)) {
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
            }
            for (QWidget *other : std::as_const(widgets)) {
                // Geometry is comparable only between widgets of the same parent. Without this
                // condition a radio button would also be tested against the group box that
                // contains it.
                if (other != widget && other->parentWidget() == widget->parentWidget()) {
                    QVERIFY2(!widget->geometry().intersects(other->geometry()),
                             qPrintable(widget->objectName() + u'/' + other->objectName()));
                }
            }
        }
    }
}

void TestTaskDialogs::newTaskStoresTheChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("retroCheck");

    // A one-off task stores its date as text. This one lies two days after the environment's
    // starting date of 22.12.2026, so OK has no reason to ask about the past.
    QTest::newRow("one-off") << 0 << QStringList{"date=24.12.2026"} << "24.12.2026"
                             << "0";
    QTest::newRow("every day") << 1 << QStringList{} << "vzdy"
                               << "0";
    QTest::newRow("Mondays") << 2 << QStringList{"ComboBox1=Každé pondělí"} << "0"
                             << "0";
    QTest::newRow("weekends") << 2 << QStringList{"ComboBox1=O víkendu"} << "8"
                              << "0";
    // The stored flag runs against intuition: "Ano" is kept as "0" and "Ne" as "1", which is the
    // position in the list.
    QTest::newRow("missed-alert check off") << 1 << QStringList{"ComboBox2=Ne"} << "vzdy"
                                            << "1";
    // A monthly task stores the day plus 10, so 31 gives 41 and 1 gives 11. The range 11 to 41
    // stays clear of the weekday codes 0 to 8.
    QTest::newRow("monthly, day 31") << 3 << QStringList{"SpinEdit1=31"} << "41"
                                     << "0";
    QTest::newRow("monthly, day 1") << 3 << QStringList{"SpinEdit1=1"} << "11"
                                    << "0";
    // A quarterly task stores the month group, 1 to 3, times 100 plus the day: group 1 with day 1
    // gives 101, group 2 with day 31 gives 231.
    QTest::newRow("quarterly, first months, day 1")
        << 4 << QStringList{"ComboBox4=1-4-7-10 (leden,duben,červenec,říjen)", "SpinEdit1=1"} << "101"
        << "0";
    QTest::newRow("quarterly, second months, day 31")
        << 4 << QStringList{"ComboBox4=2-5-8-11 (únor,květen,srpen,listopad)", "SpinEdit1=31"} << "231"
        << "0";
    // A yearly task stores the month plus 10, times 100, plus the day: February is 12, so the 29th
    // gives 1229. The row also shows that 29 February is accepted whatever the current year.
    QTest::newRow("yearly, 29 February") << 5 << QStringList{"ComboBox3=Únor", "SpinEdit1=29"} << "1229"
                                         << "0";
    QTest::newRow("yearly, 1 January") << 5 << QStringList{"ComboBox3=Leden", "SpinEdit1=1"} << "1101"
                                       << "0";
    QTest::newRow("yearly, 31 December") << 5 << QStringList{"ComboBox3=Prosinec", "SpinEdit1=31"} << "2231"
                                         << "0";
}

// Each choice is stored as its `when`, and the edit dialog shows the same choice again.
void TestTaskDialogs::newTaskStoresTheChoice()
{
    QFETCH(int, type);
    QFETCH(QStringList, controls);
    QFETCH(QString, when);
    QFETCH(QString, retroCheck);

    Harness harness;
    QDialog *dialog = harness.open(Which::New);
    QVERIFY(clickType(dialog, type));
    QVERIFY(setValues(dialog, Which::New, controls));
    QVERIFY(clickButton(dialog, "OK"));

    QVERIFY(!dialog->isVisible());
    QVERIFY(harness.env.prompter.asked().isEmpty());
    const TaskList &tasks = harness.mainWindow().records().tasks();
    QCOMPARE(tasks.size(), 1);
    // Name, text and time were never set, so these are the values a fresh dialog offers; the time
    // comes from the environment's clock.
    QCOMPARE(fields(tasks[0]), QStringList({"Upomínka", "Text", when, "10:00:00", retroCheck}));

    QDialog *edit = harness.windows.editTaskDialog;
    harness.windows.editTaskDialog->setRadek(0);
    harness.windows.editTaskDialog->fill(tasks[0]);
    edit->show();
    QCOMPARE(checkedType(edit), type);
    // The same assignments that filled the new dialog are now expectations for the edit one.
    // "date=24.12.2026" splits into name and value, and shown() finds the other picker.
    for (const QString &assignment : std::as_const(controls)) {
        const QStringList parts = assignment.split(u'=');
        QCOMPARE(shown(edit, Which::Edit, parts[0]), parts[1]);
    }
    // The field names shift between the dialogs. Here Edit2 is the name and Edit1 the text,
    // whereas in the new dialog Edit1 is the name and Text the text.
    QCOMPARE(shown(edit, Which::Edit, "Edit2"), QStringLiteral("Upomínka"));
    QCOMPARE(shown(edit, Which::Edit, "Edit1"), QStringLiteral("Text"));
    QCOMPARE(shown(edit, Which::Edit, "time_uprav"), QStringLiteral("10:00:00"));
}

void TestTaskDialogs::yearlyDayCheck_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("message");

    for (const Which which : {Which::New, Which::Edit}) {
        const char *dialog = which == Which::New ? "new" : "edit";
        // The message is built from the month as listed and the entered day. 30 and 31 are both
        // tried for February, the one month that lacks both.
        QTest::addRow("%s, 30 February", dialog) << which << "Únor" << 30 << "Únor nemá 30 dnů.";
        QTest::addRow("%s, 31 February", dialog) << which << "Únor" << 31 << "Únor nemá 31 dnů.";
        QTest::addRow("%s, 31 April", dialog) << which << "Duben" << 31 << "Duben nemá 31 dnů.";
        QTest::addRow("%s, 31 November", dialog) << which << "Listopad" << 31 << "Listopad nemá 31 dnů.";
    }
}

void TestTaskDialogs::yearlyDayCheck()
{
    QFETCH(Which, which);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, message);

    Harness harness;
    QDialog *dialog = harness.open(which);
    QVERIFY(clickType(dialog, 5));
    QVERIFY(setValues(dialog, which, {"ComboBox3=" + month, "SpinEdit1=" + QString::number(day)}));
    QVERIFY(clickButton(dialog, "OK"));

    // Comparing the whole list proves that exactly one message appeared, with no question about
    // the past after it.
    QCOMPARE(harness.env.prompter.texts(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QVERIFY(!harness.stored(which));
    // The contents stay for the user to correct.
    QCOMPARE(checkedType(dialog), 5);
    QCOMPARE(shown(dialog, which, "SpinEdit1"), QString::number(day));
}

void TestTaskDialogs::pastOneOffQuestion_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("days"); // the chosen date against today
    QTest::addColumn<int>("seconds"); // the chosen time against now
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");

    for (const Which which : {Which::New, Which::Edit}) {
        const char *dialog = which == Which::New ? "new" : "edit";
        // Where no question is expected, the prepared answer is still No: a question asked by
        // mistake would then also prevent storing, and the row would fail on more than one check.
        QTest::addRow("%s, a minute ago, No", dialog) << which << 0 << -60 << QMessageBox::No << true << false;
        QTest::addRow("%s, a minute ago, Yes", dialog) << which << 0 << -60 << QMessageBox::Yes << true << true;
        QTest::addRow("%s, a minute ahead", dialog) << which << 0 << 60 << QMessageBox::No << false << true;
    }
    // These two rows mark the boundary: one second earlier counts as past, the current second does
    // not.
    QTest::newRow("new, a second ago") << Which::New << 0 << -1 << QMessageBox::No << true << false;
    QTest::newRow("new, this very second") << Which::New << 0 << 0 << QMessageBox::No << false << true;
    // Date and time must be judged together. With a clock at 22.12. 10:00, yesterday at 11:00 is
    // past despite the later hour, and tomorrow at 9:00 is ahead despite the earlier one.
    QTest::newRow("new, yesterday at a later hour") << Which::New << -1 << 3600 << QMessageBox::No << true << false;
    QTest::newRow("new, tomorrow at an earlier hour") << Which::New << 1 << -3600 << QMessageBox::No << false << true;
}

void TestTaskDialogs::pastOneOffQuestion()
{
    QFETCH(Which, which);
    QFETCH(int, days);
    QFETCH(int, seconds);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stored);

    Harness harness;
    QDialog *dialog = harness.open(which);
    QVERIFY(clickType(dialog, 0));
    const QDateTime now = harness.env.clock.now();
    // addSecs() on a time wraps at midnight without moving the date. The offsets of at most an
    // hour stay within the day because the clock starts at 10:00.
    QVERIFY(setValues(dialog, which,
                      {"date=" + now.date().addDays(days).toString(QStringLiteral("d.M.yyyy")),
                       (which == Which::New ? "vytvor_time=" : "time_uprav=") +
                           now.time().addSecs(seconds).toString(QStringLiteral("H:mm:ss"))}));
    // The answer has to be ready before the click, as the question comes up while OK is being
    // handled.
    harness.env.prompter.answer(answer);
    QVERIFY(clickButton(dialog, "OK"));

    QCOMPARE(harness.askedPastQuestion(), asked);
    QCOMPARE(harness.stored(which), stored);
    // The dialog closes exactly when the task is stored; after No it stays open for another
    // choice.
    QCOMPARE(dialog->isVisible(), !stored);
}

void TestTaskDialogs::newTaskCommandWritesTheTaskFile()
{
    Harness harness;
    harness.seed({Upominka{"Zalévání", "Kytky", "5", "18:00:00", "0"}});
    bool driven = false;
    // Has to exist before the action is triggered, because the command runs the dialog modally and
    // control returns only after it closes. The chain stops at the first step that fails, so
    // `driven` ends up true only if the right dialog came up and each step worked.
    const test::ModalAnswerer answerer([&](QWidget *dialog) {
        driven = dialog == harness.windows.newTaskDialog && clickType(dialog, 1) &&
            setValues(dialog, Which::New, {"Edit1=Čaj", "Text=Uvařit čaj", "vytvor_time=16:30:00"}) &&
            clickButton(dialog, "OK");
    });
    harness.mainWindow().findChild<QAction *>(QStringLiteral("Novzznam1"))->trigger();

    QVERIFY(driven);
    QVERIFY(!harness.windows.newTaskDialog->isVisible());
    // Five lines per task, each ended by CR LF, with one byte per accented letter: Č is C8, ř is
    // F8. The literal is split after \xC8 and \xE8 because the following "a" would otherwise be
    // read as another hex digit.
    QCOMPARE(readBytes(harness.env.dataFile(".zyu")),
             QByteArray("\xC8"
                        "aj\r\nUva\xF8it \xE8"
                        "aj\r\nvzdy\r\n16:30:00\r\n0\r\n"
                        "Zal\xE9v\xE1n\xED\r\nKytky\r\n5\r\n18:00:00\r\n0\r\n"));
    // The list is sorted, on its tab, with nothing selected.
    QCOMPARE(listEntries(harness.mainWindow()), QStringList({"Čaj", "Zalévání"}));
    QCOMPARE(harness.mainWindow().findChild<QTabWidget *>()->currentIndex(), int(TForm1::TaskPage));
    QVERIFY(harness.mainWindow().findChild<RecordList *>(QStringLiteral("lvZaznamy"))->selectedRow() < 0);
}

void TestTaskDialogs::secondOpeningKeepsThePreviousEntry()
{
    Harness harness;
    QDialog *dialog = harness.open(Which::New);
    // Establishes the first-use state, so the later checks can tell kept values from defaults.
    QCOMPARE(checkedType(dialog), 0);
    QCOMPARE(shown(dialog, Which::New, "vytvor_date"), QStringLiteral("22.12.2026"));
    QCOMPARE(shown(dialog, Which::New, "vytvor_time"), QStringLiteral("10:00:00"));
    QVERIFY(clickType(dialog, 2));
    QVERIFY(setValues(dialog, Which::New, {"Edit1=Trénink", "Text=Hřiště", "ComboBox1=O víkendu", "ComboBox2=Ne"}));
    QVERIFY(clickButton(dialog, "OK"));
    QVERIFY(!dialog->isVisible());

    // The extra 600 milliseconds matter: the picker shows 7:15:42, slightly before the clock's
    // moment, and OK must still not treat that as past.
    harness.env.clock.set(QDateTime(QDate(2027, 1, 3), QTime(7, 15, 42, 600)));
    dialog = harness.open(Which::New);
    QCOMPARE(shown(dialog, Which::New, "Edit1"), QStringLiteral("Trénink"));
    QCOMPARE(shown(dialog, Which::New, "Text"), QStringLiteral("Hřiště"));
    QCOMPARE(checkedType(dialog), 2);
    QVERIFY(child(dialog, Which::New, "ComboBox1")->isVisible());
    QCOMPARE(shown(dialog, Which::New, "ComboBox1"), QStringLiteral("O víkendu"));
    QCOMPARE(shown(dialog, Which::New, "ComboBox2"), QStringLiteral("Ne"));
    // Unlike the name, text, type and choices, the date and time are taken afresh from the clock
    // at each opening.
    QCOMPARE(shown(dialog, Which::New, "vytvor_date"), QStringLiteral("3.1.2027"));
    QCOMPARE(shown(dialog, Which::New, "vytvor_time"), QStringLiteral("7:15:42"));

    // The shown moment is what OK stores.
    QVERIFY(clickType(dialog, 0));
    QVERIFY(clickButton(dialog, "OK"));
    QVERIFY(harness.env.prompter.asked().isEmpty());
    // Row 1, since the weekend task stored first has the same name and stays ahead of it. The
    // final "1" is the "Ne" carried over from the previous entry.
    QCOMPARE(fields(harness.mainWindow().records().tasks().at(1)),
             QStringList({"Trénink", "Hřiště", "3.1.2027", "7:15:42", "1"}));
}

void TestTaskDialogs::editDialogReopensStoredTasks_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("controls");

    QTest::newRow("one-off") << "24.12.2026" << 0 << QStringList{"date=24.12.2026"};
    QTest::newRow("every day") << "vzdy" << 1 << QStringList{};
    // The codes are read back the other way: "4" is the fifth list entry, 41 less 10 is day 31,
    // 315 is group 3 with day 15, and 1105 is month 11 less 10, January, with day 05.
    QTest::newRow("Fridays") << "4" << 2 << QStringList{"ComboBox1=Každý pátek"};
    QTest::newRow("weekends") << "8" << 2 << QStringList{"ComboBox1=O víkendu"};
    QTest::newRow("monthly, day 31") << "41" << 3 << QStringList{"SpinEdit1=31"};
    QTest::newRow("quarterly, third months, day 15")
        << "315" << 4 << QStringList{"ComboBox4=3-6-9-12 (březen,červen,září,prosinec)", "SpinEdit1=15"};
    QTest::newRow("yearly, 5 January") << "1105" << 5 << QStringList{"ComboBox3=Leden", "SpinEdit1=5"};
    QTest::newRow("yearly, 31 December") << "2231" << 5 << QStringList{"ComboBox3=Prosinec", "SpinEdit1=31"};
}

void TestTaskDialogs::editDialogReopensStoredTasks()
{
    QFETCH(QString, when);
    QFETCH(int, type);
    QFETCH(QStringList, controls);

    Harness harness;
    // Seeding before open() keeps the default task out. The flag "1" should come back as "Ne"
    // below.
    harness.seed({Upominka{"Úklid", "Celý byt", when, "9:05:00", "1"}});
    QDialog *dialog = harness.open(Which::Edit);

    QCOMPARE(checkedType(dialog), type);
    for (const QString &assignment : std::as_const(controls)) {
        const QStringList parts = assignment.split(u'=');
        QCOMPARE(shown(dialog, Which::Edit, parts[0]), parts[1]);
        // A correct value in a hidden control would be of no use to the user, so visibility is
        // checked along with it.
        QVERIFY(child(dialog, Which::Edit, parts[0])->isVisible());
    }
    QCOMPARE(shown(dialog, Which::Edit, "Edit2"), QStringLiteral("Úklid"));
    QCOMPARE(shown(dialog, Which::Edit, "Edit1"), QStringLiteral("Celý byt"));
    QCOMPARE(shown(dialog, Which::Edit, "time_uprav"), QStringLiteral("9:05:00"));
    QCOMPARE(shown(dialog, Which::Edit, "ComboBox2"), QStringLiteral("Ne"));

    // Confirming unchanged stores the task as it was.
    QVERIFY(clickButton(dialog, "OK"));
    QCOMPARE(fields(harness.mainWindow().records().tasks().at(0)),
             QStringList({"Úklid", "Celý byt", when, "9:05:00", "1"}));
}

void TestTaskDialogs::damagedWhenKeepsThePreviousType()
{
    Harness harness;
    // The names keep A in row 0 and B in row 1 after sorting. A is a valid yearly task, 5 January;
    // the `when` of B fits none of the stored forms.
    harness.seed({Upominka{"A", "", "1105", "9:00:00", "0"}, Upominka{"B", "", "nevím", "9:00:00", "0"}});
    Tuprav *dialog = harness.windows.editTaskDialog;
    dialog->fill(harness.mainWindow().records().tasks().at(0));
    // The second fill goes over the first in the same dialog. Type and day stay as A left them,
    // while the name changes to B, so an unreadable `when` does not stop the other fields from
    // loading.
    dialog->fill(harness.mainWindow().records().tasks().at(1));
    dialog->show();

    QCOMPARE(checkedType(dialog), 5);
    QCOMPARE(shown(dialog, Which::Edit, "SpinEdit1"), QStringLiteral("5"));
    QCOMPARE(shown(dialog, Which::Edit, "Edit2"), QStringLiteral("B"));
}

void TestTaskDialogs::editCommandOverwritesTheRow()
{
    Harness harness;
    harness.seed({Upominka{"Alfa", "a", "vzdy", "8:00:00", "0"}, Upominka{"Beta", "b", "3", "9:00:00", "0"}});
    TForm1 &window = harness.mainWindow();
    // The command works on the selected row, here Alfa.
    window.findChild<RecordList *>(QStringLiteral("lvZaznamy"))->selectRow(0);
    bool driven = false;
    const test::ModalAnswerer answerer([&](QWidget *dialog) {
        driven = dialog == harness.windows.editTaskDialog && clickType(dialog, 3) &&
            setValues(dialog, Which::Edit,
                      {"Edit2=Omega", "Edit1=o", "SpinEdit1=12", "time_uprav=20:15:00", "ComboBox2=Ne"}) &&
            clickButton(dialog, "OK");
    });
    window.findChild<QAction *>(QStringLiteral("upravit1"))->trigger();

    QVERIFY(driven);
    QVERIFY(!harness.windows.editTaskDialog->isVisible());
    // Still two entries: the edited task replaced Alfa instead of being added beside it.
    QCOMPARE(window.records().tasks().size(), 2);
    QCOMPARE(fields(window.records().tasks().at(0)), QStringList({"Beta", "b", "3", "9:00:00", "0"}));
    // The new name sorts after Beta, so the task has moved from row 0 to row 1. Day 12 of a
    // monthly task is stored as 22.
    QCOMPARE(fields(window.records().tasks().at(1)), QStringList({"Omega", "o", "22", "20:15:00", "1"}));
    QCOMPARE(listEntries(window), QStringList({"Beta", "Omega"}));
    QVERIFY(window.findChild<RecordList *>(QStringLiteral("lvZaznamy"))->selectedRow() < 0);
    QCOMPARE(readBytes(harness.env.dataFile(".zyu")),
             QByteArray("Beta\r\nb\r\n3\r\n9:00:00\r\n0\r\nOmega\r\no\r\n22\r\n20:15:00\r\n1\r\n"));
}

// By keyboard alone: the first use tabs on to the date and leaves with Escape; the next opening
// starts in the name again, so the name typed is the name stored and the date stays today's.
void TestTaskDialogs::reopenedDialogStartsInTheName()
{
    Harness harness;
    QDialog *dialog = harness.open(Which::New);
    auto *date = dialog->findChild<QDateEdit *>(QStringLiteral("vytvor_date"));
    QCOMPARE(dialog->focusWidget(), dialog->findChild<QWidget *>(QStringLiteral("Edit1")));
    // The limit of 20 steps turns an unreachable date picker into a failed comparison below
    // instead of an endless loop.
    for (int tab = 0; tab < 20 && dialog->focusWidget() != date; ++tab) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(dialog->focusWidget(), date);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    harness.open(Which::New);
    // The typed letters go to whichever control has the focus. They must also replace the offered
    // name, because the stored name is expected to be "Nakup" alone.
    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Nakup"));
    // Return confirms the dialog straight from the name field, without moving to the button.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    const TaskList &tasks = harness.mainWindow().records().tasks();
    // One entry only, which also proves that leaving with Escape stored nothing.
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.at(0).name, QStringLiteral("Nakup"));
    // Keystrokes that landed in the date picker would have altered the date, so comparing it with
    // the clock's own confirms where the focus was.
    QCOMPARE(tasks.at(0).when,
             harness.env.services.clock.now().date().toString(harness.env.services.formats.shortDate));
}

// Supplies main() with a QApplication. The include after it brings in the moc output, needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestTaskDialogs)
#include "test_task_dialogs.moc"
