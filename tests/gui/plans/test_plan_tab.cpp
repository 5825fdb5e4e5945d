/*
 * Checks that selecting a plan in the list fills the detail labels of the plan page, and that the
 * values stand in line with their captions.
 */
#include "support/detail_captions.h"
#include "support/program_with_records.h"

#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;

namespace {

// Today is 22 December 2026: the holiday runs.
const RPlan holiday{"Dovolená", "Hory", "20.12.2026", "2.1.2027"};

} // namespace

class TestPlanTab : public QObject
{
    Q_OBJECT

private slots:
    void detailsShowTheSelectedPlan();
};

void TestPlanTab::detailsShowTheSelectedPlan()
{
    ProgramWithRecords program({{}, {holiday}});
    program.select(TForm1::PlanPage, "lvPlan", 0);
    QCOMPARE(program.label("plan_nazev"), QString("Dovolená"));
    QCOMPARE(program.label("plan_text"), QString("Hory"));
    // The stored "20.12.2026" is shown with its month spelled out, and so is the last day.
    QCOMPARE(program.label("plan_prvni"), QString("20.prosinec 2026"));
    QCOMPARE(program.label("plan_posledni"), QString("2.leden 2027"));
    QVERIFY(!program.visible("tecky3"));
    // Each value shows 6 pixels right of its caption.
    const QString fault = test::captionFault(program.widget("groupbox3"), {"plan_text", "plan_prvni", "plan_posledni"});
    // An empty string means that no label is misplaced; any other text becomes the failure
    // message.
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestPlanTab)
#include "test_plan_tab.moc"
