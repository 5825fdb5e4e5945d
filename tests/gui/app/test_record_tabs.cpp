#include "gui/widgets/record_list.h"
#include "support/cut_labels.h"
#include "support/files.h"
#include "support/program_with_records.h"

#include <QFocusEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::cutFault;
using test::ProgramWithRecords;
using test::readBytes;
using test::StoredRecords;

namespace {

// The names by which one record tab is reached: its page, its list, the context menu's commands and
// the main menu's, its details.
struct TabNames
{
    int page = 0;
    const char *list = nullptr;
    const char *contextMenu = nullptr;
    const char *contextNew = nullptr;
    const char *contextEdit = nullptr;
    const char *contextDelete = nullptr;
    const char *edit = nullptr;
    const char *remove = nullptr;
    const char *text = nullptr; // the detail of the record's text
    const char *textCut = nullptr; // the "..." after it
};

const TabNames anniversaryTab{TForm1::AnniversaryPage, "lvVyroci", "popup_vyr", "pop_nove_vyr", "pop_upr_vyr",
                              "pop_maz_vyr",           "uprav2",   "vymaz2",    "vyr_text",     "tecky2"};
const TabNames planTab{TForm1::PlanPage, "lvPlan",   "popup_plan", "pop_novy_plan", "pop_upr_plan",
                       "pop_maz_plan",   "upravit3", "vymazat3",   "plan_text",     "tecky3"};
const TabNames taskTab{TForm1::TaskPage, "lvZaznamy", "popup_ukol", "pop_novy_uk", "pop_upr_uk",
                       "pop_maz_uk",     "upravit1",  "vymazat1",   "text",        "tecky1"};

// Records of each kind with the text given, in the order of their lists.
StoredRecords anniversariesWithTexts(const QString &first, const QString &second)
{
    return {{{"A", first, "1.5", "7", "0"}, {"B", second, "1.6", "7", "0"}}};
}

StoredRecords plansWithTexts(const QString &first, const QString &second)
{
    return {{}, {{"A", first, "1.1.2027", "2.1.2027"}, {"B", second, "4.1.2027", "31.3.2027"}}};
}

StoredRecords tasksWithTexts(const QString &first, const QString &second)
{
    return {{}, {}, {{"A", first, "vzdy", "9:30:00", "0"}, {"B", second, "vzdy", "9:40:00", "0"}}};
}

using RecordsWithTexts = StoredRecords (*)(const QString &, const QString &);

void addTabColumns()
{
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<RecordsWithTexts>("recordsWithTexts");
}

void addTabRows()
{
    QTest::newRow("anniversaries") << anniversaryTab << RecordsWithTexts(anniversariesWithTexts);
    QTest::newRow("plans") << planTab << RecordsWithTexts(plansWithTexts);
    QTest::newRow("tasks") << taskTab << RecordsWithTexts(tasksWithTexts);
}

} // namespace

Q_DECLARE_METATYPE(TabNames)
Q_DECLARE_METATYPE(RecordsWithTexts)
Q_DECLARE_METATYPE(StoredRecords)

// What the anniversary, plan and task tabs do alike, row by row.
class TestRecordTabs : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuFollowsTheSelection_data();
    void contextMenuFollowsTheSelection();
    void shortTextAfterALongOneHidesTheMark_data();
    void shortTextAfterALongOneHidesTheMark();
    void leavingTheListEmptiesTheDetails_data();
    void leavingTheListEmptiesTheDetails();
    void deleteAsksThenWritesAndRefreshes_data();
    void deleteAsksThenWritesAndRefreshes();
};

void TestRecordTabs::contextMenuFollowsTheSelection_data()
{
    addTabColumns();
    QTest::addColumn<QString>("listHint");
    QTest::newRow("anniversaries") << anniversaryTab << RecordsWithTexts(anniversariesWithTexts)
                                   << QString("Výročí řazena dle abecedy");
    QTest::newRow("plans") << planTab << RecordsWithTexts(plansWithTexts) << QString("Plány řazeny podle abecedy");
    QTest::newRow("tasks") << taskTab << RecordsWithTexts(tasksWithTexts) << QString("Úkoly řazeny podle abecedy");
}

void TestRecordTabs::contextMenuFollowsTheSelection()
{
    QFETCH(TabNames, tab);
    QFETCH(RecordsWithTexts, recordsWithTexts);
    QFETCH(QString, listHint);
    ProgramWithRecords program(recordsWithTexts(QStringLiteral("a"), QStringLiteral("b")));
    auto *menu = program.widget<QMenu>(tab.contextMenu);
    emit menu->aboutToShow();
    QVERIFY(program.action(tab.contextNew)->isEnabled());
    QVERIFY(!program.action(tab.contextEdit)->isEnabled());
    QVERIFY(!program.action(tab.contextDelete)->isEnabled());
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));

    program.select(tab.page, tab.list, 0);
    emit menu->aboutToShow();
    QVERIFY(program.action(tab.contextEdit)->isEnabled());
    QVERIFY(program.action(tab.contextDelete)->isEnabled());
    QVERIFY(program.bothEnabled(tab.edit, tab.remove));
    QCOMPARE(program.widget(tab.list)->toolTip(), listHint);
}

void TestRecordTabs::shortTextAfterALongOneHidesTheMark_data()
{
    addTabColumns();
    addTabRows();
}

void TestRecordTabs::shortTextAfterALongOneHidesTheMark()
{
    QFETCH(TabNames, tab);
    QFETCH(RecordsWithTexts, recordsWithTexts);
    const QString longText(90, u'W');
    ProgramWithRecords program(recordsWithTexts(longText, QStringLiteral("krátký")));
    program.select(tab.page, tab.list, 0);
    auto *text = program.widget<QLabel>(tab.text);
    auto *mark = program.widget<QLabel>(tab.textCut);
    QVERIFY(program.visible(tab.textCut));
    const QString fault = cutFault(text, mark, longText);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(text->toolTip(), longText);
    QCOMPARE(mark->toolTip(), longText);

    program.select(tab.page, tab.list, 1);
    QVERIFY(!program.visible(tab.textCut));
    QVERIFY(text->toolTip().isEmpty());
    QVERIFY(mark->toolTip().isEmpty());
}

void TestRecordTabs::leavingTheListEmptiesTheDetails_data()
{
    addTabColumns();
    QTest::addColumn<Qt::FocusReason>("reason");
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        const QByteArray how = reason == Qt::MouseFocusReason ? " by mouse" : " by Tab";
        QTest::newRow("anniversaries" + how) << anniversaryTab << RecordsWithTexts(anniversariesWithTexts) << reason;
        QTest::newRow("plans" + how) << planTab << RecordsWithTexts(plansWithTexts) << reason;
        QTest::newRow("tasks" + how) << taskTab << RecordsWithTexts(tasksWithTexts) << reason;
    }
}

void TestRecordTabs::leavingTheListEmptiesTheDetails()
{
    QFETCH(TabNames, tab);
    QFETCH(RecordsWithTexts, recordsWithTexts);
    QFETCH(Qt::FocusReason, reason);
    ProgramWithRecords program(recordsWithTexts(QStringLiteral("a"), QStringLiteral("b")));
    program.select(tab.page, tab.list, 0);
    QVERIFY(program.visible(tab.text));
    QFocusEvent leave(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(program.widget(tab.list), &leave);
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));
    QVERIFY(!program.visible(tab.text));
    QVERIFY(program.widget<RecordList>(tab.list)->selectedRow() < 0);
}

void TestRecordTabs::deleteAsksThenWritesAndRefreshes_data()
{
    const QString longText(90, u'W');
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<QStringList>("panelBefore"); // a line of the panel and its text after the first tick
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QStringList>("panelAfter"); // the panel and its caption
    QTest::newRow("anniversaries")
        << anniversaryTab << StoredRecords{{{"Jana", longText, "24.12", "7", "0"}, {"Petr", "", "1.5", "7", "0"}}}
        << QStringList{"Label29", "Výročí \"Jana\" nastane za 2 dny"}
        << QString("Opravdu chcete vymazat aktuální výročí?\nNázev výročí: Jana") << QString(".zyv")
        << QByteArray("Petr\r\n\r\n1.5\r\n7\r\n0\r\n")
        << QStringList{"vyr_nazev", "vyr_text", "vyr_datum", "vyr_dopredu", "vyr_pouziti", "tecky2"}
        << QStringList{"Panel3", "Žádné výročí není aktuální"};
    QTest::newRow("plans") << planTab
                           << StoredRecords{{},
                                            {{"Dovolená", longText, "20.12.2026", "2.1.2027"},
                                             {"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}}}
                           << QStringList{"Label40", "Plán \"Dovolená\" probíhá 3. dnem z 14"}
                           << QString("Opravdu chcete vymazat aktuální plán?\nNázev plánu: Dovolená") << QString(".zyp")
                           << QByteArray("Kurz\r\nAngli\xe8tina\r\n4.1.2027\r\n31.3.2027\r\n")
                           << QStringList{"plan_nazev", "plan_text", "plan_prvni", "plan_posledni", "tecky3"}
                           << QStringList{"Panel5", "Žádný plán není aktuální"};
}

void TestRecordTabs::deleteAsksThenWritesAndRefreshes()
{
    QFETCH(TabNames, tab);
    QFETCH(StoredRecords, records);
    QFETCH(QStringList, panelBefore);
    QFETCH(QString, question);
    QFETCH(QString, file);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, details);
    QFETCH(QStringList, panelAfter);
    ProgramWithRecords program(records);
    program.tick();
    QCOMPARE(program.label(qPrintable(panelBefore[0])), panelBefore[1]);
    program.select(tab.page, tab.list, 0);
    QVERIFY(program.visible(tab.textCut));
    const QStringList all = program.listed(tab.list);
    program.env.prompter.answer(QMessageBox::No);
    program.action(tab.remove)->trigger();
    const Prompt &asked = program.env.prompter.asked().last();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(program.listed(tab.list), all);
    QVERIFY(program.bothEnabled(tab.edit, tab.remove));

    program.env.prompter.answer(QMessageBox::Yes);
    program.action(tab.remove)->trigger();
    QCOMPARE(program.listed(tab.list), all.mid(1));
    QCOMPARE(readBytes(program.env.dataFile(file)), written);
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));
    for (const QString &value : details) {
        QVERIFY2(!program.visible(qPrintable(value)), qPrintable(value));
    }
    QCOMPARE(program.label(qPrintable(panelAfter[0])), panelAfter[1]);
}

QTEST_MAIN(TestRecordTabs)
#include "test_record_tabs.moc"
