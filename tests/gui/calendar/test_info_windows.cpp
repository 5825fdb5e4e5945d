/*
 * Tests the windows that show a single task or anniversary, driving them through the application's
 * own windows over record files written into a test environment. Each test builds its own Program,
 * which saves the records first and builds the windows afterwards, so the record store starts from
 * known rows. A test then shows one record together with answers, callbacks that act on the window
 * while it is up. Values captured in those callbacks are compared after the show call returns, and
 * the record store is read again to see what an edit or delete did.
 */
#include "core/records/record_files.h"
#include "gui/anniversaries/anniversary_info_window.h"
#include "gui/app/application_windows.h"
#include "gui/tasks/task_info_window.h"
#include "support/cut_labels.h"
#include "support/modal_sequence.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace denovka;
using test::cutFault;

namespace {

// Holds one running program per test, so no records, prompts or windows carry over from one test
// to the next. The members depend on their order: windows is built from env's services and, being
// declared last, is destroyed before them.
struct Program
{
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    explicit Program(const TaskList &tasks, const AnniversaryList &anniversaries = {})
    {
        env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
        QString error;
        // Both files have to be on disk before ApplicationWindows is built below, because the
        // tests address the records by row in its store. The anniversary file is written even when
        // the list is empty.
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        QVERIFY2(saveAnniversaryFile(env.dataFile(".zyv"), anniversaries, &error), qPrintable(error));
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        windows->mainWindow().show();
    }

    RecordStore &records() const { return windows->mainWindow().records(); }

    // Shows the task of `row` as the calendar's pass does, the answers given to its window and to
    // any dialog opened from it.
    void showTask(int row, const QList<test::ModalSequence::Answer> &answers) const
    {
        Thint_upom &window = *windows->taskInfoWindow;
        // The entry pairs a copy of the record with its row in the store. There is a single entry,
        // so showEntry below takes 0 whatever the row is; a test that shows row 1 therefore
        // notices code that mixes up the entry's index and the record's row.
        window.setEntries({{records().tasks().at(row), row}});
        // The sequence has to exist before showEntry and live until it returns, since the answers
        // are called while the window is being shown.
        const test::ModalSequence sequence(answers);
        window.showEntry(0, QStringLiteral("Upomínka 1 z 1"), QStringLiteral("Upomínka ze dne 22.12.2026"));
    }
    // Lets a test with a single callback pass the lambda directly, without wrapping it in a list.
    void showTask(int row, const test::ModalSequence::Answer &answer) const
    {
        showTask(row, QList<test::ModalSequence::Answer>{answer});
    }
    void showAnniversary(int row, const test::ModalSequence::Answer &answer) const
    {
        Thint_vyr &window = *windows->anniversaryInfoWindow;
        window.setEntries({{records().anniversaries().at(row), row}});
        const test::ModalSequence sequence({answer});
        window.showEntry(0, QStringLiteral("Výročí 1 z 1"), QStringLiteral("Výročí dne 22.12.2026"));
    }
};

// Finds a label by its object name. An unknown name gives null, and the callers dereference the
// result unchecked, so renaming a label in the window means renaming it here too.
QLabel *label(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name));
}

// Presses the options button, then triggers the action by its object name instead of clicking a
// menu entry. The tests thus do not depend on the entry's caption or position. When the call
// returns, the action's direct handlers have run, so a caller can check at once whether the window
// is still visible.
void pickOption(QWidget *window, const char *item)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton);
    window->findChild<QAction *>(QString::fromLatin1(item))->trigger();
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// supplies the rows for the slot of the same name without the ending, which is run once for each
// row.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void taskWindowShowsTheTask_data();
    void taskWindowShowsTheTask();
    void valuesFollowTheirCaptions();
    void longValueIsCutAtItsMark_data();
    void longValueIsCutAtItsMark();
    void windowIsCentredOnThePointer();
    void deleteAnsweredNoKeepsTheTaskAndTheWindow();
    void deleteRemovesTheTaskAndClosesTheWindow();
    void editOpensTheEditDialogOnTheRow();
    void anniversaryWindowShowsTheAnniversary();
    void anniversaryEditGoesToTheEditor();
};

// The rows cover the forms the stored day can take and the wording expected for each. Only the
// plain date is shown upright and as stored among the valid forms; the repeating ones become a
// phrase in italics. In the last column a stored "0" reads "Ano", while "1" and the unexpected "7"
// both read "Ne".
void TestInfoWindows::taskWindowShowsTheTask_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("retro");
    QTest::addColumn<QString>("shownWhen");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("shownRetro");

    QTest::newRow("one-off") << "24.12.2026"
                             << "0"
                             << "24.12.2026" << false << "Ano";
    QTest::newRow("yearly") << "1105"
                            << "1"
                            << "Pokaždé 5. ledna" << true << "Ne";
    // Weekdays count from 0 for Monday to 6 for Sunday. The rows are picked for Czech grammar as
    // well: "Každé" goes with pondělí, "Každá" with středa, sobota and neděle.
    QTest::newRow("Monday") << "0"
                            << "0"
                            << "Každé pondělí" << true << "Ano";
    QTest::newRow("Wednesday") << "2"
                               << "0"
                               << "Každá středa" << true << "Ano";
    QTest::newRow("Saturday") << "5"
                              << "0"
                              << "Každá sobota" << true << "Ano";
    QTest::newRow("Sunday") << "6"
                            << "0"
                            << "Každá neděle" << true << "Ano";
    QTest::newRow("every day") << "vzdy"
                               << "0"
                               << "Každý den" << true << "Ano";
    // Days of the month are stored with 10 added, which keeps them apart from the weekday numbers:
    // 25 means the 15th, as 25 - 10 = 15.
    QTest::newRow("monthly") << "25"
                             << "0"
                             << "Pokaždé 15. den v měsíci" << true << "Ano";
    // A value that fits no known form is shown unchanged, yet in italics like the repeating ones.
    QTest::newRow("unknown code") << "zítra"
                                  << "7"
                                  << "zítra" << true << "Ne";
}

void TestInfoWindows::taskWindowShowsTheTask()
{
    QFETCH(QString, when);
    QFETCH(QString, retro);
    QFETCH(QString, shownWhen);
    QFETCH(bool, italic);
    QFETCH(QString, shownRetro);

    const Program program({{"Schůzka", "Porada", when, "9:30:00", retro}});
    QStringList shown;
    // Starts as the opposite of the expected value, so the comparison at the end fails if the
    // callback never ran.
    bool leaning = !italic;
    program.showTask(0, [&](QWidget *window) {
        for (const char *name : {"Label1", "Label3", "Label5", "Label7", "Label9", "Label11"}) {
            shown.append(label(window, name)->text());
        }
        leaning = label(window, "Label7")->font().italic();
        // The title goes in front of the six label texts, which makes it the first of the seven
        // strings compared below.
        shown.prepend(window->windowTitle());
    });
    QCOMPARE(shown,
             (QStringList{"Upomínka 1 z 1", "Upomínka ze dne 22.12.2026", "Schůzka", "Porada", shownWhen, "9:30:00",
                          shownRetro}));
    QCOMPARE(leaning, italic);
}

// Checks the layout when everything fits: each value starts 6 pixels after the right edge of its
// caption, on the same line. The positions are worked out from the captions' actual widths, so the
// test holds for whatever font is in use.
void TestInfoWindows::valuesFollowTheirCaptions()
{
    const Program program({{"Schůzka", "Porada", "2", "9:30:00", "0"}});
    program.showTask(0, [](QWidget *window) {
        const QList<std::pair<const char *, const char *>> rows{{"Label2", "Label3"},
                                                                {"Label4", "Label5"},
                                                                {"Label6", "Label7"},
                                                                {"Label8", "Label9"},
                                                                {"Label10", "Label11"}};
        for (const auto &[caption, value] : rows) {
            QCOMPARE(label(window, value)->x(), label(window, caption)->x() + label(window, caption)->width() + 6);
            QCOMPARE(label(window, value)->y(), label(window, caption)->y());
        }
        // With nothing cut, the cut mark stays hidden and the value has no tooltip, as the full
        // text can already be read.
        QVERIFY(!label(window, "tecky1c")->isVisible());
        QVERIFY(label(window, "Label5")->toolTip().isEmpty());
        const QLabel *heading = label(window, "Label1");
        // Halving whole pixels can round the two centres differently, hence the tolerance of one
        // pixel.
        QVERIFY(qAbs(heading->x() + heading->width() / 2 - window->width() / 2) <= 1);
    });
}

void TestInfoWindows::longValueIsCutAtItsMark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cutRow"); // caption, value, mark
    QTest::addColumn<QString>("otherMark");
    // Ninety of the widest letters, meant to overflow the row in any usual font. One row of the
    // table puts them in the text, the other in the name, and the remaining value stays a single
    // letter.
    const QString longValue(90, u'W');
    QTest::newRow("text") << "A" << longValue << QStringList{"Label4", "Label5", "tecky1c"} << "tecky1b";
    QTest::newRow("name") << longValue << "B" << QStringList{"Label2", "Label3", "tecky1b"} << "tecky1c";
}

void TestInfoWindows::longValueIsCutAtItsMark()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, cutRow);
    QFETCH(QString, otherMark);
    // The longer of the two is the one expected to be cut: in the row "text", name has 1 letter
    // and text has 90, so text is taken.
    const QString longValue = name.size() > text.size() ? name : text;
    const Program program({{name, text, "vzdy", "9:30:00", "0"}});
    program.showTask(0, [&](QWidget *window) {
        QLabel *value = label(window, qPrintable(cutRow[1]));
        QLabel *mark = label(window, qPrintable(cutRow[2]));
        // cutFault describes what is wrong with the cut and returns an empty string when nothing
        // is, so its text serves as the failure message.
        const QString fault = cutFault(value, mark, longValue);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(mark->x() + mark->width() <= window->width());
        // The full text has to be reachable from the whole row: value, mark and caption carry the
        // same tooltip.
        QCOMPARE(value->toolTip(), longValue);
        QCOMPARE(mark->toolTip(), longValue);
        QCOMPARE(label(window, qPrintable(cutRow[0]))->toolTip(), longValue);
        // The short value's mark must stay hidden, which shows that the two rows are cut
        // independently.
        QVERIFY(!label(window, qPrintable(otherMark))->isVisible());
    });
}

void TestInfoWindows::windowIsCentredOnThePointer()
{
    const Program program({{"A", "a", "vzdy", "9:30:00", "0"}});
    const QPoint pointer(400, 300);
    QCursor::setPos(pointer);
    // The tests run on the offscreen platform, which moves its pointer as told.
    QCOMPARE(QCursor::pos(), pointer);
    QPoint centre;
    program.showTask(0, [&](QWidget *window) { centre = window->frameGeometry().center(); });
    // The distance is the sum of both offsets, so a centre of 402,302 still passes with 2 + 2 = 4,
    // while 403,302 fails with 5.
    QVERIFY2((centre - pointer).manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
}

void TestInfoWindows::deleteAnsweredNoKeepsTheTaskAndTheWindow()
{
    Program program({{"A", "a", "vzdy", "9:30:00", "0"}, {"B", "b", "vzdy", "9:30:00", "0"}});
    // The reply is queued before the window is shown, because the question comes up inside the
    // callback when the delete action is triggered.
    program.env.prompter.answer(QMessageBox::No);
    bool stillOpen = false;
    program.showTask(1, [&](QWidget *window) {
        pickOption(window, "Smazatupomnku1");
        stillOpen = window->isVisible();
    });
    QVERIFY(stillOpen);
    QCOMPARE(program.records().tasks().size(), 2);
    QCOMPARE(program.env.prompter.texts(), QStringList{"Opravdu chcete vymazat aktuální záznam?"});
    const Prompt &asked = program.env.prompter.asked().constLast();
    QCOMPARE(asked.caption, QString("Smazat aktuální?"));
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(program.windows->taskInfoWindow->optionsMark());
}

// No reply is queued here, so the test relies on the prompter's default letting the delete
// through.
void TestInfoWindows::deleteRemovesTheTaskAndClosesTheWindow()
{
    Program program({{"A", "a", "vzdy", "9:30:00", "0"}, {"B", "b", "vzdy", "9:30:00", "0"}});
    bool stillOpen = true;
    program.showTask(0, [&](QWidget *window) {
        pickOption(window, "Smazatupomnku1");
        stillOpen = window->isVisible();
    });
    QVERIFY(!stillOpen);
    QCOMPARE(program.records().tasks().size(), 1);
    // The count alone would not tell which task went. Finding B at row 0 proves that the shown row
    // was removed and the later one moved up.
    QCOMPARE(program.records().tasks().at(0).name, QString("B"));
}

// Uses two answers in order: the first works the info window and picks the edit action, the second
// fills in the edit dialog opened from it. Row 1 is edited so that a change landing on row 0 would
// be noticed.
void TestInfoWindows::editOpensTheEditDialogOnTheRow()
{
    const Program program({{"A", "a", "vzdy", "9:30:00", "0"}, {"B", "b", "1105", "8:15:00", "1"}});
    QString filledName;
    bool stillOpen = true;
    program.showTask(1,
                     {[&](QWidget *window) {
                          pickOption(window, "Upravitupomnku1");
                          stillOpen = window->isVisible();
                      },
                      [&](QWidget *edit) {
                          QCOMPARE(edit->objectName(), QString("Tuprav"));
                          filledName = test::shown(edit, QStringLiteral("Edit2"));
                          QVERIFY(test::setValue(edit, QStringLiteral("Edit2"), QStringLiteral("Bohouš")));
                          QVERIFY(test::clickButton(edit, QStringLiteral("OK")));
                      }});
    QVERIFY(!stillOpen);
    QCOMPARE(filledName, QString("B"));
    QCOMPARE(program.records().tasks().at(1).name, QString("Bohouš"));
    // Only the name was typed over, so the stored day has to come back from the dialog in its
    // coded form, not as the phrase shown to the user.
    QCOMPARE(program.records().tasks().at(1).when, QString("1105"));
    QCOMPARE(program.records().tasks().at(0).name, QString("A"));
}

// Captions and values are read in one run of labels, Label1 being the heading. The stored "3"
// appears as "3 dny" of advance notice, and the stored "1" as "Jen v zadaný rok".
void TestInfoWindows::anniversaryWindowShowsTheAnniversary()
{
    const Program program({}, {{"Svatba", "Výročí svatby", "22.12.2026", "3", "1"}});
    QStringList shown;
    bool editable = false;
    program.showAnniversary(0, [&](QWidget *window) {
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            shown.append(label(window, name)->text());
        }
        editable = window->findChild<QAction *>(QStringLiteral("uprav_vyr"))->isEnabled();
    });
    QCOMPARE(shown,
             (QStringList{"Výročí dne 22.12.2026", "Název výročí:", "Svatba", "Text výročí:", "Výročí svatby",
                          "Zobrazovat dopředu 3 dny", "Použít:", "Jen v zadaný rok"}));
    // The program gives the window the anniversary edit dialog.
    QVERIFY(editable);
}

void TestInfoWindows::anniversaryEditGoesToTheEditor()
{
    const Program program({}, {{"A", "a", "1.1.2026", "0", "0"}, {"Svatba", "s", "22.12.2026", "3", "1"}});
    // No valid row is negative, so -1 left in place shows that the editor was never called.
    qsizetype editedRow = -1;
    QString editedName;
    // Replaces the editor the window was given, so the test sees exactly what is handed over: the
    // row in the store and the record. It must be set before the window is shown, and the captured
    // variables must outlive the show call.
    program.windows->anniversaryInfoWindow->setEditor([&](qsizetype row, const RVyroci &copy) {
        editedRow = row;
        editedName = copy.name;
    });
    bool stillOpen = true;
    program.showAnniversary(1, [&](QWidget *window) {
        pickOption(window, "uprav_vyr");
        stillOpen = window->isVisible();
    });
    QCOMPARE(editedRow, 1);
    QCOMPARE(editedName, QString("Svatba"));
    QVERIFY(!stillOpen);
}

QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
