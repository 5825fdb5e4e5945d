/*
 * Works the anniversary, plan and task tabs of the main window through test bodies that know a tab
 * only by the object names in TabNames. Each test builds a program from the records of its data
 * row, selects a list row or triggers a command, and then looks at the menus, details, list, panel
 * and data file. The menu, cut text and focus tests make their records with one function for each
 * tab, while the delete, new and edit tests carry whole records and have rows for anniversaries
 * and plans. Answers to questions and dialogs must be prepared before the command is triggered.
 */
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
using test::StoredRecords;

namespace {

// The names by which one record tab is reached: its page, its list, the context menu's commands and
// the main menu's, its details.
struct TabNames
{
    // Index of the tab in the window's QTabWidget, compared with currentPage() and handed to
    // select().
    int page = 0;
    // These pointers refer to string literals in the tables below, which live as long as the
    // process, so a TabNames can be copied into a test column without owning anything.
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

// Filled by position. All members but the first have the same type, so two names in the wrong
// order still compile and show up only as a failing lookup or check.
const TabNames anniversaryTab{TForm1::AnniversaryPage, "lvVyroci", "popup_vyr", "pop_nove_vyr", "pop_upr_vyr",
                              "pop_maz_vyr",           "uprav2",   "vymaz2",    "vyr_text",     "tecky2"};
const TabNames planTab{TForm1::PlanPage, "lvPlan",   "popup_plan", "pop_novy_plan", "pop_upr_plan",
                       "pop_maz_plan",   "upravit3", "vymazat3",   "plan_text",     "tecky3"};
const TabNames taskTab{TForm1::TaskPage, "lvZaznamy", "popup_ukol", "pop_novy_uk", "pop_upr_uk",
                       "pop_maz_uk",     "upravit1",  "vymazat1",   "text",        "tecky1"};

// Records of each kind with the text given, in the order of their lists.
StoredRecords anniversariesWithTexts(const QString &first, const QString &second)
{
    // The names A and B sort in the order given, so list row 0 carries the first text and row 1
    // the second. Tests that select by row number depend on this.
    return {{{"A", first, "1.5", "7", "0"}, {"B", second, "1.6", "7", "0"}}};
}

StoredRecords plansWithTexts(const QString &first, const QString &second)
{
    // The empty braces hold the place of the anniversaries, which come before plans and tasks in
    // StoredRecords.
    return {{}, {{"A", first, "1.1.2027", "2.1.2027"}, {"B", second, "4.1.2027", "31.3.2027"}}};
}

StoredRecords tasksWithTexts(const QString &first, const QString &second)
{
    return {{}, {}, {{"A", first, "vzdy", "9:30:00", "0"}, {"B", second, "vzdy", "9:40:00", "0"}}};
}

using RecordsWithTexts = StoredRecords (*)(const QString &, const QString &);

// The names and types here must match the QFETCH lines of the tests. Columns have to exist before
// the first row is added, so this comes first in each _data slot that uses it.
void addTabColumns()
{
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<RecordsWithTexts>("recordsWithTexts");
}

// Fills just the two shared columns. A test with a further column writes its own rows, because
// every row must give a value for each column.
void addTabRows()
{
    // The conversion turns the function's name into the pointer type of the column; without it the
    // stream operator would deduce the function type itself, which does not match.
    QTest::newRow("anniversaries") << anniversaryTab << RecordsWithTexts(anniversariesWithTexts);
    QTest::newRow("plans") << planTab << RecordsWithTexts(plansWithTexts);
    QTest::newRow("tasks") << taskTab << RecordsWithTexts(tasksWithTexts);
}

} // namespace

// The macros specialise Qt templates and so stand at global scope, ahead of the data slots that
// use these types as columns.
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
    void newRecordIsSortedWrittenAndCounted_data();
    void newRecordIsSortedWrittenAndCounted();
    void editFillsTheDialogFromTheSelectedRow_data();
    void editFillsTheDialogFromTheSelectedRow();
};

void TestRecordTabs::contextMenuFollowsTheSelection_data()
{
    addTabColumns();
    QTest::addColumn<QString>("listHint");
    // These rows repeat those of addTabRows() with the list's hint added as a third value.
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
    // The signal is emitted by hand in place of opening the menu, which would need a position on
    // the screen and would take the input. It is emitted again after the selection, because the
    // commands are checked as they stand at an opening.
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
    // Ninety wide letters overrun the label yet stay within the 100 characters that the dialogs
    // accept for a text.
    const QString longText(90, u'W');
    ProgramWithRecords program(recordsWithTexts(longText, QStringLiteral("krátký")));
    program.select(tab.page, tab.list, 0);
    auto *text = program.widget<QLabel>(tab.text);
    auto *mark = program.widget<QLabel>(tab.textCut);
    QVERIFY(program.visible(tab.textCut));
    // An empty result means that the text is cut as it should be; otherwise the string says what
    // is wrong and QVERIFY2 prints it.
    const QString fault = cutFault(text, mark, longText);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(text->toolTip(), longText);
    QCOMPARE(mark->toolTip(), longText);

    // The long text has to come first. Only then are there a mark and two hints to take away; in
    // the other order this part would pass even if nothing were ever cleared.
    program.select(tab.page, tab.list, 1);
    QVERIFY(!program.visible(tab.textCut));
    QVERIFY(text->toolTip().isEmpty());
    QVERIFY(mark->toolTip().isEmpty());
}

void TestRecordTabs::leavingTheListEmptiesTheDetails_data()
{
    addTabColumns();
    QTest::addColumn<Qt::FocusReason>("reason");
    // Two ways of losing the focus times three tabs give six rows, and the suffix keeps their
    // names apart.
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
    // A hand-made event carries exactly the reason under test. sendEvent() delivers it before
    // returning, so it may live on the stack and the checks can follow directly.
    QFocusEvent leave(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(program.widget(tab.list), &leave);
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));
    QVERIFY(!program.visible(tab.text));
    // A negative row stands for no selection.
    QVERIFY(program.widget<RecordList>(tab.list)->selectedRow() < 0);
}

void TestRecordTabs::deleteAsksThenWritesAndRefreshes_data()
{
    // Long enough to be cut, so the "..." mark is visible before the deletion and its
    // disappearance can be checked with the other details.
    const QString longText(90, u'W');
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<QStringList>("panelBefore"); // a line of the panel and its text after the first tick
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QStringList>("panelAfter"); // the panel and its caption
    // The program's day is 22.12.2026, so 24.12 is 2 days off and within the 7 days of notice.
    // Petr on 1.5 is far outside them, which leaves the panel with nothing current once Jana is
    // gone. His empty text remains as an empty line in the file.
    QTest::newRow("anniversaries")
        << anniversaryTab << StoredRecords{{{"Jana", longText, "24.12", "7", "0"}, {"Petr", "", "1.5", "7", "0"}}}
        << QStringList{"Label29", "Výročí \"Jana\" nastane za 2 dny"}
        << QString("Opravdu chcete vymazat aktuální výročí?\nNázev výročí: Jana") << QString(".zyv")
        << QByteArray("Petr\r\n\r\n1.5\r\n7\r\n0\r\n")
        << QStringList{"vyr_nazev", "vyr_text", "vyr_datum", "vyr_dopredu", "vyr_pouziti", "tecky2"}
        << QStringList{"Panel3", "Žádné výročí není aktuální"};
    // From 20.12 to 2.1 is 14 days with both ends counted, and 22.12 is the third. Kurz starts
    // only on 4.1.2027, so no plan is current after the deletion. In the file \xe8 is the single
    // byte for č; such an escape swallows any hex digits after it, so a following letter from a to
    // f would need a split literal.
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
    // The panel gets its text from a tick, so this has to come before the first look at it.
    program.tick();
    QCOMPARE(program.label(qPrintable(panelBefore[0])), panelBefore[1]);
    program.select(tab.page, tab.list, 0);
    QVERIFY(program.visible(tab.textCut));
    // Taken before the first question: the refusal must leave this list whole, the consent must
    // remove just its first row.
    const QStringList all = program.listed(tab.list);
    // The answer is set ahead of the command because the question is asked and answered inside
    // trigger().
    program.env.prompter.answer(QMessageBox::No);
    program.action(tab.remove)->trigger();
    const Prompt &asked = program.env.prompter.asked().last();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(program.listed(tab.list), all);
    // After a refusal the row is still selected, so the second trigger below needs no new
    // selection.
    QVERIFY(program.bothEnabled(tab.edit, tab.remove));

    program.env.prompter.answer(QMessageBox::Yes);
    program.action(tab.remove)->trigger();
    QCOMPARE(program.listed(tab.list), all.mid(1));
    // The whole file is compared, so a leftover line of the deleted record would fail too.
    QCOMPARE(readBytes(program.env.dataFile(file)), written);
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));
    for (const QString &value : details) {
        QVERIFY2(!program.visible(qPrintable(value)), qPrintable(value));
    }
    QCOMPARE(program.label(qPrintable(panelAfter[0])), panelAfter[1]);
}

void TestRecordTabs::newRecordIsSortedWrittenAndCounted_data()
{
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<QString>("link"); // the other panel's button to this tab's record
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("panel"); // the panel's caption line and its text, the panel and its hint
    // Jana on 1.5 is not current, so the anniversary panel starts out empty, while the plan
    // Dovolená is running and gives the other panel something to show. Adam on 23.12 is 1 day off
    // with 1 day of notice, hence number 1 of 1. The year entered is not stored: 23.12.2026
    // becomes 23.12.
    QTest::newRow("anniversaries")
        << anniversaryTab
        << StoredRecords{{{"Jana", "1980", "1.5", "7", "0"}}, {{"Dovolená", "", "20.12.2026", "2.1.2027"}}}
        << QString("SpeedButton4") << QString("vytvor2")
        << QStringList{"Edit1=Adam", "Text=Zítra", "vytvor_date=23.12.2026", "ComboBox2=1 den"}
        << QStringList{"Adam", "Jana"} << QString(".zyv")
        << QByteArray("Adam\r\nZ\xedtra\r\n23.12\r\n1\r\n0\r\nJana\r\n1980\r\n1.5\r\n7\r\n0\r\n")
        << QStringList{"Label29", "Výročí \"Adam\" nastane za 1 den", "Panel3", "Je zobrazeno výročí číslo 1 z 1"};
    // No start date is entered, so the plan begins on the program's day, 22.12.2026; up to 24.12
    // that makes 3 days, of which this is the first. The stored Kurz is still to come and does not
    // count, while Jana on 24.12 is near enough to be current.
    QTest::newRow("plans")
        << planTab
        << StoredRecords{{{"Jana", "", "24.12", "7", "0"}}, {{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}}}
        << QString("SpeedButton2") << QString("Novpln1")
        << QStringList{"Edit1=Advent", "Text=Svíčky", "date_stop=24.12.2026"} << QStringList{"Advent", "Kurz"}
        << QString(".zyp")
        << QByteArray("Advent\r\nSv\xed\xe8ky\r\n22.12.2026\r\n24.12.2026\r\nKurz\r\nAngli\xe8tina\r\n"
                      "4.1.2027\r\n31.3.2027\r\n")
        << QStringList{"Label40", "Plán \"Advent\" probíhá 1. dnem z 3", "Panel5", "Je zobrazen plán číslo 1 z 1"};
}

void TestRecordTabs::newRecordIsSortedWrittenAndCounted()
{
    QFETCH(TabNames, tab);
    QFETCH(StoredRecords, records);
    QFETCH(QString, link);
    QFETCH(QString, command);
    QFETCH(QStringList, entered);
    QFETCH(QStringList, listed);
    QFETCH(QString, file);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, panel);
    ProgramWithRecords program(records);
    program.tick();
    // Starts from another page, so the check of the current page below can tell that the command
    // brought this tab to the front.
    program.pages()->setCurrentIndex(TForm1::NotePage);
    // With nothing of this tab current the other panel has nothing to link to.
    QVERIFY(!program.widget(qPrintable(link))->isEnabled());

    // Has to exist before trigger(), which runs the dialog to its end; the checks after it rely on
    // the dialog being closed by then.
    ModalAnswerer answerer([&entered](QWidget *dialog) {
        QVERIFY(test::setValues(dialog, entered));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action(qPrintable(command))->trigger();
    QCOMPARE(program.listed(tab.list), listed);
    // The new record stands first in the file as in the list, because its name sorts before the
    // stored one.
    QCOMPARE(readBytes(program.env.dataFile(file)), written);
    QCOMPARE(program.currentPage(), tab.page);
    QCOMPARE(program.label(qPrintable(panel[0])), panel[1]);
    QCOMPARE(program.widget(qPrintable(panel[2]))->toolTip(), panel[3]);
    QVERIFY(program.widget(qPrintable(link))->isEnabled());
    // The new record is listed but not selected, so there is nothing yet to edit or delete.
    QVERIFY(!program.bothEnabled(tab.edit, tab.remove));
}

void TestRecordTabs::editFillsTheDialogFromTheSelectedRow_data()
{
    QTest::addColumn<TabNames>("tab");
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<QStringList>("controls"); // read in order; a group of radio buttons gives its checked one
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("writtenFirst");
    // Svatba is in row 1. Its 0 days ahead read as "Jen v aktuální den", and choosing "Týden"
    // writes 7. Renamed to Babička it sorts before Jana, so the record moves to the top of list
    // and file; the untouched text and usage are written as they were.
    QTest::newRow("anniversaries") << anniversaryTab
                                   << StoredRecords{{{"Jana", "1980", "24.12", "7", "0"},
                                                     {"Svatba", "Petr a Eva", "15.3.2027", "0", "1"}}}
                                   << QStringList{"Edit2", "Edit1", "date_uprav", "ComboBox2", "RadioGroup1"}
                                   << QStringList{"Svatba", "Petr a Eva", "15.3.2027", "Jen v aktuální den", "1"}
                                   << QStringList{"Edit2=Babička", "ComboBox2=Týden", "date_uprav=23.3.2027"}
                                   << QStringList{"Babička", "Jana"} << QString(".zyv")
                                   << QByteArray("Babi\xe8ka\r\nPetr a Eva\r\n23.3.2027\r\n7\r\n1\r\nJana\r\n");
    // Kurz becomes Angličtina and so passes Dovolená. The start date is read from the dialog but
    // not changed, and 4.1.2027 has to come back in the file.
    QTest::newRow("plans") << planTab
                           << StoredRecords{{},
                                            {{"Dovolená", "Hory", "20.12.2026", "2.1.2027"},
                                             {"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}}}
                           << QStringList{"Edit2", "Edit1", "date_start", "date_stop"}
                           << QStringList{"Kurz", "Angličtina", "4.1.2027", "31.3.2027"}
                           << QStringList{"Edit2=Angličtina", "date_stop=30.6.2027"}
                           << QStringList{"Angličtina", "Dovolená"} << QString(".zyp")
                           << QByteArray("Angli\xe8tina\r\nAngli\xe8tina\r\n4.1.2027\r\n30.6.2027\r\n");
}

void TestRecordTabs::editFillsTheDialogFromTheSelectedRow()
{
    QFETCH(TabNames, tab);
    QFETCH(StoredRecords, records);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, filled);
    QFETCH(QStringList, entered);
    QFETCH(QStringList, listed);
    QFETCH(QString, file);
    QFETCH(QByteArray, writtenFirst);
    ProgramWithRecords program(records);
    program.tick();
    // The second row is chosen on purpose: a dialog filled from the first record regardless of the
    // selection would fail here.
    program.select(tab.page, tab.list, 1);
    QStringList read;
    // The references stay valid because the answerer is declared after everything it captures and
    // is destroyed first.
    ModalAnswerer answerer([&](QWidget *dialog) {
        // Reading comes before setValues(), or the list would hold the new entries and not what
        // the dialog was filled with. The comparison waits until the dialog is closed.
        for (const QString &name : std::as_const(controls)) {
            read.append(name.startsWith(u"RadioGroup") ? QString::number(test::checkedRadio(dialog, name))
                                                       : test::shown(dialog, name));
        }
        QVERIFY(test::setValues(dialog, entered));
        QVERIFY(test::clickButton(dialog, "OK"));
    });
    program.action(tab.edit)->trigger();
    QCOMPARE(read, filled);
    QCOMPARE(program.listed(tab.list), listed);
    // Only the beginning is compared, which is enough to show the edited record in first place
    // with its new values.
    QVERIFY(readBytes(program.env.dataFile(file)).startsWith(writtenFirst));
}

// The generated code is included below because the class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_MAIN(TestRecordTabs)
#include "test_record_tabs.moc"
