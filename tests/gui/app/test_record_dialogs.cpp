/*
 * Runs the New and Edit dialogs for anniversaries, plans and tasks through shared test bodies, one
 * data row for each dialog or case. Each test builds a fresh program, shows a dialog with open(),
 * and works its controls by object name or caption through enter() and the widget drivers. What a
 * dialog left behind is then read in three places: its own controls, the program's record store
 * through recordsOf(), and the file on disk that fileOf() picks. The store and the file have to be
 * read before the dialog is used, as they serve as the expected values afterwards.
 */
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/new_task_dialog.h"
#include "support/files.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;
using test::readBytes;
using test::StoredRecords;

namespace {

// The value is the key of every data row: open(), recordsOf() and fileOf() all branch on it, so a
// new dialog needs a case in open() and a look at the other two, whose last branch takes whatever
// is not an anniversary or a plan.
enum class Dialog { NewAnniversary, EditAnniversary, NewPlan, EditPlan, NewTask, EditTask };

// Each edit dialog works on the first record of these.
const StoredRecords seeded{{{"Svatba", "Petr a Eva", "15.3.2027", "0", "1"}},
                           {{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}},
                           {{"Porada", "Zasedačka", "vzdy", "8:00:00", "0"}}};

// The dialog shown as its command shows it; an edit dialog on the first record of its kind.
QDialog *open(const ProgramWithRecords &program, Dialog which)
{
    ApplicationWindows &windows = *program.windows;
    const RecordStore &records = program.window().records();
    QDialog *dialog = nullptr;
    switch (which) {
    case Dialog::NewAnniversary:
        dialog = windows.newAnniversaryDialog.get();
        break;
    case Dialog::EditAnniversary:
        // The row number and the record given to fill() must belong together, here both 0. The
        // edit cases need at least one stored record of their kind, as at(0) has nothing to return
        // from an empty list.
        windows.editAnniversaryDialog->setRadek(0);
        windows.editAnniversaryDialog->fill(records.anniversaries().at(0));
        dialog = windows.editAnniversaryDialog.get();
        break;
    case Dialog::NewPlan:
        dialog = windows.newPlanDialog.get();
        break;
    case Dialog::EditPlan:
        windows.editPlanDialog->setRadek(0);
        windows.editPlanDialog->fill(records.plans().at(0));
        dialog = windows.editPlanDialog.get();
        break;
    case Dialog::NewTask:
        dialog = windows.newTaskDialog.get();
        break;
    case Dialog::EditTask:
        windows.editTaskDialog->setRadek(0);
        windows.editTaskDialog->fill(records.tasks().at(0));
        dialog = windows.editTaskDialog.get();
        break;
    }
    // show() returns at once, where exec() would block until the dialog closed and leave the test
    // no chance to work it. The dialog still belongs to the program's windows, so the pointer must
    // not be deleted here or used after the program is gone.
    dialog->show();
    return dialog;
}

// Every record of the dialog's kind, field by field, and the file that holds them.
QList<QStringList> recordsOf(const ProgramWithRecords &program, Dialog which)
{
    const RecordStore &records = program.window().records();
    // The fields are copied out, so a list taken before a dialog is used keeps its values when the
    // store changes, and two lists compare field by field.
    QList<QStringList> fields;
    if (which == Dialog::NewAnniversary || which == Dialog::EditAnniversary) {
        for (const RVyroci &anniversary : records.anniversaries()) {
            fields.append(
                {anniversary.name, anniversary.text, anniversary.date, anniversary.days_ahead, anniversary.usage});
        }
    } else if (which == Dialog::NewPlan || which == Dialog::EditPlan) {
        for (const RPlan &plan : records.plans()) {
            fields.append({plan.name, plan.text, plan.first_day, plan.last_day});
        }
    } else {
        for (const Upominka &task : records.tasks()) {
            fields.append({task.name, task.text, task.when, task.time, task.retro_check});
        }
    }
    return fields;
}

QString fileOf(Dialog which)
{
    if (which == Dialog::NewAnniversary || which == Dialog::EditAnniversary) {
        return QStringLiteral(".zyv");
    }
    return which == Dialog::NewPlan || which == Dialog::EditPlan ? QStringLiteral(".zyp") : QStringLiteral(".zyu");
}

// "name=value" assignments in order; "RadioGroup1_N" alone clicks that radio button.
bool enter(QWidget *dialog, const QStringList &assignments)
{
    // The first failure ends the run and leaves the earlier assignments in the controls, so
    // callers wrap the call in QVERIFY.
    for (const QString &assignment : assignments) {
        // Only the first equals sign divides: "a=b=c" sets control a to "b=c". An entry with none,
        // such as "RadioGroup1_5", goes to the radio button driver.
        const bool done = assignment.contains(u'=')
            ? test::setValue(dialog, assignment.section(u'=', 0, 0), assignment.section(u'=', 1))
            : test::clickRadio(dialog, assignment);
        if (!done) {
            return false;
        }
    }
    return true;
}

// "name=value": what the control shows; a group of radio buttons gives the number of its checked one.
QString shownValue(QWidget *dialog, const QString &name)
{
    // The number comes back as text so that it fits the "name=value" form of the data rows: with
    // the second button of numbering 0, 1 checked, "RadioGroup1" gives "1".
    return name.startsWith(u"RadioGroup") ? QString::number(test::checkedRadio(dialog, name))
                                          : test::shown(dialog, name);
}

} // namespace

// Lets the enum travel through a test column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and ahead of the first addColumn<Dialog>().
Q_DECLARE_METATYPE(Dialog)

// What the New and Edit dialogs of anniversaries, plans and tasks do alike, row by row.
class TestRecordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test finds the rows of a test by the name with _data added, so renaming one slot means
    // renaming its partner too.
    void headingNameTextAndButtons_data();
    void headingNameTextAndButtons();
    void closingStoresNothing_data();
    void closingStoresNothing();
    void secondOpeningKeepsThePreviousEntry_data();
    void secondOpeningKeepsThePreviousEntry();
};

void TestRecordDialogs::initTestCase()
{
    test::useProgramFont();
}

void TestRecordDialogs::headingNameTextAndButtons_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::addColumn<QStringList>("captions"); // title, heading, name caption, text caption
    QTest::addColumn<QStringList>("editors"); // name, text
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QStringList>("buttons"); // OK, Zavřít

    // Values follow the order of the addColumn() calls above; a row with a value too many, too few
    // or of another type stops the test run.
    QTest::newRow("new anniversary") << Dialog::NewAnniversary
                                     << QStringList{"Nové výročí", "Nové výročí", "Název:", "Text:"}
                                     << QStringList{"Edit1", "Text"} << 20 << QStringList{"Button1", "Button2"};
    // The same object names mean other things here than in the New dialogs: Edit1 holds the name
    // there but the text here, and Button1 is OK there but Zavřít here. The name may also be
    // longer, 25 characters against 20.
    QTest::newRow("edit anniversary") << Dialog::EditAnniversary
                                      << QStringList{"Upravit výročí", "Upravit výročí", "Výročí:", "Text poznámky:"}
                                      << QStringList{"Edit2", "Edit1"} << 25 << QStringList{"Button2", "Button1"};
    QTest::newRow("new plan") << Dialog::NewPlan << QStringList{"Nový plán", "Nový plán", "Název:", "Text:"}
                              << QStringList{"Edit1", "Text"} << 20 << QStringList{"Button1", "Button2"};
    QTest::newRow("edit plan") << Dialog::EditPlan
                               << QStringList{"Upravit plán", "Upravit plán", "Plán:", "Text poznámky:"}
                               << QStringList{"Edit2", "Edit1"} << 25 << QStringList{"Button2", "Button1"};
    QTest::newRow("new task") << Dialog::NewTask
                              << QStringList{"Úkolníček: Nový záznam", "Nový záznam úkolníčku", "Název:", "Text:"}
                              << QStringList{"Edit1", "Text"} << 20 << QStringList{"Button1", "Button2"};
    QTest::newRow("edit task") << Dialog::EditTask
                               << QStringList{"Úkolníček: Upravit záznam", "Upravit záznam úkolníčku",
                                              "Poznámka:", "Text poznámky:"}
                               << QStringList{"Edit2", "Edit1"} << 25 << QStringList{"Button2", "Button1"};
}

void TestRecordDialogs::headingNameTextAndButtons()
{
    QFETCH(Dialog, which);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, editors);
    QFETCH(int, nameLength);
    QFETCH(QStringList, buttons);

    ProgramWithRecords program(seeded);
    QDialog *dialog = open(program, which);
    QCOMPARE(dialog->windowTitle(), captions[0]);
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(test::shown(dialog, "heading"), captions[1]);
    QCOMPARE(test::shown(dialog, "nameCaption"), captions[2]);
    QCOMPARE(test::shown(dialog, "textCaption"), captions[3]);
    auto *name = dialog->findChild<QLineEdit *>(editors[0]);
    auto *text = dialog->findChild<QLineEdit *>(editors[1]);
    // QVERIFY returns from the test when a lookup gave null, before the lines below use the
    // pointers.
    QVERIFY(name && text);
    QCOMPARE(name->maxLength(), nameLength);
    QCOMPARE(text->maxLength(), 100);
    auto *ok = dialog->findChild<QPushButton *>(buttons[0]);
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QString("OK"));
    auto *close = dialog->findChild<QPushButton *>(buttons[1]);
    QVERIFY(close);
    QCOMPARE(close->text(), QString("Zavřít"));
    // The button was looked up by object name above and is pressed by its caption here, which also
    // shows that the caption leads to a button that closes the dialog.
    QVERIFY(test::clickButton(dialog, "Zavřít"));
    QVERIFY(!dialog->isVisible());
}

void TestRecordDialogs::closingStoresNothing_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<QStringList>("entered");

    QTest::newRow("new anniversary") << Dialog::NewAnniversary << seeded << QStringList{"Edit1=Jiné"};
    QTest::newRow("edit anniversary") << Dialog::EditAnniversary << seeded << QStringList{"Edit2=Jiné"};
    QTest::newRow("new plan") << Dialog::NewPlan << seeded << QStringList{"Edit1=Jiný"};
    QTest::newRow("edit plan") << Dialog::EditPlan << seeded << QStringList{"Edit2=Jiný"};
    // Starts with no records at all, so the comparison also covers a list that has to stay empty.
    QTest::newRow("new task, none stored") << Dialog::NewTask << StoredRecords{} << QStringList{"Edit1=Nic"};
    // Changes the radio button and two further controls besides the name. enter() keeps the order
    // given, so the radio button is clicked before the others are set.
    QTest::newRow("edit task, another type")
        << Dialog::EditTask << seeded << QStringList{"RadioGroup1_5", "Edit2=Jiný", "ComboBox3=Únor", "SpinEdit1=30"};
}

void TestRecordDialogs::closingStoresNothing()
{
    QFETCH(Dialog, which);
    QFETCH(StoredRecords, records);
    QFETCH(QStringList, entered);

    ProgramWithRecords program(records);
    // Both snapshots precede the dialog. Taken later, they would already contain a change made by
    // it and the comparisons below could not fail.
    const QList<QStringList> before = recordsOf(program, which);
    const QByteArray file = readBytes(program.env.dataFile(fileOf(which)));
    QDialog *dialog = open(program, which);
    // Without this check a mistyped control name would change nothing, and the test would pass
    // without having tried to lose an entry.
    QVERIFY(enter(dialog, entered));
    QVERIFY(test::clickButton(dialog, "Zavřít"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(recordsOf(program, which), before);
    // Unsaved entries are dropped without a question to the user.
    QVERIFY(program.env.prompter.asked().isEmpty());
    QCOMPARE(readBytes(program.env.dataFile(fileOf(which))), file);
}

void TestRecordDialogs::secondOpeningKeepsThePreviousEntry_data()
{
    QTest::addColumn<Dialog>("which");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("reopened"); // "control=value" the next day

    // The entered date does not survive: 24.12.2026 gives way to 23.12.2026, the day of the second
    // opening, while name, text, days ahead and radio button stay.
    QTest::newRow("new anniversary") << Dialog::NewAnniversary
                                     << QStringList{"Edit1=Jana", "Text=1980", "vytvor_date=24.12.2026",
                                                    "ComboBox2=3 dny", "RadioGroup1_1"}
                                     << QStringList{"Edit1=Jana", "Text=1980", "ComboBox2=3 dny", "RadioGroup1=1",
                                                    "vytvor_date=23.12.2026"};
    // Only date_stop is entered, yet both dates are expected to show the day of the second
    // opening.
    QTest::newRow("new plan, name and text")
        << Dialog::NewPlan << QStringList{"Edit1=Advent", "Text=Svíčky", "date_stop=24.12.2026"}
        << QStringList{"Edit1=Advent", "Text=Svíčky", "date_start=23.12.2026", "date_stop=23.12.2026"};
}

void TestRecordDialogs::secondOpeningKeepsThePreviousEntry()
{
    QFETCH(Dialog, which);
    QFETCH(QStringList, entered);
    QFETCH(QStringList, reopened);

    ProgramWithRecords program(seeded);
    QDialog *dialog = open(program, which);
    QVERIFY(enter(dialog, entered));
    QVERIFY(test::clickButton(dialog, "OK"));

    // The clock moves while the dialog is hidden and before it is shown again, so a date left over
    // from the first opening would differ from the expected one.
    program.env.clock.advanceDays(1);
    dialog->show();
    for (const QString &control : std::as_const(reopened)) {
        // The control's name is put back in front of its value, so a mismatch tells which control
        // failed.
        QCOMPARE(control.section(u'=', 0, 0) + u'=' + shownValue(dialog, control.section(u'=', 0, 0)), control);
    }
}

QTEST_MAIN(TestRecordDialogs)
#include "test_record_dialogs.moc"
