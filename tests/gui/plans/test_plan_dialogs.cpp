/*
 * Runs the new and the edit plan dialog through the same data-driven tests, each row naming the
 * dialog to open by a Which value. A Harness starts the program with one stored plan and shows the
 * dialog with show(), so the test itself fills the controls, queues the answers and presses OK.
 * What happened is then read from three places: the questions asked, the stored plans and whether
 * the dialog is still open. The answers have to be queued before OK is pressed, because the
 * questions come up during that click.
 */
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QDateEdit>
#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;

namespace {

enum class Which { New, Edit };

// Today is 22 December 2026.
const QDate today(2026, 12, 22);
// Differs in its name from the plan that the interval rows enter, so stored() can tell an edited
// plan from an untouched one by its fields.
const RPlan seeded{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"};
// Also used to tell the warning from the two questions when the prompts are checked one by one.
const QString reversed =
    QStringLiteral("Poslední datum časového intervalu proběhne dříve než první. Prosím opravte tuto chybu.");
const QString startPassed = QStringLiteral("Start zadaného záznamu již v minulosti proběhl. Chcete pokračovat?");
const QString allPassed = QStringLiteral("Celý zadaný záznam již v minulosti proběhl. Chcete pokračovat?");

// Puts a plan in the order name, text, first day, last day, so that whole plans can be compared as
// lists.
QStringList fields(const RPlan &plan)
{
    return {plan.name, plan.text, plan.first_day, plan.last_day};
}

// Written without leading zeros, as the plans store their days: day(-9) is "13.12.2026" and
// day(10) is "1.1.2027".
QString day(int fromToday)
{
    return today.addDays(fromToday).toString(QStringLiteral("d.M.yyyy"));
}

// The program with one plan, and the dialog open as its command opens it; the edit dialog on that plan.
struct Harness
{
    // The plans are the second list; the first stays empty.
    ProgramWithRecords program{{{}, {seeded}}};
    // Taken from the program's windows and not deleted here.
    QDialog *dialog = nullptr;

    explicit Harness(Which which)
    {
        ApplicationWindows &windows = *program.windows;
        if (which == Which::New) {
            dialog = windows.newPlanDialog;
        } else {
            // The row and the values are set by separate calls, so both must speak of the same
            // plan, here row 0.
            windows.editPlanDialog->setRadek(0);
            windows.editPlanDialog->fill(program.window().records().plans().at(0));
            dialog = windows.editPlanDialog;
        }
        dialog->show();
    }

    // The dialogs name their controls differently: "Edit1" is the name in the new dialog but the
    // text in the edit dialog.
    static QString nameControl(Which which) { return which == Which::New ? "Edit1" : "Edit2"; }
    static QString textControl(Which which) { return which == Which::New ? "Text" : "Edit1"; }
    bool ok() const { return test::clickButton(dialog, QStringLiteral("OK")); }
    // What OK stored: the new plan, or the edited one.
    QStringList stored(Which which) const
    {
        // An empty list means that nothing was stored: the new plan did not become the second one,
        // or row 0 still equals the seeded plan. An edit that gave back the seeded values would
        // thus count as not stored.
        const PlanList &plans = program.window().records().plans();
        if (which == Which::New) {
            return plans.size() == 2 ? fields(plans.at(1)) : QStringList();
        }
        return fields(plans.at(0)) == fields(seeded) ? QStringList() : fields(plans.at(0));
    }
};

} // namespace

// Makes Which known to the meta-type system, through which the test table carries its values. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Which)

class TestPlanDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownCaptionsAndControls_data();
    void ownCaptionsAndControls();
    void okChecksTheInterval_data();
    void okChecksTheInterval();
};

void TestPlanDialogs::initTestCase()
{
    test::useProgramFont();
}

void TestPlanDialogs::ownCaptionsAndControls_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("shown"); // name, text, first and last day

    // A new plan opens on preset texts with both days set to today; the edit dialog opens on the
    // seeded plan.
    QTest::newRow("new") << Which::New << QStringList{"Plán", "Text", "22.12.2026", "22.12.2026"};
    QTest::newRow("edit") << Which::Edit << QStringList{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"};
}

void TestPlanDialogs::ownCaptionsAndControls()
{
    QFETCH(Which, which);
    QFETCH(QStringList, shown);

    Harness harness(which);
    QDialog *dialog = harness.dialog;
    QCOMPARE(test::shown(dialog, "firstDayCaption"), QString("První den:"));
    QCOMPARE(test::shown(dialog, "lastDayCaption"), QString("Poslední den:"));
    QCOMPARE(
        (QStringList{test::shown(dialog, Harness::nameControl(which)), test::shown(dialog, Harness::textControl(which)),
                     test::shown(dialog, "date_start"), test::shown(dialog, "date_stop")}),
        shown);
    for (const char *picker : {"date_start", "date_stop"}) {
        // findChild gives null when no QDateEdit has the name, so the pointer is tested before the
        // popup is asked for.
        auto *date = dialog->findChild<QDateEdit *>(picker);
        QVERIFY(date && date->calendarPopup());
    }
}

void TestPlanDialogs::okChecksTheInterval_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("first"); // days from today
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("stored");

    using Answers = QList<QMessageBox::StandardButton>;
    const QMessageBox::StandardButton yes = QMessageBox::Yes;
    const QMessageBox::StandardButton no = QMessageBox::No;
    for (const Which which : {Which::New, Which::Edit}) {
        const char *dialog = which == Which::New ? "new" : "edit";
        // 10.5.2027 and 9.5.2027: reversed by a single day, and both ahead of today, so that no
        // question about the past can mix in.
        QTest::addRow("%s, last day before the first", dialog)
            << which << 139 << 138 << Answers{} << QStringList{reversed} << false;
        // The border of the past: a plan that begins and ends today counts as neither begun nor
        // over, so nothing is asked.
        QTest::addRow("%s, today only", dialog) << which << 0 << 0 << Answers{} << QStringList{} << true;
        // 21.12.2026 to 29.12.2026: the start is past but the end is not, so one question comes.
        QTest::addRow("%s, begun yesterday, yes", dialog)
            << which << -1 << 7 << Answers{yes} << QStringList{startPassed} << true;
        QTest::addRow("%s, begun yesterday, no", dialog)
            << which << -1 << 7 << Answers{no} << QStringList{startPassed} << false;
        // 13.12.2026 to 19.12.2026 is wholly past: the question about the start is followed by one
        // about the whole plan, and storing needs a Yes to both.
        QTest::addRow("%s, all last week, yes twice", dialog)
            << which << -9 << -3 << Answers{yes, yes} << QStringList{startPassed, allPassed} << true;
        QTest::addRow("%s, all last week, yes then no", dialog)
            << which << -9 << -3 << Answers{yes, no} << QStringList{startPassed, allPassed} << false;
    }
}

void TestPlanDialogs::okChecksTheInterval()
{
    QFETCH(Which, which);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, stored);

    Harness harness(which);
    QVERIFY(test::setValues(
        harness.dialog,
        {Harness::nameControl(which) + "=Výlet", "date_start=" + day(first), "date_stop=" + day(last)}));
    for (const QMessageBox::StandardButton answer : std::as_const(answers)) {
        harness.program.env.prompter.answer(answer);
    }
    QVERIFY(harness.ok());
    // The whole list is compared in order, so a question too many fails just as a missing one
    // does.
    QCOMPARE(harness.program.env.prompter.texts(), asked);
    // A reversed interval is refused with OK as the one button, while both questions about the
    // past can be declined and share a caption.
    for (const Prompt &prompt : harness.program.env.prompter.asked()) {
        if (prompt.text == reversed) {
            QCOMPARE(prompt.icon, QMessageBox::Warning);
            QCOMPARE(prompt.buttons, QMessageBox::Ok);
        } else {
            QCOMPARE(prompt.caption, QString("Zastaralý záznam"));
            QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No);
        }
    }
    // The text control was not touched, so the stored text is the one the dialog opened with.
    const QStringList expected{"Výlet", which == Which::New ? "Text" : "Angličtina", day(first), day(last)};
    QCOMPARE(harness.stored(which), stored ? expected : QStringList());
    // The dialog closes exactly when the plan was stored.
    QCOMPARE(harness.dialog->isVisible(), !stored);
    if (stored) {
        QCOMPARE(harness.program.currentPage(), int(TForm1::PlanPage));
        QVERIFY(!harness.program.action("upravit3")->isEnabled());
    } else {
        // After a refusal the entered day is still there to be corrected.
        QCOMPARE(test::shown(harness.dialog, "date_start"), day(first));
    }
}

QTEST_MAIN(TestPlanDialogs)
#include "test_plan_dialogs.moc"
