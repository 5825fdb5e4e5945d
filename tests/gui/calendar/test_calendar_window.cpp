/*
 * Runs the calendar window within the program's real set of windows, on files in a test directory,
 * with the clock, the message boxes and the colour and file choosers supplied by the test
 * environment. Program writes the files first and then builds the windows that read them; open()
 * shows the calendar and drains the posted events in which the opening does its work. The info
 * windows are modal, so a ModalSequence must exist before the step that brings them up. Results
 * are read from widgets found by object name, from the settings lines in memory and from record
 * files loaded back from disk.
 */
#include "core/app/settings.h"
#include "core/records/record_files.h"
#include "core/text/windows1250.h"
#include "gui/anniversaries/anniversary_info_window.h"
#include "gui/app/application_windows.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_search_window.h"
#include "gui/tasks/task_info_window.h"
#include "gui/widgets/record_list.h"
#include "support/event_loop.h"
#include "support/files.h"
#include "support/modal_sequence.h"
#include "support/test_environment.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace denovka;
using test::readBytes;

namespace {

// A Tuesday. In the grid of December 2026 it is cell (1, 4), in the row of the 21st to the 27th.
const QDate today(2026, 12, 22);

QByteArray nameDayFile()
{
    // The language name comes first, then a blank line and pairs of name and day; the holidays
    // follow under [Statni] in the same form. The 24th has two names and a holiday, so the tests
    // can see all three joined into one text.
    const QStringList lines{"Čeština", "",    "Šimon", "22.12", "Vlasta",   "23.12",      "Adam",
                            "24.12",   "Eva", "24.12", "",      "[Statni]", "Štědrý den", "24.12"};
    return encodeWindows1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

RVyroci yearly(const QString &name, const QString &date, const QString &daysAhead = QStringLiteral("7"))
{
    // The text is made from the name, and the days ahead are kept as a string, as in the record
    // itself.
    return RVyroci{name, name + QStringLiteral(" text"), date, daysAhead, QStringLiteral("0")};
}

// A plan window that only records what the plan pass gives it.
class RecordingPlanWindow final : public InfoWindowPass<RPlan>
{
public:
    void clearOptionsMark() override { marked = false; }
    bool optionsMark() const override { return marked; }
    // Has to come before showEntry(), which looks its record up in this list by position.
    void setEntries(const QList<InfoEntry<RPlan>> &given) override { entries = given; }
    void showEntry(qsizetype position, const QString &caption, const QString &heading) override
    {
        // Notes the call and returns at once, with no window and no event loop. The options mark
        // stays cleared, so to the pass it looks like an entry the user left without opening the
        // options.
        shown.append(entries.at(position).record.name + u'|' + caption + u'|' + heading);
    }

    QList<InfoEntry<RPlan>> entries;
    QStringList shown;
    bool marked = false;
};

// The program with its records, the main window shown; the calendar is opened as the test needs.
struct Program
{
    // Declared before the windows, so it outlives them: they are built on its services.
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    explicit Program(const AnniversaryList &anniversaries, const TaskList &tasks = {}, const PlanList &plans = {})
    {
        // Set before the windows exist, so that they start on the test's day.
        env.clock.set(QDateTime(today, QTime(10, 0, 0)));
        test::writeBytes(env.directory.filePath("czech.zyk"), nameDayFile());
        QString error;
        QVERIFY2(saveAnniversaryFile(env.dataFile(".zyv"), anniversaries, &error), qPrintable(error));
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        QVERIFY2(savePlanFile(env.dataFile(".zyp"), plans, &error), qPrintable(error));
        // Built only now, when the name-day and record files are already in place.
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        windows->mainWindow().show();
    }

    TForm2 &calendar() const { return *windows->calendarWindow; }
    TCalendarByBrenk_update &grid() const { return *calendar().calendar(); }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        // Gives null for an unknown name and also for a widget of another class than T, so the
        // class asked for has to fit.
        return calendar().findChild<T *>(QString::fromLatin1(name));
    }
    QString label(const char *name) const { return widget<QLabel>(name)->text(); }
    // Opens the calendar as the menu does, without its own loop, and lets its opening run.
    void open() const
    {
        calendar().show();
        test::drainPostedEvents();
    }
    void click(int column, int row) const
    {
        QTest::mouseClick(&grid(), Qt::LeftButton, {}, grid().cellRect(column, row).center());
    }
    void clickLabel(const char *name) const { QTest::mouseClick(widget(name), Qt::LeftButton); }
    // Reads the settings held in memory, not the .ini file.
    QString settingsLine(int index) const { return windows->mainWindow().settings().getpole_lb3(index); }
};

QString windowLabel(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// Presses "Možnosti" and picks an item of the options menu, as the user does.
void pickOption(QWidget *window, const char *item)
{
    // This press has an effect of its own: optionsOpenedAndLeftStillRewrite shows that opening the
    // options is enough to make the pass write the file.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton);
    window->findChild<QAction *>(QString::fromLatin1(item))->trigger();
}

} // namespace

class TestCalendarWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTodayWithItsTexts();
    void yearOutsideTheRangeIsRefused();
    void yearIsTakenOnlyWhenItsFourthDigitIsTyped();
    void onlyDigitsReachTheYearChooser();
    void leavingTheYearChooserChecksTheYear();
    void monthChooserShowsTheFirst();
    void todayLineReturnsToTodayPassingTheFirstSilently();
    void dayWithAnniversariesAndTasksShowsAnniversariesFirst();
    void deletingTheSecondOfThreeAnniversaries();
    void okWithoutOptionsWritesNothing();
    void optionsOpenedAndLeftStillRewrite();
    void returnFromAnInfoWindowIsNoOpening();
    void weekNumberShowsThePlansOfTheWeek();
    void weekWithoutPlansShowsNothing();
    void planDeletedFromTheWeekIsWrittenAndShownInItsTab();
    void colourMenuWritesTheSettingsLines();
    void colourDialogCancelledChangesNothing();
    void colourLinesAreTakenAtEachShowing();
    void closedCalendarFollowsTheNewDay();
    void languageLinkChoosesAnotherFile();
};

void TestCalendarWindow::opensOnTodayWithItsTexts()
{
    Program program({});
    program.open();
    // Šimon stands under 22.12 in the name-day file; Vlasta, expected for tomorrow further down,
    // stands under 23.12.
    QCOMPARE(program.label("Label5"), QString("Dnes je úterý 22.12.2026, svátek má Šimon"));
    QCOMPARE(program.label("Label4"), QString("Je zobrazen prosinec roku 2026."));
    QCOMPARE(program.label("Label10"), QString("Je načten Čeština. "));
    QCOMPARE(program.label("Label6"), QString("22.12. má svátek Šimon"));
    QCOMPARE(program.widget<QComboBox>("ComboBox1")->currentText(), QString("Prosinec"));
    QCOMPARE(program.widget<QSpinBox>("SpinEdit2")->value(), 2026);
    QCOMPARE(program.grid().ShownDate(), today);
    QCOMPARE(program.windows->mainWindow().today().getSvatek_zitra(), QString("zítra má svátek Vlasta"));
    QCOMPARE(program.calendar().size(), QSize(445, 494));
    QCOMPARE(program.grid().size(), QSize(396, 193));
    // "(Změnit)" follows the language right after it.
    QCOMPARE(program.widget("Label7")->x(), program.widget("Label10")->x() + program.widget("Label10")->width());
    QCOMPARE(program.widget("Label7")->toolTip(), QString("Změnit jazykovou mutaci kalendáře"));
}

void TestCalendarWindow::yearOutsideTheRangeIsRefused()
{
    Program program({});
    program.open();
    auto *year = program.widget<QSpinBox>("SpinEdit2");
    year->setFocus();
    // Selects the old year, so the typed digits replace it instead of being added to it.
    year->selectAll();
    QTest::keyClicks(year, "2300");
    QCOMPARE(program.env.prompter.texts(), QStringList{"Kalendář je pouze v rozmezí let 1700 a 2200"});
    QCOMPARE(program.env.prompter.asked().constLast().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // After the message the chooser goes back to the year the grid still shows.
    QCOMPARE(year->value(), 2026);
    QCOMPARE(program.grid().Year(), 2026);

    year->selectAll();
    QTest::keyClicks(year, "1699");
    // The count includes the first refusal, so the year 1699 brought exactly one more message.
    QCOMPARE(program.env.prompter.texts().size(), 2);
    QCOMPARE(year->value(), 2026);
}

void TestCalendarWindow::yearIsTakenOnlyWhenItsFourthDigitIsTyped()
{
    Program program({});
    program.open();
    auto *year = program.widget<QSpinBox>("SpinEdit2");
    year->setFocus();
    year->selectAll();
    for (const char *digit : {"1", "9", "9"}) {
        QTest::keyClicks(year, digit);
        // With 1, 19 and 199 in the field neither the month line nor the grid may move, and no
        // message may come.
        QCOMPARE(program.label("Label4"), QString("Je zobrazen prosinec roku 2026."));
    }
    QTest::keyClicks(year, "9");
    QCOMPARE(program.label("Label4"), QString("Je zobrazen prosinec roku 1999."));
    // A new year opens on the 1st of the same month, not on the day shown before.
    QCOMPARE(program.grid().ShownDate(), QDate(1999, 12, 1));
    QVERIFY(program.env.prompter.asked().isEmpty());
}

void TestCalendarWindow::onlyDigitsReachTheYearChooser()
{
    Program program({});
    program.open();
    auto *year = program.widget<QSpinBox>("SpinEdit2");
    year->setFocus();
    // Puts the cursor behind the last digit, so the Backspace further down removes the 6.
    QTest::keyClick(year, Qt::Key_End);
    QTest::keyClicks(year, "a -+.");
    QCOMPARE(year->text(), QString("2026"));
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QString("202"));
    QTest::keyClicks(year, "5");
    // Typing 5 after 202 makes the fourth digit again, which is the moment the year is taken.
    QCOMPARE(program.grid().Year(), 2025);
    // The arrows stop at the last year of the calendar.
    year->setValue(2200);
    QTest::keyClick(year, Qt::Key_Up);
    QCOMPARE(year->value(), 2200);
}

void TestCalendarWindow::leavingTheYearChooserChecksTheYear()
{
    Program program({});
    program.open();
    auto *year = program.widget<QSpinBox>("SpinEdit2");
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, "19");
    // Two digits are an unfinished year, so nothing is asked while the chooser still has the
    // focus.
    QVERIFY(program.env.prompter.asked().isEmpty());
    // Moving the focus away is what ends the entry and starts the check.
    program.widget("ComboBox1")->setFocus();
    QCOMPARE(program.env.prompter.texts(), QStringList{"Kalendář je pouze v rozmezí let 1700 a 2200"});
    QCOMPARE(year->value(), 2026);
}

void TestCalendarWindow::monthChooserShowsTheFirst()
{
    Program program({});
    program.open();
    // The chooser counts from 0, so index 2 is March.
    program.widget<QComboBox>("ComboBox1")->setCurrentIndex(2);
    QCOMPARE(program.grid().ShownDate(), QDate(2026, 3, 1));
    QCOMPARE(program.label("Label4"), QString("Je zobrazen březen roku 2026."));
    // The name-day file has no entry for 1 March, so the line is the bare date.
    QCOMPARE(program.label("Label6"), QString("1.3."));
}

void TestCalendarWindow::todayLineReturnsToTodayPassingTheFirstSilently()
{
    // A record lies on each day the date could pass on its way: 22 November when the month changes
    // under the 22nd, and 1 December when the today line leads back. A window for either would
    // show up in the headings.
    Program program(
        {yearly("Prvního", "1.12.2026"), yearly("Dnešní", "22.12.2026"), yearly("Listopadové", "22.11.2026")});
    QStringList headings;
    const auto heading = [&](QWidget *window) { headings.append(windowLabel(window, "Label1")); };
    // Two handlers for the two windows expected, one from the opening and one from the click on
    // the today line.
    const test::ModalSequence sequence({heading, heading});
    program.open();
    QCOMPARE(headings, QStringList{"Výročí dne 22.12.2026"});

    // Another month opens on its 1st, without the windows of the day passed on the way there.
    program.widget<QComboBox>("ComboBox1")->setCurrentIndex(10);
    QCOMPARE(program.grid().ShownDate(), QDate(2026, 11, 1));
    QCOMPARE(headings.size(), 1);
    program.clickLabel("Label5");
    // The windows of the day come from posted events, so they appear here and not inside the
    // click.
    test::drainPostedEvents();
    // The 1st of December, passed on the way, showed nothing.
    QCOMPARE(headings, (QStringList{"Výročí dne 22.12.2026", "Výročí dne 22.12.2026"}));
    QCOMPARE(program.grid().ShownDate(), today);
    QCOMPARE(program.label("Label4"), QString("Je zobrazen prosinec roku 2026."));
    QCOMPARE(program.label("Label6"), QString("22.12. má svátek Šimon"));
    // The name-day lookup must end on today as well, not on the 1st that was passed.
    QCOMPARE(program.windows->mainWindow().nameDays().input(), QString("22.12"));
}

void TestCalendarWindow::dayWithAnniversariesAndTasksShowsAnniversariesFirst()
{
    // Of the four tasks only the dated and the yearly one are shown on the 24th. The daily one
    // gets no window in the calendar, and the Wednesday one does not fall on this Thursday.
    Program program({yearly("Výročí", "24.12.2026")},
                    {{"Jednou", "a", "24.12.2026", "9:00:00", "0"},
                     {"Ročně", "b", "2224", "10:00:00", "1"},
                     {"Denně", "c", "vzdy", "11:00:00", "0"},
                     {"Středa", "d", "2", "12:00:00", "0"}});
    QStringList shown;
    const auto record = [&](QWidget *window) {
        shown.append(window->windowTitle() + u'|' + windowLabel(window, "Label1") + u'|' +
                     windowLabel(window, "Label3"));
    };
    // One handler for the anniversary and two for the tasks; the opening on the 22nd uses none, as
    // no anniversary or dated task lies on that day.
    const test::ModalSequence sequence({record, record, record});
    program.open();
    program.click(3, 4); // Thursday 24th
    test::drainPostedEvents();
    QCOMPARE(
        shown,
        (QStringList{"Výročí 1 z 1|Výročí dne 24.12.2026|Výročí", "Upomínka 1 z 2|Upomínka ze dne 24.12.2026|Ročně",
                     "Upomínka 2 z 2|Upomínka ze dne 24.12.2026|Jednou"}));
    QCOMPARE(program.label("Label6"), QString("24.12. má svátek Adam a Eva, slavíme Štědrý den"));
    // The task colour wins on a day of both.
    QCOMPARE(program.calendar().anniversaryDays()[23], 24);
    // A marked day stands in the slot of its number less one, the 24th at index 23. Both sets keep
    // it, and which colour wins is left to the grid.
    QCOMPARE(program.calendar().taskDays()[23], 24);
}

void TestCalendarWindow::deletingTheSecondOfThreeAnniversaries()
{
    // The days ahead are 7, 1 and 0, which cover the three forms of the text in the window:
    // plural, singular and the day itself only.
    Program program({yearly("Alena", "22.12.2026"), yearly("Bára", "22.12.2026", "1"),
                     yearly("Cyril", "22.12.2026", "0"), yearly("Zdeněk", "5.5.2026")});
    QStringList names;
    QStringList captions;
    QStringList daysAhead;
    const auto look = [&](QWidget *window) {
        names.append(windowLabel(window, "Label3"));
        captions.append(window->windowTitle());
        daysAhead.append(windowLabel(window, "Label6"));
    };
    // The handlers run in the order the windows appear, so only the second window deletes its
    // record.
    const test::ModalSequence sequence({look,
                                        [&](QWidget *window) {
                                            look(window);
                                            pickOption(window, "smazat_vyr");
                                        },
                                        look});
    program.open();
    // The total stays at 3 after the deletion, so the count is the one the pass began with.
    QCOMPARE(captions, (QStringList{"Výročí 1 z 3", "Výročí 2 z 3", "Výročí 3 z 3"}));
    // The pass goes from the last record to the first. Deleting Bára therefore leaves the position
    // of Alena, which is still to come, unchanged.
    QCOMPARE(names, (QStringList{"Cyril", "Bára", "Alena"}));
    QCOMPARE(daysAhead,
             (QStringList{"Zobrazovat jen v aktuální den", "Zobrazovat dopředu 1 den", "Zobrazovat dopředu 7 dnů"}));
    QCOMPARE(program.env.prompter.texts(), QStringList{"Opravdu chcete vymazat aktuální výročí?"});
    QCOMPARE(program.env.prompter.asked().constLast().caption, QString("Smazat aktuální?"));

    const RecordLoad<RVyroci> stored =
        loadAnniversaryFile(program.env.dataFile(".zyv"), program.env.formats, program.env.clock.now());
    QStringList storedNames;
    for (const RVyroci &anniversary : stored.records) {
        storedNames.append(anniversary.name);
    }
    // The file is left sorted by name, and the record of another day is untouched.
    QCOMPARE(storedNames, (QStringList{"Alena", "Cyril", "Zdeněk"}));
    // Two anniversaries remain on the 22nd, so the day keeps its mark.
    QCOMPARE(program.calendar().anniversaryDays()[21], 22);
}

void TestCalendarWindow::okWithoutOptionsWritesNothing()
{
    // Stored out of order: any write would sort them.
    Program program({yearly("Zora", "22.12.2026"), yearly("Adéla", "22.12.2026")});
    // The bytes are compared and not the records, so a rewrite in another order would be seen too.
    const QByteArray before = readBytes(program.env.dataFile(".zyv"));
    const test::ModalSequence sequence(
        {[](QWidget *window) { QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton); },
         [](QWidget *window) { QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton); }});
    program.open();
    QCOMPARE(sequence.titles(), (QStringList{"Výročí 1 z 2", "Výročí 2 z 2"}));
    QCOMPARE(readBytes(program.env.dataFile(".zyv")), before);
}

void TestCalendarWindow::optionsOpenedAndLeftStillRewrite()
{
    Program program({yearly("Zora", "22.12.2026"), yearly("Adéla", "22.12.2026")});
    // Only the first window has a handler; the second one is closed and counted by the sequence
    // itself.
    const test::ModalSequence sequence({[](QWidget *window) {
        QTest::mouseClick(window->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        // The menu is left without a choice, so no record is changed or deleted.
        window->findChild<QMenu *>("PopupMenu1")->close();
    }});
    program.open();
    QCOMPARE(sequence.titles().size(), 2);
    const RecordLoad<RVyroci> stored =
        loadAnniversaryFile(program.env.dataFile(".zyv"), program.env.formats, program.env.clock.now());
    QCOMPARE(stored.records.size(), 2);
    // Adéla was stored second and now stands first, which shows that the file was written again
    // and sorted.
    QCOMPARE(stored.records[0].name, QString("Adéla"));
}

void TestCalendarWindow::returnFromAnInfoWindowIsNoOpening()
{
    Program program({yearly("Dnešní", "22.12.2026")});
    // Without handlers the sequence still closes each window that comes up and keeps its title.
    const test::ModalSequence sequence;
    program.open();
    QCOMPARE(sequence.titles().size(), 1);
    // Coming back from the info window, or from another program, is no new opening.
    QEvent activate(QEvent::WindowActivate);
    // The activation is sent directly as well as asked for below, so the check does not hang on
    // what the platform delivers.
    QCoreApplication::sendEvent(&program.calendar(), &activate);
    program.calendar().activateWindow();
    test::drainPostedEvents();
    QCOMPARE(sequence.titles().size(), 1);

    // Hiding and showing again is a real opening, so the window of the day comes a second time.
    program.calendar().hide();
    program.open();
    QCOMPARE(sequence.titles().size(), 2);
}

void TestCalendarWindow::weekNumberShowsThePlansOfTheWeek()
{
    // December 2026: row 4 holds 21 to 27 December, week 52; the plan reaches into January.
    Program program({}, {}, {{"Zimní", "z", "20.12.2026", "10.1.2027"}, {"Jarní", "j", "1.3.2026", "5.3.2026"}});
    // Stands in for the plan window and opens nothing, so no ModalSequence is needed here.
    RecordingPlanWindow plans;
    // Only the plan window is exchanged; the other two remain the program's own.
    program.calendar().setInfoWindows(
        {program.windows->anniversaryInfoWindow, program.windows->taskInfoWindow, &plans});
    program.open();
    // The plan begins on Sunday 20 December, the last day of week 51, and that one day is enough
    // to mark the week. Week n stands at index n - 1.
    QCOMPARE(program.calendar().planWeeks()[50], 51);
    QCOMPARE(program.calendar().planWeeks()[51], 52);
    QCOMPARE(program.calendar().planWeeks()[52], 53);
    QCOMPARE(program.grid().CellText(7, 4), QString("52"));

    program.click(7, 4);
    // The spring plan does not touch week 52, so it is neither shown nor counted in "1 z 1".
    QCOMPARE(plans.shown, QStringList{"Zimní|Plán 1 z 1|Plán 52. týdne roku 2026"});
    // The line with the date and its name day belongs to a single day and is hidden while a week
    // is selected.
    QVERIFY(!program.widget("Label6")->isVisible());
    // Choosing a week starts no name-day lookup, so the last input is still today's.
    QCOMPARE(program.windows->mainWindow().nameDays().input(), QString("22.12"));
}

void TestCalendarWindow::weekWithoutPlansShowsNothing()
{
    Program program({}, {}, {{"Zimní", "z", "20.12.2026", "10.1.2027"}});
    RecordingPlanWindow plans;
    program.calendar().setInfoWindows(
        {program.windows->anniversaryInfoWindow, program.windows->taskInfoWindow, &plans});
    program.open();
    // Week 50 runs from the 7th to the 13th, before the plan begins.
    program.click(7, 2); // week 50
    QVERIFY(plans.shown.isEmpty());
    // The day line is hidden by the choice of a week as such, even when there is no plan to show.
    QVERIFY(!program.widget("Label6")->isVisible());
    program.click(2, 2); // back on a day
    QVERIFY(program.widget("Label6")->isVisible());
}

// The program's own plan window: a plan deleted in a week's pass leaves the plan file and the plan
// tab at once, and the other plan of the week is still shown.
void TestCalendarWindow::planDeletedFromTheWeekIsWrittenAndShownInItsTab()
{
    // The first two plans both cover the week of 21 to 27 December; the third lies outside it and
    // must survive the deletion.
    Program program({}, {},
                    {{"Zimní", "z", "20.12.2026", "10.1.2027"},
                     {"Adventní", "a", "1.12.2026", "24.12.2026"},
                     {"Jarní", "j", "1.3.2027", "5.3.2027"}});
    program.open();
    QStringList shown;
    // The answer to the question that comes before a plan is deleted.
    program.env.prompter.answer(QMessageBox::Yes);
    // Must exist before the click on the week. The opening above needs none, since plans are shown
    // for a week and not for a day.
    const test::ModalSequence sequence({[&](QWidget *window) {
                                            shown.append(window->windowTitle() + u'|' + windowLabel(window, "Label3"));
                                            pickOption(window, "smazat_plan");
                                        },
                                        [&](QWidget *window) {
                                            shown.append(window->windowTitle() + u'|' + windowLabel(window, "Label3"));
                                            QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"),
                                                              Qt::LeftButton);
                                        }});
    // Both windows come and go inside this click, so the results can be checked right after it
    // without draining events.
    program.click(7, 4); // week 52
    // Highest row first: the file's order, Adventní in row 1 before Zimní in row 0.
    QCOMPARE(shown, (QStringList{"Plán 1 z 2|Adventní", "Plán 2 z 2|Zimní"}));

    const RecordLoad<RPlan> stored =
        loadPlanFile(program.env.dataFile(".zyp"), program.env.formats, program.env.clock.now());
    QStringList names;
    for (const RPlan &plan : stored.records) {
        names.append(plan.name);
    }
    // The remaining plans are written in the order of their names, so the spring plan moves to the
    // front.
    QCOMPARE(names.join(u','), QString("Jarní,Zimní"));
    const auto *planList = program.windows->mainWindow().findChild<RecordList *>("lvPlan");
    // The tab in the main window is checked apart from the file, because a deletion has to reach
    // both.
    QCOMPARE(planList->count(), 2);
    QCOMPARE(planList->name(0), QString("Jarní"));
}

void TestCalendarWindow::colourMenuWritesTheSettingsLines()
{
    Program program({});
    program.open();
    TCalendarByBrenk_update &grid = program.grid();
    const QColor before = grid.CellColor_one();
    program.env.colourPicker.answer(QColor(0xFF, 0x00, 0x00));
    program.widget<QAction>("Barvavro1")->trigger();
    // The chooser is opened on the colour in use, so the user starts from it.
    QCOMPARE(program.env.colourPicker.asked(), QList<QColor>{before});
    QCOMPARE(grid.CellColor_one(), QColor(0xFF, 0x00, 0x00));
    // A colour that has a name is written by that name; others are written as a number, as the
    // next checks show.
    QCOMPARE(program.settingsLine(SettingsLine::calendar_anniversary_colour), QString("clRed"));

    // One answer serves all four items below, as the test chooser keeps giving it.
    program.env.colourPicker.answer(QColor(0x12, 0x34, 0x56));
    const QList<std::pair<const char *, int>> items{
        {"Barvaupomnek1", SettingsLine::calendar_task_colour},
        {"Barvazhlavtdne1", SettingsLine::calendar_week_header_colour},
        {"Barvaneaktivnhotdne1", SettingsLine::calendar_inactive_week_colour},
        {"Barvaaktivnhotdne1", SettingsLine::calendar_active_week_colour}};
    for (const auto &[item, line] : items) {
        program.widget<QAction>(item)->trigger();
        // The number holds blue, green and red in this order: red 12, green 34 and blue 56 become
        // $00563412.
        QCOMPARE(program.settingsLine(line), QString("$00563412"));
    }
    QCOMPARE(grid.CellColor_two(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(grid.CellWeek_top(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(grid.CellWeek_usual(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(grid.CellWeek_color(), QColor(0x12, 0x34, 0x56));

    // The reset has to write all five settings lines and recolour the grid at once, so both are
    // checked for each colour.
    program.widget<QAction>("Obnovitpvodn1")->trigger();
    QCOMPARE(program.settingsLine(SettingsLine::calendar_anniversary_colour), QString("clGreen"));
    QCOMPARE(program.settingsLine(SettingsLine::calendar_task_colour), QString("clYellow"));
    QCOMPARE(program.settingsLine(SettingsLine::calendar_week_header_colour), QString("$00739C72"));
    QCOMPARE(program.settingsLine(SettingsLine::calendar_inactive_week_colour), QString("clMoneyGreen"));
    QCOMPARE(program.settingsLine(SettingsLine::calendar_active_week_colour), QString("clSkyBlue"));
    QCOMPARE(grid.CellColor_one(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(grid.CellColor_two(), QColor(0xFF, 0xFF, 0x00));
    // The same byte order seen from the other side: $00739C72 is red 72, green 9C and blue 73.
    QCOMPARE(grid.CellWeek_top(), QColor(0x72, 0x9C, 0x73));
    QCOMPARE(grid.CellWeek_usual(), QColor(0xC0, 0xDC, 0xC0));
    QCOMPARE(grid.CellWeek_color(), QColor(0xA6, 0xCA, 0xF0));
    QCOMPARE(program.widget<QMenu>("Barvykalende1")->title(), QString("&Barvy kalendáře"));
}

void TestCalendarWindow::colourDialogCancelledChangesNothing()
{
    Program program({});
    program.open();
    const QColor before = program.grid().CellWeek_top();
    // An invalid colour is what a cancelled chooser gives back.
    program.env.colourPicker.answer(QColor());
    program.widget<QAction>("Barvazhlavtdne1")->trigger();
    QCOMPARE(program.grid().CellWeek_top(), before);
    // The line still holds its default, so the cancelled choice was not written either.
    QCOMPARE(program.settingsLine(SettingsLine::calendar_week_header_colour), QString("$00739C72"));
}

void TestCalendarWindow::colourLinesAreTakenAtEachShowing()
{
    Program program({});
    // Changed behind the calendar's back, before its first showing; the grid learns of it only by
    // reading the lines when it is shown.
    program.windows->mainWindow().settings().setPole_lb3(SettingsLine::calendar_active_week_colour,
                                                         QStringLiteral("clRed"));
    program.open();
    QCOMPARE(program.grid().CellWeek_color(), QColor(0xFF, 0x00, 0x00));
    // Lines that were not touched still give their default colours.
    QCOMPARE(program.grid().CellColor_one(), QColor(0x00, 0x80, 0x00));
    QCOMPARE(program.grid().CellWeek_usual(), QColor(0xC0, 0xDC, 0xC0));
}

void TestCalendarWindow::closedCalendarFollowsTheNewDay()
{
    Program program({});
    program.open();
    // Index 4 is May, so the calendar is closed while it shows a month other than today's.
    program.widget<QComboBox>("ComboBox1")->setCurrentIndex(4);
    program.calendar().hide();

    program.env.clock.set(QDateTime(today.addDays(1), QTime(0, 0, 0)));
    // The timer's method is called directly, so the test does not wait for real time to pass.
    program.windows->mainWindow().Timer1Timer();
    // The closed calendar gives up May and goes to the new day, ready for its next opening.
    QCOMPARE(program.grid().ShownDate(), today.addDays(1));
    QCOMPARE(program.label("Label4"), QString("Je zobrazen prosinec roku 2026."));
    QCOMPARE(program.label("Label5"), QString("Dnes je středa 23.12.2026, svátek má Vlasta"));
    // Names on the same day are joined with "a", and the holiday follows after a comma.
    QCOMPARE(program.windows->mainWindow().today().getSvatek_zitra(),
             QString("zítra má svátek Adam a Eva, slavíme Štědrý den"));

    // An open calendar keeps its month.
    program.open();
    program.widget<QComboBox>("ComboBox1")->setCurrentIndex(4);
    program.env.clock.set(QDateTime(today.addDays(2), QTime(0, 0, 0)));
    program.windows->mainWindow().Timer1Timer();
    // Changing to May opened it on the 1st, and the new day leaves it there.
    QCOMPARE(program.grid().ShownDate(), QDate(2026, 5, 1));
    // The today line follows the clock even though the open month does not.
    QCOMPARE(program.label("Label5"), QString("Dnes je čtvrtek 24.12.2026, svátek má Adam a Eva, slavíme Štědrý den"));
}

void TestCalendarWindow::languageLinkChoosesAnotherFile()
{
    Program program({});
    const QString other = program.env.directory.filePath("slovak.zyk");
    // A shorter file than the usual one: a single name for 22.12 and no holiday section.
    test::writeBytes(other, encodeWindows1250(u"Slovenčina\r\n\r\nAdela\r\n22.12\r\n"_qs));
    program.env.filePicker.answer(other);
    program.open();
    program.clickLabel("Label7");
    // The full path is kept, so the choice can be found again through the settings.
    QCOMPARE(program.settingsLine(SettingsLine::name_day_file), other);
    QCOMPARE(program.label("Label10"), QString("Je načten Slovenčina. "));
    // The lines are rebuilt within the click: Adela replaces Šimon both here and in the today
    // line, with no reopening.
    QCOMPARE(program.label("Label6"), QString("22.12. má svátek Adela"));
    QCOMPARE(program.label("Label5"), QString("Dnes je úterý 22.12.2026, svátek má Adela"));
    auto *datePanel = program.windows->mainWindow().findChild<QLabel *>("Label13");
    // The date panel of the main window shows this waiting text until the next timer call fills it
    // from the new file.
    QCOMPARE(datePanel->text(), QString("\nNačítání kalendáře, prosím čekejte."));
    program.windows->mainWindow().Timer1Timer();
    // The new file has no entry for 23.12, so no name follows "zítra".
    QCOMPARE(datePanel->text(), QString("Dnes je úterý 22.12.2026, svátek má Adela, zítra"));
}

QTEST_MAIN(TestCalendarWindow)
#include "test_calendar_window.moc"
