/*
 * Checks which plans run on a given day, how their progress is counted and ordered, and what the
 * panel shows while the user steps through them. Records are built from real dates but hold them
 * as Czech text, so the code under test has to parse them again with the same formats.
 * progressList picks and sorts the running plans, and its result feeds PlanPanel, whose view is
 * read anew after a step. The days are fixed, which keeps the expected counts independent of the
 * clock.
 */
#include "core/plans/plan_dates.h"
#include "core/plans/plan_panel.h"
#include "core/plans/progress_texts.h"

#include <QTest>

using namespace denovka;

namespace {

// The text is derived from the name, and progressViews() relies on that when it expects "Text
// Dovolená".
RPlan plan(const QString &name, const QDate &first, const QDate &last)
{
    const SystemFormats czech = SystemFormats::czech();
    return RPlan{name, QStringLiteral("Text ") + name, formatDate(first, czech), formatDate(last, czech)};
}

// Name, day and length go into one line per plan, so a single list comparison covers the choice of
// plans, their order and their counts.
QStringList titles(const RunningPlans &running)
{
    QStringList result;
    for (const RunningPlan &entry : running) {
        result.append(progressTitle(entry.record.name, entry.day, entry.length));
    }
    return result;
}

} // namespace

class TestPlanProgress : public QObject
{
    Q_OBJECT

private slots:
    void running_data();
    void running();
    void shorterPlansFirst();
    void progressViews();
    void nothingRunning_data();
    void nothingRunning();
};

void TestPlanProgress::running_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("title"); // empty: not running

    const QDate today(2024, 3, 3);
    QTest::newRow("today to today") << today << today << "Plán \"P\" probíhá 1. dnem z 1";
    QTest::newRow("1 to 14 March on the 3rd")
        << QDate(2024, 3, 1) << QDate(2024, 3, 14) << "Plán \"P\" probíhá 3. dnem z 14";
    // Both ends count: 20 to 29 February 2024 are 10 days, and 3 March makes it day 13 of 13.
    QTest::newRow("its last day") << QDate(2024, 2, 20) << today << "Plán \"P\" probíhá 13. dnem z 13";
    QTest::newRow("across 29 February") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << "";
    QTest::newRow("ended yesterday") << QDate(2024, 2, 20) << QDate(2024, 3, 2) << "";
    QTest::newRow("starts tomorrow") << QDate(2024, 3, 4) << QDate(2024, 3, 30) << "";
    // The length is 1 day of 2023, 366 of 2024 and 1 of 2025, 368 in all. 3 March is day 1 + 31 +
    // 29 + 3 = 64.
    QTest::newRow("over the year") << QDate(2023, 12, 31) << QDate(2025, 1, 1) << "Plán \"P\" probíhá 64. dnem z 368";
}

void TestPlanProgress::running()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, title);

    const QDate today(2024, 3, 3);
    const RPlan record = plan(QStringLiteral("P"), first, last);
    // An empty title stands for a plan that is not running; isRunning and progressList must agree
    // on that.
    QCOMPARE(isRunning(record, SystemFormats::czech(), today), !title.isEmpty());
    const RunningPlans running = progressList({record}, SystemFormats::czech(), today);
    QCOMPARE(titles(running), title.isEmpty() ? QStringList() : QStringList{title});
}

void TestPlanProgress::shorterPlansFirst()
{
    const QDate today(2024, 3, 10);
    // In name order, as the plan list is kept.
    const PlanList list{
        plan(QStringLiteral("Alfa"), QDate(2024, 3, 1), QDate(2024, 3, 30)),
        plan(QStringLiteral("Beta"), QDate(2024, 3, 8), QDate(2024, 3, 12)),
        plan(QStringLiteral("Gama"), QDate(2024, 1, 1), QDate(2024, 1, 5)),
        plan(QStringLiteral("Delta"), QDate(2024, 3, 10), QDate(2024, 3, 14)),
        plan(QStringLiteral("Epsilon"), QDate(2024, 2, 1), QDate(2024, 3, 10)),
    };
    // Gama ended in January and drops out. Beta and Delta both last 5 days and keep their list
    // order, then come Alfa with 30 and Epsilon with 39.
    const RunningPlans running = progressList(list, SystemFormats::czech(), today);
    QCOMPARE(titles(running),
             QStringList({"Plán \"Beta\" probíhá 3. dnem z 5", "Plán \"Delta\" probíhá 1. dnem z 5",
                          "Plán \"Alfa\" probíhá 10. dnem z 30", "Plán \"Epsilon\" probíhá 39. dnem z 39"}));
    // The row is the index in the full list, not among the running plans: Epsilon is fourth here
    // but has row 4, because Gama still counts.
    QCOMPARE(running[0].row, 1);
    QCOMPARE(running[3].row, 4);
    // Here Alfa leads as the first running plan of the list, although Beta is shorter.
    QCOMPARE(titles(nacist_lv_plan(list, SystemFormats::czech(), today)).first(),
             QStringLiteral("Plán \"Alfa\" probíhá 10. dnem z 30"));
}

void TestPlanProgress::progressViews()
{
    const QDate today(2024, 3, 3);
    const PlanList list{plan(QStringLiteral("Dovolená"), QDate(2024, 3, 1), QDate(2024, 3, 14))};
    PlanPanel panel(progressList(list, SystemFormats::czech(), today), true);

    PanelView view = panel.view();
    QCOMPARE(view.caption, QString());
    QCOMPARE(view.hint, QStringLiteral("Je zobrazen plán číslo 1 z 1"));
    QCOMPARE(view.titleLine, QStringLiteral("Plán \"Dovolená\" probíhá 3. dnem z 14"));
    QCOMPARE(view.textLine, QStringLiteral("Text záznamu: Text Dovolená"));
    QVERIFY(!view.previousEnabled);
    // One plan is shown, yet there is a step forward: the page after the last plan, which carries
    // the link to the anniversaries.
    QVERIFY(view.nextEnabled);
    QVERIFY(panel.AnniversaryLinkArmed());

    panel.next();
    view = panel.view();
    QVERIFY(view.linkVisible);
    QVERIFY(!view.linesVisible);
    QCOMPARE(view.hint, QString());
    QVERIFY(panel.PlanEndShown());

    panel.previous();
    view = panel.view();
    QCOMPARE(view.titleLine, QStringLiteral("Plán \"Dovolená\" probíhá 3. dnem z 14"));
    QCOMPARE(panel.PlanPosition(), 1);
    QVERIFY(!panel.PlanEndShown());
}

void TestPlanProgress::nothingRunning_data()
{
    QTest::addColumn<bool>("anniversariesCurrent");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no anniversary current") << false << "Žádný plán není aktuální";
    QTest::newRow("an anniversary current") << true << "";
}

void TestPlanProgress::nothingRunning()
{
    QFETCH(bool, anniversariesCurrent);
    QFETCH(QString, caption);

    // The single plan ended on 2 January, so the panel gets an empty list and shows either the
    // caption or the link, depending on the flag.
    const PlanList list{plan(QStringLiteral("Minulý"), QDate(2024, 1, 1), QDate(2024, 1, 2))};
    const PlanPanel panel(progressList(list, SystemFormats::czech(), QDate(2024, 3, 3)), anniversariesCurrent);
    const PanelView view = panel.view();
    QCOMPARE(view.caption, caption);
    QCOMPARE(view.linkVisible, anniversariesCurrent);
    QCOMPARE(view.hint, QString());
    QVERIFY(!view.previousEnabled);
    QVERIFY(!view.nextEnabled);
    QCOMPARE(anniversaryLinkText(), QStringLiteral("Přepnout do panelu výročí pro zobrazení aktuálních záznamů"));
}

QTEST_GUILESS_MAIN(TestPlanProgress)
#include "test_plan_progress.moc"
