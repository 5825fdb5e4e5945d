/*
 * Tests the window that presents plans one at a time, driven the way the calendar drives it. The
 * pass helper hands the window copies of the program's plans, shows them from the last to the
 * first and lets the test act inside each showing; if the options were used, it has the plans
 * written at the end. The tests then look at three things: what each showing presented, which
 * plans the program still holds and what the data file contains. In the returned list the first
 * entry is therefore the plan of the highest row.
 */
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/plan_info_window.h"
#include "gui/widgets/record_list.h"
#include "support/cut_labels.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QTest>

using namespace denovka;
using test::cutFault;
using test::ModalAnswerer;
using test::ProgramWithRecords;
using test::readBytes;

namespace {

// Three plans that touch week 52 of 2026, in the list's order.
const PlanList weekPlans{{"Advent", "Svíčky", "29.11.2026", "24.12.2026"},
                         {"Dovolená", "Hory", "20.12.2026", "2.1.2027"},
                         {"Svátky", "Doma", "24.12.2026", "26.12.2026"}};

// What one showing of the window presented.
struct Presented
{
    QString caption;
    QStringList labels; // heading, name, text, first day, last day
};

// The calendar's pass over the copies of the plans: each shown from the highest row down, `act`
// run in the window while it shows (it closes unless `act` closed it); afterwards the caller's
// sort, write and refresh when the options were used.
QList<Presented> pass(ProgramWithRecords &program, const std::function<void(Thint_plan &, int row)> &act)
{
    Thint_plan &window = *program.windows->planInfoWindow;
    // The window outlives a pass, so what an earlier one left must go first; otherwise old copies
    // would be shown again and an old mark would cause a write.
    window.clearOptionsMark();
    window.clearCopies();
    const PlanList plans = program.window().records().plans();
    for (int row = 0; row < plans.size(); ++row) {
        // Each copy takes its row along, which is how an edit or a deletion in the window finds
        // the plan in the program's list.
        window.addCopy(plans[row], row);
    }
    QList<Presented> presented;
    // As a pass of the calendar holds the order: the rows of the copies stay valid to the end.
    auto hold = std::make_unique<RecordStore::OrderHold>(program.window().records());
    for (qsizetype position = window.copies().size() - 1; position >= 0; --position) {
        // Has to exist before showCopy, which returns only when the window has closed; the
        // function given here runs during that showing.
        ModalAnswerer answerer([&](QWidget *) {
            QStringList labels;
            // The order is that of Presented::labels and not of the numbers: "Label9" is the first
            // day, "Label8" the last.
            for (const char *name : {"Label1", "Label3", "Label5", "Label9", "Label8"}) {
                labels.append(test::shown(&window, QString::fromLatin1(name)));
            }
            // Recorded before `act` runs, so that closing the window or changing a plan cannot
            // alter what is noted.
            presented.append({window.windowTitle(), labels});
            // The position counts the copies, the row counts the program's plans; `act` is given
            // the row.
            act(window, window.copies().at(window.shownPosition()).row);
        });
        window.showCopy(position, 52, 2026);
    }
    // Released before the write, because the list is sorted then and an edited plan may have to
    // move.
    hold.reset();
    if (window.optionsUsed()) {
        program.window().writers().ulozit_plan(FileWriters::TabAfterWrite::Show);
    }
    return presented;
}

} // namespace

class TestPlanInfoWindow : public QObject
{
    Q_OBJECT

private slots:
    void eachCopyIsPresentedInTurn();
    void longValueIsCutAtItsMark_data();
    void longValueIsCutAtItsMark();
    void deletingTheSecondOfThreeLeavesTheFirstCorrect();
    void deleteAnsweredNoKeepsThePlan();
    void optionsWithoutAChoiceStillMakeTheCallerWrite();
    void editRewritesTheRowOfTheCopy();
};

void TestPlanInfoWindow::eachCopyIsPresentedInTurn()
{
    ProgramWithRecords program({{}, weekPlans});
    const QByteArray file = readBytes(program.env.dataFile(".zyp"));
    const QList<Presented> presented = pass(program, [](Thint_plan &, int) {});
    QCOMPARE(presented.size(), 3);
    // The caption gives the place in the list and not the order of showing, so the first showing
    // is number 3 and the last is number 1.
    QCOMPARE(presented[0].caption, QString("Plán 3 z 3"));
    QCOMPARE(presented[0].labels,
             (QStringList{"Plán 52. týdne roku 2026", "Svátky", "Doma", "24.12.2026", "26.12.2026"}));
    QCOMPARE(presented[2].caption, QString("Plán 1 z 3"));
    QCOMPARE(presented[2].labels[1], QString("Advent"));
    // Looking changes nothing: the caller writes nothing.
    QVERIFY(!program.windows->planInfoWindow->optionsUsed());
    QCOMPARE(readBytes(program.env.dataFile(".zyp")), file);
}

void TestPlanInfoWindow::longValueIsCutAtItsMark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cutValue");
    QTest::addColumn<QString>("cutMark");
    QTest::addColumn<QString>("otherMark");
    // Ninety wide letters outgrow the label, while the other value stays short, so that only one
    // of the two marks may appear.
    const QString longValue(90, u'W');
    QTest::newRow("text") << "Kurz" << longValue << "Label5"
                          << "tecky1c"
                          << "tecky1b";
    QTest::newRow("name") << longValue << "Kurz"
                          << "Label3"
                          << "tecky1b"
                          << "tecky1c";
}

void TestPlanInfoWindow::longValueIsCutAtItsMark()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, cutValue);
    QFETCH(QString, cutMark);
    QFETCH(QString, otherMark);
    // The longer value is the one that gets cut, so one test body serves both rows.
    const QString longValue = name.size() > text.size() ? name : text;
    // The plan runs from Monday to Sunday of week 52, the week named by the pass.
    ProgramWithRecords program({{}, {{name, text, "21.12.2026", "27.12.2026"}}});
    bool cut = false;
    pass(program, [&](Thint_plan &window, int) {
        auto *value = window.findChild<QLabel *>(cutValue);
        const auto *mark = window.findChild<QLabel *>(cutMark);
        // isVisible() holds only while the window shows, so the verdict is formed here and checked
        // after the pass. Besides the cut itself, the mark must end inside the window, and the
        // value and its mark must both offer the full text as a tooltip.
        cut = mark->isVisible() && cutFault(value, mark, longValue).isEmpty() &&
            mark->x() + mark->width() <= window.width() && value->toolTip() == longValue &&
            mark->toolTip() == longValue && !window.findChild<QLabel *>(otherMark)->isVisible();
        // The heading stands in the middle, each value 6 pixels right of its caption.
        const auto *heading = window.findChild<QLabel *>("Label1");
        QCOMPARE(heading->x(), (window.width() - heading->width()) / 2);
        for (const char *valueName : {"Label3", "Label5"}) {
            const auto *shown = window.findChild<QLabel *>(valueName);
            // The caption is found by its place, not by its name: a label on the same line, to the
            // left of the value.
            for (const QLabel *caption : window.findChildren<QLabel *>()) {
                if (caption != shown && caption->y() == shown->y() && caption->x() < shown->x()) {
                    QCOMPARE(shown->x(), caption->x() + caption->width() + 6);
                }
            }
        }
    });
    QVERIFY(cut);
}

void TestPlanInfoWindow::deletingTheSecondOfThreeLeavesTheFirstCorrect()
{
    ProgramWithRecords program({{}, weekPlans});
    program.tick();
    // Both ends count: 12 days in December and 2 in January make 14, and 22 December is the third.
    // By the same count it is day 24 of the 26 of "Advent", 2 in November and 24 in December.
    QCOMPARE(program.label("Label40"), QString("Plán \"Dovolená\" probíhá 3. dnem z 14"));
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    program.widget<RecordList>("lvPlan")->selectRow(1);
    // Checked before the pass, so that finding the action disabled afterwards shows an effect of
    // the deletion.
    QVERIFY(program.action("vymazat3")->isEnabled());
    const QList<Presented> presented = pass(program, [&](Thint_plan &window, int row) {
        // Row 1 is the middle showing: row 2 has been shown by then and row 0 is still to come, so
        // the last showing tells whether the removal upset the remaining copies.
        if (row == 1) {
            window.BitBtn2Click();
            // Queued before trigger(), because the question comes up inside that call.
            program.env.prompter.answer(QMessageBox::Yes);
            window.findChild<QAction *>("smazat_plan")->trigger();
        }
    });
    const Prompt &question = program.env.prompter.asked().last();
    QCOMPARE(question.caption, QString("Smazat aktuální?"));
    QCOMPARE(question.text, QString("Opravdu chcete vymazat aktuální plán?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // One plan is gone, yet there are three showings and the caption still says "z 3": the pass
    // walks the copies made at its start.
    QCOMPARE(presented.size(), 3);
    QCOMPARE(presented[2].labels[1], QString("Advent"));
    QCOMPARE(presented[2].caption, QString("Plán 1 z 3"));
    QCOMPARE(program.window().records().plans().size(), 2);
    QCOMPARE(program.window().records().plans().at(0).name, QString("Advent"));
    QCOMPARE(program.window().records().plans().at(1).name, QString("Svátky"));
    QVERIFY(!program.action("vymazat3")->isEnabled());
    // Only the plain letters of the name are searched for, since the file stores accented ones in
    // a single-byte encoding.
    QVERIFY(!readBytes(program.env.dataFile(".zyp")).contains("Dovolen"));
    // The caller's refresh shows the plan that runs now.
    QCOMPARE(program.label("Label40"), QString("Plán \"Advent\" probíhá 24. dnem z 26"));
}

void TestPlanInfoWindow::deleteAnsweredNoKeepsThePlan()
{
    ProgramWithRecords program({{}, weekPlans});
    pass(program, [&](Thint_plan &window, int row) {
        if (row == 2) {
            window.BitBtn2Click();
            program.env.prompter.answer(QMessageBox::No);
            window.findChild<QAction *>("smazat_plan")->trigger();
            // A No leaves the window open; it closes when this function has returned.
            QVERIFY(window.isVisible());
        }
    });
    QCOMPARE(program.window().records().plans().size(), 3);
}

void TestPlanInfoWindow::optionsWithoutAChoiceStillMakeTheCallerWrite()
{
    ProgramWithRecords program({{}, weekPlans});
    // With the file removed, its presence after the pass proves a write; rewriting unchanged plans
    // would otherwise leave the same bytes.
    QVERIFY(QFile::remove(program.env.dataFile(".zyp")));
    pass(program, [](Thint_plan &window, int row) {
        if (row == 0) {
            // Opens the options and chooses nothing: opening them is enough to set the mark that
            // the pass asks for.
            window.BitBtn2Click();
        }
    });
    QVERIFY(program.windows->planInfoWindow->optionsUsed());
    QVERIFY(readBytes(program.env.dataFile(".zyp")).startsWith("Advent\r\n"));
}

void TestPlanInfoWindow::editRewritesTheRowOfTheCopy()
{
    ProgramWithRecords program({{}, weekPlans});
    QStringList filled;
    pass(program, [&](Thint_plan &window, int row) {
        // Row 0 is the last to be shown, so the showings before it pass untouched.
        if (row != 0) {
            return;
        }
        window.BitBtn2Click();
        // A second answerer within the first: trigger() opens the edit dialog on top of the window
        // and needs someone to answer it before it can return.
        ModalAnswerer editor([&filled](QWidget *dialog) {
            for (const char *name : {"Edit2", "Edit1", "date_start", "date_stop"}) {
                filled.append(test::shown(dialog, QString::fromLatin1(name)));
            }
            // The plan began before today: its question is answered Yes, as the default.
            QVERIFY(test::setValues(dialog, {"Edit2=Zima", "date_stop=25.12.2026"}));
            QVERIFY(test::clickButton(dialog, "OK"));
        });
        window.findChild<QAction *>("uprav_plan")->trigger();
        // Unlike a declined deletion, a completed edit closes the window by itself.
        QVERIFY(!window.isVisible());
    });
    QCOMPARE(filled, (QStringList{"Advent", "Svíčky", "29.11.2026", "24.12.2026"}));
    const PlanList &plans = program.window().records().plans();
    QCOMPARE(plans.size(), 3);
    // The edit was made in row 0, but the sort by name puts "Zima" behind "Dovolená" and "Svátky",
    // into row 2.
    QCOMPARE(plans.at(2).name, QString("Zima"));
    QCOMPARE(plans.at(2).last_day, QString("25.12.2026"));
    // A plan takes four lines, each ended by CR LF; í and č are the single bytes ed and e8. The
    // moved plan is the last in the file too.
    QVERIFY(readBytes(program.env.dataFile(".zyp")).endsWith("Zima\r\nSv\xed\xe8ky\r\n29.11.2026\r\n25.12.2026\r\n"));
}

QTEST_MAIN(TestPlanInfoWindow)
#include "test_plan_info_window.moc"
