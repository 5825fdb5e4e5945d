/*
 * Starts the whole program on stored records at a set date and checks what the anniversary tab
 * then shows. Each test builds a fresh ProgramWithRecords, selects a row or triggers a menu
 * action, and reads the labels back by widget name. The detail test is table-driven: its data
 * function pairs one anniversary with the five texts expected for it.
 */
#include "core/app/settings.h"
#include "gui/widgets/record_list.h"
#include "support/detail_captions.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"

#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::ModalAnswerer;
using test::ProgramWithRecords;

namespace {

// Today is 22 December 2026.
const RVyroci birthday{"Jana", "1980", "24.12", "7", "0"};
// The last field picks the usage text, "0" for Každoročně and "1" for Jen v zadaný rok. The field
// before it is the number of days ahead: "7" reads týden, and "0" reads jen v daný den.
const RVyroci wedding{"Svatba", "Petr a Eva", "15.3.2027", "0", "1"};

} // namespace

// Lets an RVyroci be carried in a test data column; the macro belongs at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(RVyroci)

class TestAnniversaryTab : public QObject
{
    Q_OBJECT

private slots:
    void listShowsWhatTheStartLeft();
    void detailsShowTheSelectedAnniversary_data();
    void detailsShowTheSelectedAnniversary();
    void newAnniversaryLeavesCompactMode();
};

void TestAnniversaryTab::listShowsWhatTheStartLeft()
{
    // The files in their own order; the old one-off anniversary and the finished plan are deleted at start.
    ProgramWithRecords program({{birthday, {"Adam", "", "1.12.2026", "0", "1"}, wedding},
                                {{"Kurz", "", "1.11.2026", "1.12.2026"}, {"Advent", "", "29.11.2026", "24.12.2026"}}},
                               QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::delete_ask, QStringLiteral("false")}});
    QCOMPARE(program.listed("lvVyroci"), (QStringList{"Jana", "Svatba"}));
    // Row 1 is the wedding only because Adam, stored between the two, is gone; in the file it was
    // the third record.
    program.select(TForm1::AnniversaryPage, "lvVyroci", 1);
    QCOMPARE(program.label("vyr_nazev"), QString("Svatba"));
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    QCOMPARE(program.widget<RecordList>("lvPlan")->count(), 1);
    QCOMPARE(program.widget<RecordList>("lvPlan")->name(0), QString("Advent"));
}

void TestAnniversaryTab::detailsShowTheSelectedAnniversary_data()
{
    QTest::addColumn<RVyroci>("anniversary");
    // The test reads this list by position, so each row must keep this order and give all five
    // strings.
    QTest::addColumn<QStringList>("shown"); // text, date, days-ahead caption and value, usage

    QTest::newRow("yearly, a week ahead")
        << birthday << QStringList{"1980", "24.prosinec", "Zobrazovat dopředu ", "týden", "Každoročně"};
    QTest::newRow("one year only, its day")
        << wedding << QStringList{"Petr a Eva", "15.březen 2027", "Zobrazovat ", "jen v daný den", "Jen v zadaný rok"};
    QTest::newRow("two days ahead") << RVyroci{"Jmeniny", "", "1.5", "2", "0"}
                                    << QStringList{"", "1.květen", "Zobrazovat dopředu ", "2 dny", "Každoročně"};
}

void TestAnniversaryTab::detailsShowTheSelectedAnniversary()
{
    QFETCH(RVyroci, anniversary);
    QFETCH(QStringList, shown);

    ProgramWithRecords program({{anniversary}});
    program.select(TForm1::AnniversaryPage, "lvVyroci", 0);
    QCOMPARE(program.label("vyr_nazev"), anniversary.name);
    QCOMPARE(program.label("vyr_text"), shown[0]);
    QCOMPARE(program.label("vyr_datum"), shown[1]);
    QCOMPARE(program.label("vyr_dopredu_popis"), shown[2]);
    QCOMPARE(program.label("vyr_dopredu"), shown[3]);
    QCOMPARE(program.label("vyr_pouziti"), shown[4]);
    // The texts of all three rows are short, so tecky2 has to stay hidden.
    QVERIFY(!program.visible("tecky2"));
    // Every value shows after its caption, on its line.
    const QString fault =
        test::captionFault(program.widget("groupbox2"), {"vyr_text", "vyr_datum", "vyr_dopredu", "vyr_pouziti"});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestAnniversaryTab::newAnniversaryLeavesCompactMode()
{
    ProgramWithRecords program({});
    program.window().Skrtkolnek1Click();
    // Must exist before the trigger: a modal dialog runs its own event loop, and the test would
    // wait inside trigger().
    ModalAnswerer closer;
    program.action("vytvor2")->trigger();
    QVERIFY(!program.window().isCompact());
    QVERIFY(program.window().records().anniversaries().isEmpty());
}

QTEST_MAIN(TestAnniversaryTab)
#include "test_anniversary_tab.moc"
