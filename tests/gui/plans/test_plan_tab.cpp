#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"
#include "support/widget_drivers.h"

#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::ModalAnswerer;
using test::ProgramWithRecords;
using test::readBytes;

namespace {

// Today is 22 December 2026: the holiday runs, the course is yet to come.
const RPlan holiday{"Dovolená", "Hory", "20.12.2026", "2.1.2027"};
const RPlan course{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"};

} // namespace

class TestPlanTab : public QObject
{
    Q_OBJECT

private slots:
    void detailsShowTheSelectedPlan();
    void newPlanIsSortedWrittenAndShown();
    void editFillsTheDialogFromTheSelectedRow();
};

void TestPlanTab::detailsShowTheSelectedPlan()
{
    ProgramWithRecords program({{}, {holiday}});
    program.select(TForm1::PlanPage, "lvPlan", 0);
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
    QCOMPARE(program.listed("lvPlan"), (QStringList{"Advent", "Kurz"}));
    QCOMPARE(readBytes(program.env.dataFile(".zyp")),
             QByteArray("Advent\r\nSv\xed\xe8ky\r\n22.12.2026\r\n24.12.2026\r\nKurz\r\nAngli\xe8tina\r\n4.1.2027\r\n"
                        "31.3.2027\r\n"));
    QCOMPARE(program.currentPage(), int(TForm1::PlanPage));
    QCOMPARE(program.label("Label40"), QString("Plán \"Advent\" probíhá 1. dnem z 3"));
    QCOMPARE(program.widget("Panel5")->toolTip(), QString("Je zobrazen plán číslo 1 z 1"));
    QVERIFY(program.widget("SpeedButton2")->isEnabled());
    QVERIFY(!program.bothEnabled("upravit3", "vymazat3"));
}

void TestPlanTab::editFillsTheDialogFromTheSelectedRow()
{
    ProgramWithRecords program({{}, {holiday, course}});
    program.select(TForm1::PlanPage, "lvPlan", 1);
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
    QCOMPARE(program.listed("lvPlan"), (QStringList{"Angličtina", "Dovolená"}));
    QVERIFY(readBytes(program.env.dataFile(".zyp"))
                .startsWith("Angli\xe8tina\r\nAngli\xe8tina\r\n4.1.2027\r\n30.6.2027\r\n"));
}

QTEST_MAIN(TestPlanTab)
#include "test_plan_tab.moc"
