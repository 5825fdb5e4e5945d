#include "gui/widgets/record_list.h"
#include "support/cut_labels.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QFocusEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::cutFault;
using test::ModalAnswerer;
using test::ProgramWithRecords;
using test::readBytes;

namespace {

// Today is 22 December 2026: the holiday runs, the course is yet to come.
const RPlan holiday{"Dovolená", "Hory", "20.12.2026", "2.1.2027"};
const RPlan course{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"};

void select(const ProgramWithRecords &program, int row)
{
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    program.widget<RecordList>("lvPlan")->selectRow(row);
}

QStringList listed(const ProgramWithRecords &program)
{
    QStringList names;
    const auto *list = program.widget<RecordList>("lvPlan");
    for (int row = 0; row < list->count(); ++row) {
        names.append(list->name(row));
    }
    return names;
}

bool editAndDeleteEnabled(const ProgramWithRecords &program)
{
    return program.action("upravit3")->isEnabled() && program.action("vymazat3")->isEnabled();
}

} // namespace

class TestPlanTab : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuFollowsTheSelection();
    void detailsShowTheSelectedPlan();
    void shortTextAfterALongOneHidesTheMark();
    void leavingTheListEmptiesTheDetails();
    void deleteAsksThenWritesAndRefreshes();
    void newPlanIsSortedWrittenAndShown();
    void editFillsTheDialogFromTheSelectedRow();
};

void TestPlanTab::contextMenuFollowsTheSelection()
{
    ProgramWithRecords program({{}, {holiday}});
    auto *menu = program.widget<QMenu>("popup_plan");
    emit menu->aboutToShow();
    QVERIFY(program.action("pop_novy_plan")->isEnabled());
    QVERIFY(!program.action("pop_upr_plan")->isEnabled());
    QVERIFY(!program.action("pop_maz_plan")->isEnabled());
    QVERIFY(!editAndDeleteEnabled(program));

    select(program, 0);
    emit menu->aboutToShow();
    QVERIFY(program.action("pop_upr_plan")->isEnabled());
    QVERIFY(program.action("pop_maz_plan")->isEnabled());
    QVERIFY(editAndDeleteEnabled(program));
    QCOMPARE(program.widget("lvPlan")->toolTip(), QString("Plány řazeny podle abecedy"));
}

void TestPlanTab::detailsShowTheSelectedPlan()
{
    ProgramWithRecords program({{}, {holiday}});
    select(program, 0);
    QCOMPARE(program.label("plan_nazev"), QString("Dovolená"));
    QCOMPARE(program.label("plan_text"), QString("Hory"));
    QCOMPARE(program.label("plan_prvni"), QString("20.prosinec 2026"));
    QCOMPARE(program.label("plan_posledni"), QString("2.leden 2027"));
    QVERIFY(!program.visible("tecky3"));
    // Each value stands 6 pixels right of its caption.
    const QWidget *details = program.widget("groupbox3");
    for (const char *name : {"plan_text", "plan_prvni", "plan_posledni"}) {
        const QWidget *value = program.widget(name);
        bool captioned = false;
        for (const QLabel *caption : details->findChildren<QLabel *>()) {
            if (caption != value && caption->y() == value->y() && caption->x() < value->x()) {
                captioned = true;
                QCOMPARE(value->x(), caption->x() + caption->width() + 6);
            }
        }
        QVERIFY2(captioned, name);
    }
}

void TestPlanTab::shortTextAfterALongOneHidesTheMark()
{
    const QString longText(90, u'W');
    ProgramWithRecords program({{}, {{"A", longText, "1.1.2027", "2.1.2027"}, course}});
    select(program, 0);
    auto *text = program.widget<QLabel>("plan_text");
    auto *mark = program.widget<QLabel>("tecky3");
    QVERIFY(program.visible("tecky3"));
    const QString fault = cutFault(text, mark, longText);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(text->toolTip(), longText);
    QCOMPARE(mark->toolTip(), longText);

    select(program, 1);
    QVERIFY(!program.visible("tecky3"));
    QVERIFY(text->toolTip().isEmpty());
    QVERIFY(mark->toolTip().isEmpty());
}

void TestPlanTab::leavingTheListEmptiesTheDetails()
{
    ProgramWithRecords program({{}, {holiday}});
    select(program, 0);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(program.widget("lvPlan"), &leave);
    QVERIFY(!editAndDeleteEnabled(program));
    QVERIFY(!program.visible("plan_text"));
    QVERIFY(program.widget<RecordList>("lvPlan")->selectedRow() < 0);
}

void TestPlanTab::deleteAsksThenWritesAndRefreshes()
{
    const QString longText(90, u'W');
    ProgramWithRecords program({{}, {{"Dovolená", longText, "20.12.2026", "2.1.2027"}, course}});
    program.tick();
    select(program, 0);
    QVERIFY(program.visible("tecky3"));
    program.env.prompter.answer(QMessageBox::No);
    program.action("vymazat3")->trigger();
    const Prompt &question = program.env.prompter.asked().last();
    QCOMPARE(question.text, QString("Opravdu chcete vymazat aktuální plán?\nNázev plánu: Dovolená"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(program.window().records().plans().size(), 2);

    program.env.prompter.answer(QMessageBox::Yes);
    program.action("vymazat3")->trigger();
    QCOMPARE(listed(program), QStringList{"Kurz"});
    QCOMPARE(readBytes(program.env.dataFile(".zyp")), QByteArray("Kurz\r\nAngli\xe8tina\r\n4.1.2027\r\n31.3.2027\r\n"));
    QVERIFY(!editAndDeleteEnabled(program));
    for (const char *value : {"plan_nazev", "plan_text", "plan_prvni", "plan_posledni", "tecky3"}) {
        QVERIFY2(!program.visible(value), value);
    }
    QCOMPARE(program.label("Panel5"), QString("Žádný plán není aktuální"));
}

void TestPlanTab::newPlanIsSortedWrittenAndShown()
{
    ProgramWithRecords program({{{"Jana", "", "24.12", "7", "0"}}, {course}});
    program.tick();
    // No plan runs: the countdown has nothing to link to.
    QVERIFY(!program.widget("SpeedButton2")->isEnabled());

    ModalAnswerer answerer([](QWidget *dialog) {
        QVERIFY(test::setValues(dialog, {"Edit1=Advent", "Text=Svíčky", "date_stop=24.12.2026"}));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action("Novpln1")->trigger();
    QCOMPARE(listed(program), (QStringList{"Advent", "Kurz"}));
    QCOMPARE(readBytes(program.env.dataFile(".zyp")),
             QByteArray("Advent\r\nSv\xed\xe8ky\r\n22.12.2026\r\n24.12.2026\r\nKurz\r\nAngli\xe8tina\r\n4.1.2027\r\n"
                        "31.3.2027\r\n"));
    QCOMPARE(program.currentPage(), int(TForm1::PlanPage));
    QCOMPARE(program.label("Label40"), QString("Plán \"Advent\" probíhá 1. dnem z 3"));
    QCOMPARE(program.widget("Panel5")->toolTip(), QString("Je zobrazen plán číslo 1 z 1"));
    QVERIFY(program.widget("SpeedButton2")->isEnabled());
    QVERIFY(!editAndDeleteEnabled(program));
}

void TestPlanTab::editFillsTheDialogFromTheSelectedRow()
{
    ProgramWithRecords program({{}, {holiday, course}});
    select(program, 1);
    QStringList filled;
    ModalAnswerer answerer([&filled](QWidget *dialog) {
        for (const char *name : {"Edit2", "Edit1", "date_start", "date_stop"}) {
            filled.append(test::shown(dialog, QString::fromLatin1(name)));
        }
        QVERIFY(test::setValues(dialog, {"Edit2=Angličtina", "date_stop=30.6.2027"}));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action("upravit3")->trigger();
    QCOMPARE(filled, (QStringList{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}));
    QCOMPARE(listed(program), (QStringList{"Angličtina", "Dovolená"}));
    QVERIFY(readBytes(program.env.dataFile(".zyp"))
                .startsWith("Angli\xe8tina\r\nAngli\xe8tina\r\n4.1.2027\r\n30.6.2027\r\n"));
}

QTEST_MAIN(TestPlanTab)
#include "test_plan_tab.moc"
