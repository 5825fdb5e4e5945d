#include "core/app/settings.h"
#include "gui/widgets/record_list.h"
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

// Today is 22 December 2026.
const RVyroci birthday{"Jana", "1980", "24.12", "7", "0"};
const RVyroci wedding{"Svatba", "Petr a Eva", "15.3.2027", "0", "1"};

} // namespace

Q_DECLARE_METATYPE(RVyroci)

class TestAnniversaryTab : public QObject
{
    Q_OBJECT

private slots:
    void listShowsWhatTheStartLeft();
    void detailsShowTheSelectedAnniversary_data();
    void detailsShowTheSelectedAnniversary();
    void newAnniversaryIsSortedWrittenAndCounted();
    void newAnniversaryLeavesCompactMode();
    void editFillsTheDialogFromTheSelectedRow();
};

void TestAnniversaryTab::listShowsWhatTheStartLeft()
{
    // The files in their own order; the old one-off anniversary and the finished plan are deleted at start.
    ProgramWithRecords program({{birthday, {"Adam", "", "1.12.2026", "0", "1"}, wedding},
                                {{"Kurz", "", "1.11.2026", "1.12.2026"}, {"Advent", "", "29.11.2026", "24.12.2026"}}},
                               QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::delete_ask, QStringLiteral("false")}});
    QCOMPARE(program.listed("lvVyroci"), (QStringList{"Jana", "Svatba"}));
    program.select(TForm1::AnniversaryPage, "lvVyroci", 1);
    QCOMPARE(program.label("vyr_nazev"), QString("Svatba"));
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    QCOMPARE(program.widget<RecordList>("lvPlan")->count(), 1);
    QCOMPARE(program.widget<RecordList>("lvPlan")->name(0), QString("Advent"));
}

void TestAnniversaryTab::detailsShowTheSelectedAnniversary_data()
{
    QTest::addColumn<RVyroci>("anniversary");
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
    const QList<const char *> values{"vyr_text", "vyr_datum", "vyr_dopredu", "vyr_pouziti"};
    QCOMPARE(program.label("vyr_text"), shown[0]);
    QCOMPARE(program.label("vyr_datum"), shown[1]);
    QCOMPARE(program.label("vyr_dopredu_popis"), shown[2]);
    QCOMPARE(program.label("vyr_dopredu"), shown[3]);
    QCOMPARE(program.label("vyr_pouziti"), shown[4]);
    QVERIFY(!program.visible("tecky2"));
    // Every value stands after its caption, on its line.
    const QWidget *details = program.widget("groupbox2");
    for (const char *name : values) {
        const QWidget *value = program.widget(name);
        QVERIFY2(program.visible(name), name);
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

void TestAnniversaryTab::newAnniversaryIsSortedWrittenAndCounted()
{
    ProgramWithRecords program({{{"Jana", "1980", "1.5", "7", "0"}}, {{"Dovolená", "", "20.12.2026", "2.1.2027"}}});
    program.tick();
    program.pages()->setCurrentIndex(TForm1::NotePage);
    // With no anniversary current the plan panel has nothing to link to.
    QVERIFY(!program.widget("SpeedButton4")->isEnabled());

    ModalAnswerer answerer([](QWidget *dialog) {
        QVERIFY(test::setValues(dialog, {"Edit1=Adam", "Text=Zítra", "vytvor_date=23.12.2026", "ComboBox2=1 den"}));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action("vytvor2")->trigger();
    QCOMPARE(program.listed("lvVyroci"), (QStringList{"Adam", "Jana"}));
    QCOMPARE(readBytes(program.env.dataFile(".zyv")),
             QByteArray("Adam\r\nZ\xedtra\r\n23.12\r\n1\r\n0\r\nJana\r\n1980\r\n1.5\r\n7\r\n0\r\n"));
    QCOMPARE(program.currentPage(), int(TForm1::AnniversaryPage));
    QCOMPARE(program.label("Label29"), QString("Výročí \"Adam\" nastane za 1 den"));
    QCOMPARE(program.widget("Panel3")->toolTip(), QString("Je zobrazeno výročí číslo 1 z 1"));
    QVERIFY(program.widget("SpeedButton4")->isEnabled());
    QVERIFY(!program.bothEnabled("uprav2", "vymaz2"));
}

void TestAnniversaryTab::newAnniversaryLeavesCompactMode()
{
    ProgramWithRecords program({});
    program.window().Skrtkolnek1Click();
    ModalAnswerer closer;
    program.action("vytvor2")->trigger();
    QVERIFY(!program.window().isCompact());
    QVERIFY(program.window().records().anniversaries().isEmpty());
}

void TestAnniversaryTab::editFillsTheDialogFromTheSelectedRow()
{
    ProgramWithRecords program({{birthday, wedding}});
    program.tick();
    program.select(TForm1::AnniversaryPage, "lvVyroci", 1);
    QStringList filled;
    ModalAnswerer answerer([&filled](QWidget *dialog) {
        for (const char *name : {"Edit2", "Edit1", "date_uprav", "ComboBox2"}) {
            filled.append(test::shown(dialog, QString::fromLatin1(name)));
        }
        filled.append(QString::number(test::checkedRadio(dialog, QStringLiteral("RadioGroup1"))));
        QVERIFY(test::setValues(dialog, {"Edit2=Babička", "ComboBox2=Týden", "date_uprav=23.3.2027"}));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action("uprav2")->trigger();
    QCOMPARE(filled, (QStringList{"Svatba", "Petr a Eva", "15.3.2027", "Jen v aktuální den", "1"}));
    QCOMPARE(program.listed("lvVyroci"), (QStringList{"Babička", "Jana"}));
    QVERIFY(readBytes(program.env.dataFile(".zyv"))
                .startsWith("Babi\xe8ka\r\nPetr a Eva\r\n23.3.2027\r\n7\r\n1\r\nJana\r\n"));
}

QTEST_MAIN(TestAnniversaryTab)
#include "test_anniversary_tab.moc"
