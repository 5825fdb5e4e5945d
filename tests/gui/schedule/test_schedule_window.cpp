/*
 * Tests the schedule window, a grid of four days by nine time slots whose cells count the tasks
 * due. Program saves the tasks to a file, starts the application's windows on a fixed clock and
 * gives the schedule a RecordingInfoPass, so that a click or a key on a cell leaves a list of
 * showings where a modal window would otherwise come up. The tests read the grid's texts, colours
 * and accessible table, and compare the program's records with the file on disk. The order is
 * fixed: the file is written before the windows are built, and the grid can be used only after
 * openSchedule().
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/schedule/schedule_grid_view.h"
#include "gui/schedule/schedule_window.h"
#include "gui/tasks/task_info_pass.h"
#include "gui/tasks/task_info_window.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/modal_sequence.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAccessible>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace denovka;
using test::clickButton;
using test::readBytes;

namespace {

// The starting day unless a test gives another. The four columns then run from Friday to Monday
// and so hold both weekend days and two weekdays.
const QDate friday(2024, 3, 15);

// `when` is a date such as "16.3.2024" or a repetition: in the rows below "5" falls on a Saturday,
// "6" on a Sunday, "7" on the weekdays, "8" on the weekend and "vzdy" on every day.
Upominka task(const QString &name, const QString &when, const QString &time = QStringLiteral("10:00:00"))
{
    return Upominka{name, QStringLiteral("text"), when, time, QStringLiteral("1")};
}

// The task info window as the schedule uses it: every showing is recorded with the task it shows,
// and answered by `answer` (options used or not), which may change the tasks as the window does.
class RecordingInfoPass final : public TaskInfoPass
{
public:
    struct Shown
    {
        int row;
        QString name;
        QString heading;
        QString caption;
    };

    // Keeps a reference, so the records must outlive the pass.
    explicit RecordingInfoPass(const RecordStore &records)
        : m_records(records)
    { }

    bool showTaskInfo(int row, const QString &heading, const QString &caption) override
    {
        // Noted before `answer` runs, since that may remove or rename the task in this row.
        shown.append(Shown{row, m_records.tasks().at(row).name, heading, caption});
        // Without an `answer` the options count as unused, so the schedule has nothing to write.
        return answer ? answer(row) : false;
    }

    QStringList names() const
    {
        QStringList result;
        for (const Shown &one : shown) {
            result.append(one.name);
        }
        return result;
    }

    QList<Shown> shown;
    std::function<bool(int row)> answer;

private:
    const RecordStore &m_records;
};

// The program started on `today` with the tasks in its file, the schedule window given the
// recording info pass.
struct Program
{
    test::TestEnvironment env;
    // The order of these members matters: infoPass refers to the records held by windows, and
    // windows is built from the services of env. Destruction runs in reverse, so each of them goes
    // before what it refers to.
    std::unique_ptr<ApplicationWindows> windows;
    std::unique_ptr<RecordingInfoPass> infoPass;

    explicit Program(const TaskList &tasks, const QDate &today = friday)
    {
        // Set before the windows are built, because the schedule takes its first day from this
        // clock.
        env.clock.set(QDateTime(today, QTime(10, 0, 0)));
        QString error;
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        infoPass = std::make_unique<RecordingInfoPass>(window().records());
        schedule().setTaskInfoPass(infoPass.get());
        window().show();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    Trozvrh &schedule() const { return *windows->scheduleWindow; }
    // Looked up on each call and not stored, so a Program made before the window's first showing
    // still finds the grid afterwards.
    ScheduleGridView *grid() const { return schedule().findChild<ScheduleGridView *>(QStringLiteral("Stringgrid1")); }
    QDateEdit *picker() const { return schedule().findChild<QDateEdit *>(QStringLiteral("DateTimePicker1")); }
    // Shown without its own event loop, so that the test drives it.
    void openSchedule() const
    {
        schedule().show();
        QVERIFY(QTest::qWaitForWindowExposed(&schedule()));
    }
    // Takes the column first, the other way round from cellAt of the accessible table, which takes
    // the row first.
    QString cell(int column, int row) const { return grid()->schedule().cellText(column, row); }
    // Every data cell that shows a count, as "column,row=count".
    QStringList counts() const
    {
        QStringList result;
        // Columns 1 to 4 are the days and rows 2 to 10 the slots; column 0 holds the slot labels,
        // rows 0 and 1 the date and the weekday. The result therefore runs day by day, and within
        // a day from the early slots to the late ones.
        for (int column = 1; column <= 4; ++column) {
            for (int row = 2; row <= 10; ++row) {
                if (!cell(column, row).isEmpty()) {
                    result.append(QStringLiteral("%1,%2=%3").arg(column).arg(row).arg(cell(column, row)));
                }
            }
        }
        return result;
    }
    void click(int column, int row) const
    {
        QTest::mouseClick(grid(), Qt::LeftButton, {}, grid()->cellRect(column, row).center());
    }
    // The colour painted in a cell, away from its text.
    QColor colourOf(int column, int row) const
    {
        // Two pixels in from the corner, to stay off the cell's edge as well.
        return grid()->grab().toImage().pixelColor(grid()->cellRect(column, row).topLeft() + QPoint(2, 2));
    }
    QStringList namesOnDisk() const
    {
        // Reads the file anew and ignores the program's records, so that a write still to come can
        // be told from one already made.
        return names(loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now()).records);
    }
    static QStringList names(const TaskList &tasks)
    {
        QStringList result;
        for (const Upominka &one : tasks) {
            result.append(one.name);
        }
        return result;
    }
    int rowOf(const QString &name) const
    {
        // The first match counts, and -1 means that no task has the name, so names in a test
        // should be unique.
        const TaskList &tasks = window().records().tasks();
        for (int row = 0; row < tasks.size(); ++row) {
            if (tasks.at(row).name == name) {
                return row;
            }
        }
        return -1;
    }
};

} // namespace

class TestScheduleWindow : public QObject
{
    Q_OBJECT

private slots:
    void countsTasksByDayAndSlot_data();
    void countsTasksByDayAndSlot();
    void headersAndColours();
    void navigationMovesTheStartDay();
    void clickShowsTheCellsTasksLastFirst();
    void usedOptionsSortWriteAndRebuild();
    void unusedOptionsWriteNothing();
    void menuOpensTheWindowModalAndCentred();
    void cellShowsItsTasksInTheTaskInfoWindow();
    void keysWalkTheDataCellsAndEnterShowsTheirTasks();
    void screenReaderReadsTheGridAsATable();
};

void TestScheduleWindow::countsTasksByDayAndSlot_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<TaskList>("tasks");
    QTest::addColumn<QStringList>("counts");

    // 7:30 belongs to row 3 and 12:00 to row 5. Columns 2 and 3 are Saturday and Sunday, columns 1
    // and 4 Friday and Monday.
    QTest::newRow("weekend and weekdays from a Friday")
        << friday << TaskList{task("weekend", "8", "7:30:00"), task("weekdays", "7", "12:00:00")}
        << QStringList{"1,5=1", "2,3=1", "3,3=1", "4,5=1"};
    // The columns are 30.1., 31.1., 1.2. and 2.2.: "41" falls on the 31st in column 2, "11" on the
    // 1st in column 3. The time defaults to 10:00, which is row 4.
    QTest::newRow("monthly across the end of January")
        << QDate(2023, 1, 30) << TaskList{task("first", "11"), task("last", "41")} << QStringList{"2,4=1", "3,4=1"};
    // Column 2 is already 1 January 2024, so the yearly task must be matched against the new
    // year's day and month.
    QTest::newRow("1 January from 31 December")
        << QDate(2023, 12, 31) << TaskList{task("new year", "1101")} << QStringList{"2,4=1"};
    // 21:00 opens the last slot, row 10, while 20:59 still belongs to row 9 and 6:59 to the first
    // slot, row 2. Each task has a day of its own, so a wrong slot cannot hide behind another
    // count.
    QTest::newRow("slots at their edges")
        << friday
        << TaskList{task("late", "15.3.2024", "21:00:00"), task("evening", "16.3.2024", "20:59:00"),
                    task("early", "17.3.2024", "6:59:00")}
        << QStringList{"1,10=1", "2,9=1", "3,2=1"};
    // 9:15 and 10:59 lie in one slot and "5" falls on Saturday 16.3., so a dated and a repeated
    // task add up in the same cell.
    QTest::newRow("two tasks in one cell")
        << friday << TaskList{task("a", "16.3.2024", "9:15:00"), task("b", "5", "10:59:00")} << QStringList{"2,4=2"};
    // The last column is 18.3.2024, so a task on the 20th is outside the grid.
    QTest::newRow("five days ahead") << friday << TaskList{task("later", "20.3.2024")} << QStringList{};
    // "zitra" is neither a date nor a repetition that the schedule knows: it counts nowhere and
    // leaves the daily task's counts alone.
    QTest::newRow("every day, and a damaged value")
        << friday << TaskList{task("daily", "vzdy", "23:00:00"), task("damaged", "zitra")}
        << QStringList{"1,10=1", "2,10=1", "3,10=1", "4,10=1"};
}

void TestScheduleWindow::countsTasksByDayAndSlot()
{
    QFETCH(QDate, today);
    QFETCH(TaskList, tasks);
    QFETCH(QStringList, counts);

    Program program(tasks, today);
    // Its controls are made when it is first shown, not at start.
    QVERIFY(!program.grid());
    program.openSchedule();
    QCOMPARE(program.schedule().startDay(), today);
    QCOMPARE(program.counts(), counts);
}

void TestScheduleWindow::headersAndColours()
{
    Program program({task("weekend", "8", "7:30:00")});
    // The settings accept a colour name as well as a number. The number has blue in its highest
    // colour byte, so $00FF0000 is the pure blue expected below for today's header.
    program.window().settings().setPole_lb3(SettingsLine::calendar_task_colour, QStringLiteral("clLime"));
    program.window().settings().setPole_lb3(SettingsLine::calendar_week_header_colour, QStringLiteral("$00FF0000"));
    program.openSchedule();

    const QStringList dates{"15.3.2024", "16.3.2024", "17.3.2024", "18.3.2024"};
    const QStringList weekdays{"pátek", "sobota", "neděle", "pondělí"};
    for (int column = 1; column <= 4; ++column) {
        QCOMPARE(program.cell(column, 0), dates.at(column - 1));
        QCOMPARE(program.cell(column, 1), weekdays.at(column - 1));
    }
    QCOMPARE(program.cell(0, 2), "0:00 - 6:59");
    QCOMPARE(program.cell(0, 10), "21:00 - 23:59");

    const QColor grey(212, 208, 200);
    const QColor todayHeader(0, 0, 255);
    const QColor counted(0, 255, 0);
    QCOMPARE(program.colourOf(0, 0), grey);
    QCOMPARE(program.colourOf(0, 5), grey);
    QCOMPARE(program.colourOf(1, 0), todayHeader);
    QCOMPARE(program.colourOf(1, 1), todayHeader);
    QCOMPARE(program.colourOf(2, 0), grey);
    // The weekend task at 7:30 fills row 3 of columns 2 and 3. The cells beside and below, (1,3)
    // and (2,4), have no task and must stay white.
    QCOMPARE(program.colourOf(2, 3), counted);
    QCOMPARE(program.colourOf(3, 3), counted);
    QCOMPARE(program.colourOf(1, 3), QColor(Qt::white));
    QCOMPARE(program.colourOf(2, 4), QColor(Qt::white));

    // A count's text is drawn in its cell: dark pixels about the cell's middle.
    const QImage image = program.grid()->grab().toImage();
    const QRect cell = program.grid()->cellRect(2, 3);
    int dark = 0;
    for (int x = cell.center().x() - 6; x <= cell.center().x() + 6; ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            // Adds 1 for each dark pixel. The green behind the text has a lightness of about 127,
            // so the background alone cannot reach the limit of 100.
            dark += image.pixelColor(x, y).lightness() < 100;
        }
    }
    QVERIFY(dark > 0);

    // Tomorrow first: today is no longer shown.
    QVERIFY(clickButton(&program.schedule(), "Další >>"));
    // Column 1 is now Saturday 16.3.: today's colour belongs to the day and not to the first
    // column.
    QCOMPARE(program.colourOf(1, 0), grey);
}

void TestScheduleWindow::navigationMovesTheStartDay()
{
    Program program({task("thursday", "14.3.2024"), task("tuesday", "19.3.2024")});
    program.openSchedule();
    // Thursday is the day before the first column and Tuesday the day after the last, so one step
    // either way is enough to bring a task in.
    QCOMPARE(program.counts(), QStringList{});

    QVERIFY(clickButton(&program.schedule(), "<< Předchozí"));
    QCOMPARE(program.schedule().startDay(), friday.addDays(-1));
    QCOMPARE(program.picker()->date(), friday.addDays(-1));
    QCOMPARE(program.cell(1, 0), "14.3.2024");
    QCOMPARE(program.counts(), QStringList{"1,4=1"});

    QVERIFY(clickButton(&program.schedule(), "Další >>"));
    // Two steps on from Thursday 14.3. make Saturday 16.3. the first day, and Tuesday 19.3. the
    // fourth column.
    QVERIFY(clickButton(&program.schedule(), "Další >>"));
    QCOMPARE(program.schedule().startDay(), friday.addDays(1));
    QCOMPARE(program.picker()->date(), friday.addDays(1));
    QCOMPARE(program.counts(), QStringList{"4,4=1"});

    // The picker works in both directions: it follows the buttons above, and setting it moves the
    // start day.
    program.picker()->setDate(QDate(2024, 3, 19));
    QCOMPARE(program.schedule().startDay(), QDate(2024, 3, 19));
    QCOMPARE(program.counts(), QStringList{"1,4=1"});

    // The start day stays for the next opening, which shows the tasks as they are then.
    program.schedule().hide();
    // Added to the records while the window is hidden. Counted from the 19th, the 20th is column 2
    // and 7:30 is row 3, so the new count appears only if the grid is rebuilt on showing.
    program.window().records().appendTask(task("added", "20.3.2024", "7:30:00"));
    program.openSchedule();
    QCOMPARE(program.schedule().startDay(), QDate(2024, 3, 19));
    QCOMPARE(program.picker()->date(), QDate(2024, 3, 19));
    QCOMPARE(program.counts(), (QStringList{"1,4=1", "2,3=1"}));
}

void TestScheduleWindow::clickShowsTheCellsTasksLastFirst()
{
    // Only "a" and "d" share the cell of 17.3. in row 4: "6" falls on that Sunday and 10:59 is
    // still inside the slot. "b" is in a later slot and "c" on the day before.
    Program program({task("a", "17.3.2024", "9:15:00"), task("b", "17.3.2024", "11:15:00"),
                     task("c", "16.3.2024", "9:15:00"), task("d", "6", "10:59:00")});
    program.openSchedule();
    QCOMPARE(program.cell(3, 4), "2");

    program.click(3, 4);
    RecordingInfoPass &pass = *program.infoPass;
    // The showings go from the highest row down, while the captions count upwards in the order
    // shown: "d" is 1 of 2 although it stands lower in the list.
    QCOMPARE(pass.names(), (QStringList{"d", "a"}));
    // The row handed over is the one in the program's list, not the place within the cell.
    QCOMPARE(pass.shown.at(0).row, program.rowOf("d"));
    QCOMPARE(pass.shown.at(1).row, program.rowOf("a"));
    QCOMPARE(pass.shown.at(0).heading, "Upomínka ze dne 17.3.2024");
    QCOMPARE(pass.shown.at(1).heading, "Upomínka ze dne 17.3.2024");
    QCOMPARE(pass.shown.at(0).caption, "Upomínka 1 z 2");
    QCOMPARE(pass.shown.at(1).caption, "Upomínka 2 z 2");

    // Empty cells and headers show nothing.
    pass.shown.clear();
    program.click(1, 4);
    program.click(3, 0);
    program.click(0, 4);
    QCOMPARE(pass.names(), QStringList{});
    program.click(2, 4);
    QCOMPARE(pass.names(), QStringList{"c"});
}

void TestScheduleWindow::usedOptionsSortWriteAndRebuild()
{
    Program program({task("a", "17.3.2024", "9:15:00"), task("b", "17.3.2024", "9:30:00"),
                     task("c", "17.3.2024", "9:45:00"), task("m", "vzdy", "12:00:00")});
    program.openSchedule();
    QCOMPARE(program.cell(3, 4), "3");
    // Another page is brought to the front so that the switch to the task page after the write can
    // be seen.
    program.window().showTab(TForm1::AnniversaryPage);

    // As the info window does: "c" deleted, "a" renamed so that the list is out of order; only the
    // deletion reports the options used, and the rewrite waits for the end of the pass.
    RecordingInfoPass &pass = *program.infoPass;
    RecordStore &records = program.window().records();
    QList<QStringList> onDiskDuringPass;
    pass.answer = [&](int row) {
        // Read at each showing, so the last entry is the file as it stands when "c" is already
        // gone from the records.
        onDiskDuringPass.append(program.namesOnDisk());
        const QString name = records.tasks().at(row).name;
        if (name == u"c") {
            // "c" has the highest row of the cell and is shown first; removing it leaves the rows
            // of "a" and "b" as they were.
            records.removeTask(row);
            return true;
        }
        if (name == u"a") {
            // Answered with false all the same: one true among the showings is enough for the sort
            // and write at the end, and these take in the new name too.
            records.changeTask(row, [](Upominka &changed) { changed.name = QStringLiteral("z"); });
        }
        return false;
    };
    program.click(3, 4);
    QCOMPARE(pass.names(), (QStringList{"c", "b", "a"}));
    QCOMPARE(onDiskDuringPass.last(), (QStringList{"a", "b", "c", "m"}));

    // "a" has become "z" and moved behind "m", which shows that the list was sorted by name after
    // the pass.
    QCOMPARE(Program::names(records.tasks()), (QStringList{"b", "m", "z"}));
    QCOMPARE(program.namesOnDisk(), (QStringList{"b", "m", "z"}));
    QCOMPARE(program.window().findChild<QTabWidget *>("PageControl1")->currentIndex(), int(TForm1::TaskPage));
    // Three tasks less the deleted one; the renamed task still counts in this cell.
    QCOMPARE(program.cell(3, 4), "2");

    // The rebuilt grid leads to the rows of the sorted list.
    pass.shown.clear();
    pass.answer = {};
    program.click(3, 4);
    // "z" now stands in row 2 and "b" in row 0, so "z" comes first.
    QCOMPARE(pass.names(), (QStringList{"z", "b"}));
}

void TestScheduleWindow::unusedOptionsWriteNothing()
{
    Program program({task("a", "17.3.2024", "9:15:00"), task("b", "17.3.2024", "9:30:00")});
    program.openSchedule();
    const QByteArray marker("written by the test\r\n");
    // Text that saving these tasks would not produce: if it is still in the file after the click,
    // nothing was written. The saved tasks themselves would not reveal a rewrite with the same
    // content.
    QVERIFY(test::writeBytes(program.env.dataFile(".zyu"), marker));
    program.click(3, 4);
    // Makes sure that the pass took place, so that the untouched file means something.
    QCOMPARE(program.infoPass->shown.size(), 2);
    QCOMPARE(readBytes(program.env.dataFile(".zyu")), marker);
}

void TestScheduleWindow::menuOpensTheWindowModalAndCentred()
{
    Program program({task("a", "vzdy")});
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    // Far enough from the screen's edges for the window to be centred on it.
    program.window().move(80, 250);
    // The three results start at failing values, so a window that never came up cannot pass.
    QPoint offset(1000, 1000);
    bool modal = false;
    QString count;
    // trigger() returns only when the window has closed, so the window is measured in here and the
    // results are checked afterwards.
    const test::ModalAnswerer answerer([&](QWidget *window) {
        modal = window == &program.schedule() && window->isModal();
        offset = window->frameGeometry().center() - program.window().frameGeometry().center();
        count = program.cell(1, 4);
        // Enter closes it, as the Cancel button does.
        QTest::keyClick(window, Qt::Key_Return);
    });
    program.window().menu().rozvrh_show->trigger();
    QVERIFY(modal);
    // The limit holds for the horizontal and the vertical offset added together.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(count, "1");
    QVERIFY(!program.schedule().isVisible());
}

// The program's own task info window, as the menu gives it to the schedule: each task of the cell
// from the last row down, and a deletion through its options written once the pass ends.
void TestScheduleWindow::cellShowsItsTasksInTheTaskInfoWindow()
{
    Program program({task("a", "17.3.2024", "9:15:00"), task("b", "17.3.2024", "9:30:00")});
    // Takes the place of the recording pass set by Program, so real windows come up and have to be
    // answered.
    program.schedule().setTaskInfoPass(program.windows->taskInfoWindow);
    program.openSchedule();
    QStringList shown;
    // Queued before the click, because the question about the deletion comes up inside it.
    program.env.prompter.answer(QMessageBox::Yes);
    // One function for each showing, in order: the first deletes "b" through the options, the
    // second closes the window on "a".
    const test::ModalSequence sequence(
        {[&](QWidget *window) {
             shown.append(window->windowTitle() + u'|' + window->findChild<QLabel *>("Label3")->text());
             QTest::mouseClick(window->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
             window->findChild<QAction *>("Smazatupomnku1")->trigger();
         },
         [&](QWidget *window) {
             shown.append(window->windowTitle() + u'|' + window->findChild<QLabel *>("Label3")->text());
             QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
         }});
    program.click(3, 4);
    // The total stays 2 after "b" is deleted, so the captions go by the tasks that the cell held
    // at the start.
    QCOMPARE(shown, (QStringList{"Upomínka 1 z 2|b", "Upomínka 2 z 2|a"}));
    QCOMPARE(program.namesOnDisk(), QStringList{"a"});
    QCOMPARE(program.cell(3, 4), "1");
}

void TestScheduleWindow::keysWalkTheDataCellsAndEnterShowsTheirTasks()
{
    Program program({task("a", "17.3.2024", "9:15:00"), task("b", "16.3.2024", "9:15:00")});
    program.openSchedule();
    ScheduleGridView *grid = program.grid();
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    // Pictures with and without the focus are compared, so the test does not depend on how the
    // focus is drawn.
    const QImage unfocused = [&] {
        grid->clearFocus();
        return grid->grab().toImage();
    }();
    grid->setFocus();
    QVERIFY2(grid->grab().toImage() != unfocused, "the current cell shows the focus");

    // Before any key is pressed, the current cell is the first slot of the first day.
    QCOMPARE(grid->currentCell(), (ScheduleCell{1, 2}));
    // Headers and slot labels are never current.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentCell(), (ScheduleCell{1, 2}));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    // Two steps right and two down from column 1, row 2 lead to column 3, row 4, the cell of "a".
    QCOMPARE(grid->currentCell(), (ScheduleCell{3, 4}));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(program.infoPass->names(), QStringList{"a"});
    QTest::keyClick(grid, Qt::Key_Left);
    // Space works as Enter does. One step to the left is Saturday 16.3. with "b".
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(program.infoPass->names(), (QStringList{"a", "b"}));
    QVERIFY2(program.schedule().isVisible(), "Enter on the grid does not close the window");

    // A click moves the current cell too; the right edge and the last row stop the keys.
    program.click(4, 10);
    // No task lies in this cell: a click makes it current even when there is nothing to show.
    QCOMPARE(grid->currentCell(), (ScheduleCell{4, 10}));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentCell(), (ScheduleCell{4, 10}));
}

void TestScheduleWindow::screenReaderReadsTheGridAsATable()
{
    Program program(
        {task("a", "16.3.2024", "9:15:00"), task("b", "16.3.2024", "9:30:00"), task("c", "15.3.2024", "12:00:00")});
    program.openSchedule();
    ScheduleGridView *grid = program.grid();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), "Rozvrh úkolů");
    QAccessibleTableInterface *cells = table->tableInterface();
    // Two header rows and nine slots make 11 rows, the slot labels and four days 5 columns. The
    // headers are children as well, hence 11 * 5 = 55.
    QCOMPARE(cells->rowCount(), 11);
    QCOMPARE(cells->columnCount(), 5);
    QCOMPARE(table->childCount(), 55);

    // The row comes first here, so (0, 1) is the date above the first day. Both of today's headers
    // add "dnes", which the eye learns from the colour; the other headers read as the grid shows
    // them.
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), "15.3.2024, dnes");
    QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), "pátek, dnes");
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), program.cell(2, 0));
    QCOMPARE(cells->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
    QCOMPARE(cells->cellAt(4, 0)->role(), QAccessible::RowHeader);
    QCOMPARE(cells->cellAt(4, 0)->text(QAccessible::Name), program.cell(0, 4));
    QAccessibleInterface *two = cells->cellAt(4, 2);
    QCOMPARE(two->role(), QAccessible::Cell);
    // The noun follows the number, and an empty cell says that it has no tasks, though the grid
    // shows no text there.
    QCOMPARE(two->text(QAccessible::Name), "2 upomínky");
    QCOMPARE(cells->cellAt(5, 1)->text(QAccessible::Name), "1 upomínka");
    QCOMPARE(cells->cellAt(4, 1)->text(QAccessible::Name), "bez upomínek");
    // Children are numbered row by row: row 4 times 5 columns plus column 2 gives 22. child() and
    // indexOfChild() must agree on this, and child() must return the same interface as cellAt().
    QCOMPARE(table->child(4 * 5 + 2), two);
    QCOMPARE(table->indexOfChild(two), 4 * 5 + 2);
    QAccessibleTableCellInterface *twoCell = two->tableCellInterface();
    // A cell has one row header, its slot label, and two column headers, the date and the weekday.
    QCOMPARE(twoCell->rowHeaderCells(), QList<QAccessibleInterface *>{cells->cellAt(4, 0)});
    QCOMPARE(twoCell->columnHeaderCells(), (QList<QAccessibleInterface *>{cells->cellAt(0, 2), cells->cellAt(1, 2)}));
    // The reader works in screen coordinates, so the grid's own rectangle is mapped before the
    // comparison; childAt() must then find the cell again from that point.
    QCOMPARE(two->rect().center(), grid->mapToGlobal(grid->cellRect(2, 4).center()));
    QCOMPARE(table->childAt(two->rect().center().x(), two->rect().center().y()), two);

    // The selection is the current cell; the reader's "press" on a cell shows its tasks.
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface *>{cells->cellAt(2, 1)});
    // The focused state below needs the focus on the grid. From column 1, row 2 the keys then lead
    // two down and one right to the cell `two`.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface *>{two});
    QVERIFY(two->state().selected);
    QVERIFY(two->state().focused);
    QCOMPARE(table->focusChild(), two);
    // The cell that was current before must have given up its selection.
    QVERIFY(!cells->cellAt(2, 1)->state().selected);
    // The press takes the same way as a click or Enter, so the tasks again come from the highest
    // row down.
    two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(program.infoPass->names(), (QStringList{"b", "a"}));
}

QTEST_MAIN(TestScheduleWindow)
#include "test_schedule_window.moc"
