/*
 * Pins down the rules behind the plan dialogs with fixed dates and expected Czech texts, so
 * neither a window nor the system clock is needed. A filled form is checked against a given day
 * and turned into a stored record whose dates are text; such a record is read back into a form or
 * into display details. SystemFormats decides how that text is laid out, so reading needs the
 * formats the text was written with. The test functions share no state and can run in any order.
 */
#include "core/plans/plan_details.h"
#include "core/plans/plan_form.h"

#include <QTest>

using namespace denovka;

class TestPlanForm : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void storedRecord();
    void formOfStoredPlan();
    void details();
    void infoTexts();
};

void TestPlanForm::checks_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("questions");

    const QString started = QStringLiteral("Start zadaného záznamu již v minulosti proběhl. Chcete pokračovat?");
    const QString ended = QStringLiteral("Celý zadaný záznam již v minulosti proběhl. Chcete pokračovat?");
    const QDate today(2024, 5, 15);
    // The first day, 10 May, is already past on 15 May, yet no question is expected: the refusal
    // for reversed days comes alone.
    QTest::newRow("10 to 9 May") << QDate(2024, 5, 10) << QDate(2024, 5, 9) << true << QStringList();
    QTest::newRow("reversed in the future") << QDate(2024, 6, 10) << QDate(2024, 6, 9) << true << QStringList();
    QTest::newRow("today to today") << today << today << false << QStringList();
    QTest::newRow("today to next week") << today << today.addDays(7) << false << QStringList();
    QTest::newRow("yesterday to next week") << today.addDays(-1) << today.addDays(7) << false << QStringList{started};
    // Runs from 6 to 8 May, so both questions are due, the one about the start first, because
    // checks() compares the list in order.
    QTest::newRow("last week") << today.addDays(-9) << today.addDays(-7) << false << QStringList{started, ended};
    QTest::newRow("ended yesterday") << today.addDays(-1) << today.addDays(-1) << false << QStringList{started, ended};
}

void TestPlanForm::checks()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(bool, refused);
    QFETCH(QStringList, questions);

    const PlanFormCheck check =
        checkPlanForm(PlanForm{QStringLiteral("P"), QString(), first, last}, QDate(2024, 5, 15));
    QCOMPARE(check.refusal.has_value(), refused);
    // QCOMPARE above leaves the function when it fails, so the optional is dereferenced only when
    // it holds a text.
    if (refused) {
        QCOMPARE(
            *check.refusal,
            QStringLiteral("Poslední datum časového intervalu proběhne dříve než první. Prosím opravte tuto chybu."));
    }
    QCOMPARE(check.questions, questions);
    QCOMPARE(pastPlanTitle(), QStringLiteral("Zastaralý záznam"));
}

void TestPlanForm::storedRecord()
{
    SystemFormats us = SystemFormats::czech();
    // With this pattern in place of the Czech one, 1 March comes out month first as 3/1/2024,
    // which shows that the pattern is taken from the argument.
    us.shortDate = QStringLiteral("M/d/yyyy");
    const RPlan stored = planFromForm(PlanForm{{}, {}, QDate(2024, 3, 1), QDate(2024, 3, 14)}, us);
    QCOMPARE(stored.name, QString());
    QCOMPARE(stored.text, QString());
    QCOMPARE(stored.first_day, QStringLiteral("3/1/2024"));
    QCOMPARE(stored.last_day, QStringLiteral("3/14/2024"));

    const PlanForm fresh;
    QCOMPARE(fresh.name, QStringLiteral("Plán"));
    QCOMPARE(fresh.text, QStringLiteral("Text"));
    QCOMPARE(planNameLimit(PlanDialog::New), 20);
    QCOMPARE(planNameLimit(PlanDialog::Edit), 25);
    QCOMPARE(planTextLimit, 100);
}

void TestPlanForm::formOfStoredPlan()
{
    const QDate today(2024, 5, 15);
    const PlanForm form = formFromPlan(
        RPlan{QStringLiteral("Kurz"), QStringLiteral("Text"), QStringLiteral("1.3.2024"), QStringLiteral("14.3.2024")},
        SystemFormats::czech(), today);
    QCOMPARE(form.name, QStringLiteral("Kurz"));
    QCOMPARE(form.firstDay, QDate(2024, 3, 1));
    QCOMPARE(form.lastDay, QDate(2024, 3, 14));
    // "x" is no date, so the first day falls back to the passed today, 15 May 2024.
    const PlanForm damaged =
        formFromPlan(RPlan{{}, {}, QStringLiteral("x"), QStringLiteral("1.3.2024")}, SystemFormats::czech(), today);
    QCOMPARE(damaged.firstDay, today);
}

void TestPlanForm::details()
{
    // 31 February does not exist, so the last day is expected as its stored text, while 1.3.2024
    // is shown with the month's name.
    const PlanDetails details = planDetails(
        RPlan{QStringLiteral("Kurz"), QStringLiteral("Text"), QStringLiteral("1.3.2024"), QStringLiteral("31.2.2024")},
        SystemFormats::czech(), QDate(2024, 5, 15));
    QCOMPARE(details.name, QStringLiteral("Kurz"));
    QCOMPARE(details.text, QStringLiteral("Text"));
    QCOMPARE(details.firstDay, QStringLiteral("1.březen 2024"));
    QCOMPARE(details.lastDay, QStringLiteral("31.2.2024"));
}

void TestPlanForm::infoTexts()
{
    QCOMPARE(planInfoCaption(2, 3), QStringLiteral("Plán 2 z 3"));
    QCOMPARE(planInfoHeading(12, 2024), QStringLiteral("Plán 12. týdne roku 2024"));
    QCOMPARE(planDeleteQuestion(QStringLiteral("Kurz")),
             QStringLiteral("Opravdu chcete vymazat aktuální plán?\nNázev plánu: Kurz"));
    QCOMPARE(planInfoDeleteTitle(), QStringLiteral("Smazat aktuální?"));
    QCOMPARE(planInfoDeleteQuestion(), QStringLiteral("Opravdu chcete vymazat aktuální plán?"));
}

QTEST_GUILESS_MAIN(TestPlanForm)
#include "test_plan_form.moc"
