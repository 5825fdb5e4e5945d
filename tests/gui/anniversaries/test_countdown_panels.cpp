/*
 * Checks the two panels that walk through the current anniversaries and the running plans, on a
 * program driven by a fake clock. A test stores records, calls tick() to fill the panels, clicks
 * the arrows or the link, and compares what a panel shows with an expected Shown value. PanelNames
 * holds the widget names of one panel, so the same test body can run for either of them. Nothing
 * is shared between tests except constants; each one starts its own program.
 */
#include "core/app/settings.h"
#include "gui/widgets/record_list.h"
#include "support/cut_labels.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"

#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace denovka;
using test::cutFault;
using test::ProgramWithRecords;
using test::StoredRecords;

namespace {

// Today is 22 December 2026: Jana's birthday is two days ahead, the holiday runs on its third day.
const RVyroci birthday{"Jana", "1980", "24.12", "7", "0"};
const RPlan holiday{"Dovolená", "Hory", "20.12.2026", "2.1.2027"};
const QString birthdayTitle = QStringLiteral("Výročí \"Jana\" nastane za 2 dny");
// Both end days count: 20 to 31 December gives 12 days and 1 to 2 January gives 2, so 14 in all,
// and 22 December is the third.
const QString holidayTitle = QStringLiteral("Plán \"Dovolená\" probíhá 3. dnem z 14");
const QString noAnniversary = QStringLiteral("Žádné výročí není aktuální");
const QString noPlan = QStringLiteral("Žádný plán není aktuální");

// The parts of one panel by their names.
struct PanelNames
{
    // The label behind the lines; its own text is the caption and its tooltip is the hint with the
    // entry's number.
    const char *panel;
    const char *title;
    const char *text;
    // Shown when the text is too long for its label and had to be cut.
    const char *mark;
    // Comes after the last entry, when the other panel has entries; a click on it opens the other
    // panel's tab.
    const char *link;
    const char *previous;
    const char *next;
    // The tab this panel stands on, not the one its link leads to.
    int page;
};

const PanelNames countdown{"Panel3",  "Label29",      "Label30",      "tecky2a",
                           "Label31", "SpeedButton3", "SpeedButton2", TForm1::AnniversaryPage};
// In both panels the previous arrow has the higher button number (6 and 4 here, 3 and 2 above), so
// take care with the order of the last two names.
const PanelNames progress{"Panel5",  "Label40",      "Label41",      "tecky3a",
                          "Label34", "SpeedButton6", "SpeedButton4", TForm1::PlanPage};

// What a panel shows, for one comparison.
struct Shown
{
    // Holds the "nothing current" sentence; it is empty while the panel shows an entry or its
    // link.
    QString caption;
    // Gives the position, as in "číslo 1 z 1"; empty when the panel stands on its link.
    QString hint;
    QString title; // empty while the lines are hidden
    bool link = false;
    // The two arrow fields record whether the arrow is enabled, while link records whether it is
    // shown.
    bool previous = false;
    bool next = false;

    // Compares every field, so one QCOMPARE checks the whole state of a panel.
    bool operator==(const Shown &) const = default;
};

// QCOMPARE finds this through the namespace of Shown and prints both values on a mismatch; it also
// frees the returned string, which is why QTest::toString allocates it.
char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("caption '%1', hint '%2', title '%3', link %4, arrows %5 %6")
                               .arg(shown.caption, shown.hint, shown.title)
                               .arg(shown.link)
                               .arg(shown.previous)
                               .arg(shown.next));
}

// Uses isHidden(), which tells the widget's own state, so a panel on the tab behind can be read as
// well; isVisible() would be false there. A hidden title reads as empty, whatever text its label
// still holds.
Shown shown(const ProgramWithRecords &program, const PanelNames &names)
{
    const auto *panel = program.widget<QLabel>(names.panel);
    const auto *title = program.widget<QLabel>(names.title);
    return Shown{panel->text(),
                 panel->toolTip(),
                 title->isHidden() ? QString() : title->text(),
                 !program.widget(names.link)->isHidden(),
                 program.widget(names.previous)->isEnabled(),
                 program.widget(names.next)->isEnabled()};
}

// Sends a real press and release to the middle of the widget, so a disabled arrow does not react
// as it would to a direct call of its slot.
void click(const ProgramWithRecords &program, const char *name)
{
    QTest::mouseClick(program.widget(name), Qt::LeftButton);
}

} // namespace

// Both types are used as test data columns and so have to be known to the meta-type system.
Q_DECLARE_METATYPE(PanelNames)
Q_DECLARE_METATYPE(StoredRecords)

class TestCountdownPanels : public QObject
{
    Q_OBJECT

private slots:
    void panelsWaitForTheFirstTick();
    void rightArrowLeadsToTheLinkAndLeftBack_data();
    void rightArrowLeadsToTheLinkAndLeftBack();
    void withoutEntriesThePanelOpensOnTheLink_data();
    void withoutEntriesThePanelOpensOnTheLink();
    void nothingAtAllShowsBothCaptions();
    void minimiseAfterStartReadsTheCountdown_data();
    void minimiseAfterStartReadsTheCountdown();
    void entriesFollowTheCountdownOrder();
    void shortTextAfterALongOneHidesTheMark();
    void newDayRefreshesBothPanels();
    void editingWithNothingStoredRefreshesThePanels_data();
    void editingWithNothingStoredRefreshesThePanels();
    void textOfATabBehindIsCutWhenItShows();
};

void TestCountdownPanels::panelsWaitForTheFirstTick()
{
    // The birthday is already within its seven days, yet the panel still says that nothing is
    // current until the first tick.
    ProgramWithRecords program({{birthday}, {holiday}});
    QCOMPARE(program.label("Panel3"), noAnniversary);
    program.tick();
    // The next arrow is enabled even with a single entry, because the link to the other tab
    // follows it.
    QCOMPARE(shown(program, countdown),
             (Shown{"", "Je zobrazeno výročí číslo 1 z 1", birthdayTitle, false, false, true}));
    // The age comes from the year in the record's text: 2026 - 1980 = 46.
    QCOMPARE(program.label("Label30"), QString("Text záznamu: Oslavenec slaví 46. narozeniny"));
    QCOMPARE(shown(program, progress), (Shown{"", "Je zobrazen plán číslo 1 z 1", holidayTitle, false, false, true}));
    QCOMPARE(program.label("Label41"), QString("Text záznamu: Hory"));
}

void TestCountdownPanels::rightArrowLeadsToTheLinkAndLeftBack_data()
{
    QTest::addColumn<PanelNames>("names");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("title");
    // A streamed value must have exactly the column's type, hence the int() around the page
    // constants in the rows.
    QTest::addColumn<int>("linkedPage");

    QTest::newRow("countdown") << countdown << "Je zobrazeno výročí číslo 1 z 1" << birthdayTitle
                               << int(TForm1::PlanPage);
    QTest::newRow("progress") << progress << "Je zobrazen plán číslo 1 z 1" << holidayTitle
                              << int(TForm1::AnniversaryPage);
}

void TestCountdownPanels::rightArrowLeadsToTheLinkAndLeftBack()
{
    QFETCH(PanelNames, names);
    QFETCH(QString, hint);
    QFETCH(QString, title);
    QFETCH(int, linkedPage);

    ProgramWithRecords program({{birthday}, {holiday}});
    program.tick();
    // Without this the "progress" row would prove nothing: the program starts on the anniversary
    // tab, which is the page its link should lead to.
    program.pages()->setCurrentIndex(names.page);
    const Shown entry{"", hint, title, false, false, true};
    QCOMPARE(shown(program, names), entry);

    click(program, names.next);
    // One step past the only entry stands the link: the lines and the hint are gone, and only the
    // way back is open.
    QCOMPARE(shown(program, names), (Shown{"", "", "", true, true, false}));
    QVERIFY(program.widget(names.text)->isHidden());
    QVERIFY(program.widget(names.mark)->isHidden());

    click(program, names.previous);
    QCOMPARE(shown(program, names), entry);

    // The link shows the other tab and starts this panel afresh.
    click(program, names.next);
    click(program, names.link);
    QCOMPARE(program.currentPage(), linkedPage);
    QCOMPARE(shown(program, names), entry);
}

void TestCountdownPanels::withoutEntriesThePanelOpensOnTheLink_data()
{
    // The lists are in the order anniversaries, plans and a third one that stays empty in these
    // rows.
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<PanelNames>("empty");
    QTest::addColumn<PanelNames>("full");
    QTest::addColumn<QString>("fullTitle");

    QTest::newRow("a plan, no anniversary")
        << StoredRecords{{}, {holiday}, {}} << countdown << progress << holidayTitle;
    QTest::newRow("an anniversary, no plan")
        << StoredRecords{{birthday}, {}, {}} << progress << countdown << birthdayTitle;
}

void TestCountdownPanels::withoutEntriesThePanelOpensOnTheLink()
{
    QFETCH(StoredRecords, records);
    QFETCH(PanelNames, empty);
    QFETCH(PanelNames, full);
    QFETCH(QString, fullTitle);

    ProgramWithRecords program(records);
    program.tick();
    // With no entry to go back to and nothing after the link, both arrows are disabled.
    QCOMPARE(shown(program, empty), (Shown{"", "", "", true, false, false}));
    // The other panel has nothing to link back to.
    QCOMPARE(shown(program, full).title, fullTitle);
    // The next arrow is enabled after a last entry only if there is a link to step on to.
    QVERIFY(!shown(program, full).next);

    program.pages()->setCurrentIndex(empty.page);
    click(program, empty.link);
    QCOMPARE(program.currentPage(), full.page);
}

void TestCountdownPanels::nothingAtAllShowsBothCaptions()
{
    // An anniversary of tomorrow shown only on its day, a plan that ended yesterday.
    ProgramWithRecords program({{{"Zítra", "", "23.12", "0", "0"}}, {{"Kurz", "", "1.12.2026", "21.12.2026"}}});
    program.tick();
    // The captions appear only when both panels are empty; if one had an entry, the other would
    // show its link instead.
    QCOMPARE(shown(program, countdown), (Shown{noAnniversary, "", "", false, false, false}));
    // shown() gives an empty title for a hidden label too, so this checks that the label's text
    // itself is empty.
    QCOMPARE(program.label("Label29"), QString());
    QCOMPARE(shown(program, progress), (Shown{noPlan, "", "", false, false, false}));
}

void TestCountdownPanels::minimiseAfterStartReadsTheCountdown_data()
{
    QTest::addColumn<StoredRecords>("records");
    QTest::addColumn<bool>("minimised");

    QTest::newRow("nothing current") << StoredRecords{} << true;
    QTest::newRow("an anniversary current") << StoredRecords{{birthday}, {}, {}} << false;
    QTest::newRow("only a plan running") << StoredRecords{{}, {holiday}, {}} << false;
}

// The setting alone does not minimise the window: one current anniversary or one running plan is
// enough to keep it open.
void TestCountdownPanels::minimiseAfterStartReadsTheCountdown()
{
    QFETCH(StoredRecords, records);
    QFETCH(bool, minimised);

    ProgramWithRecords program(records, QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::minimise_after_start, QStringLiteral("true")}});
    // The countdown is filled by this tick, so the window's state is read only after it.
    program.tick();
    QCOMPARE(program.window().isMinimized(), minimised);
}

void TestCountdownPanels::entriesFollowTheCountdownOrder()
{
    // Fewest days first; Bára and Petr both tomorrow, in name order.
    ProgramWithRecords program(
        {{{"Adam", "", "25.12", "7", "0"}, {"Bára", "", "23.12.2026", "1", "1"}, {"Petr", "", "23.12", "14", "0"}},
         {}});
    program.tick();
    // The records are stored as Adam, Bára, Petr with 3, 1 and 1 days to go, so file order would
    // put Adam first. Each is within its own limit: 3 of 7, 1 of 1 and 1 of 14.
    const QStringList titles{"Výročí \"Bára\" nastane za 1 den", "Výročí \"Petr\" nastane za 1 den",
                             "Výročí \"Adam\" nastane za 3 dny"};
    for (int i = 0; i < titles.size(); ++i) {
        if (i > 0) {
            click(program, "SpeedButton2");
        }
        // Index i counts from 0 and the hint from 1. At i = 2 the hint says 3 z 3 and the next
        // arrow is off, as there is no plan and so no link after the last entry.
        const Shown expected{
            "", QStringLiteral("Je zobrazeno výročí číslo %1 z 3").arg(i + 1), titles[i], false, i > 0, i < 2};
        QCOMPARE(shown(program, countdown), expected);
    }
    click(program, "SpeedButton3");
    QCOMPARE(shown(program, countdown).hint, QString("Je zobrazeno výročí číslo 2 z 3"));
}

void TestCountdownPanels::shortTextAfterALongOneHidesTheMark()
{
    // Ninety of a wide letter, so that the text cannot fit on its line.
    const QString longText(90, u'W');
    // The long text is due on 23 December and the short one on the 24th, so the long one shows
    // first.
    ProgramWithRecords program({{{"A", longText, "23.12", "7", "0"}, {"B", "krátký", "24.12", "7", "0"}}, {}});
    program.tick();
    auto *text = program.widget<QLabel>("Label30");
    auto *mark = program.widget<QLabel>("tecky2a");
    QVERIFY(program.visible("tecky2a"));
    // cutFault returns a description of what is wrong, and an empty string when the cut is right.
    const QString fault = cutFault(text, mark, "Text záznamu: " + longText);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The label shows only a part, so the whole text has to be readable from the tooltip of both
    // the label and the mark.
    QCOMPARE(text->toolTip(), "Text záznamu: " + longText);
    QCOMPARE(mark->toolTip(), "Text záznamu: " + longText);

    // The same labels are used again for the second entry, so the mark and both tooltips left by
    // the long text must be cleared.
    click(program, "SpeedButton2");
    QCOMPARE(text->text(), QString("Text záznamu: krátký"));
    QVERIFY(!program.visible("tecky2a"));
    QVERIFY(text->toolTip().isEmpty());
    QVERIFY(mark->toolTip().isEmpty());
    // Even with the mark hidden, the text's label must end before the place where the mark stands.
    QVERIFY(text->x() + text->width() < mark->x());
}

void TestCountdownPanels::newDayRefreshesBothPanels()
{
    // Both are nine days away at the start, and "0" days ahead makes the anniversary current on
    // its own day only.
    ProgramWithRecords program({{{"Silvestr", "", "31.12", "0", "0"}}, {{"Hory", "", "31.12.2026", "1.1.2027"}}});
    program.tick();
    QCOMPARE(program.label("Panel3"), noAnniversary);
    QCOMPARE(program.label("Panel5"), noPlan);

    // The tick that sees the new day lets the calendar take it; the next one makes the panels afresh.
    program.env.clock.set(QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)));
    program.tick();
    program.env.clock.advanceSeconds(1);
    program.tick();
    QCOMPARE(shown(program, countdown).title, QString("Výročí \"Silvestr\" je aktuální již dnes!"));
    // The plan covers 31 December and 1 January, so its first day is 1 of 2.
    QCOMPARE(shown(program, progress).title, QString("Plán \"Hory\" probíhá 1. dnem z 2"));
}

void TestCountdownPanels::editingWithNothingStoredRefreshesThePanels_data()
{
    QTest::addColumn<PanelNames>("names");
    QTest::addColumn<QString>("command"); // the menu command, of the tab whose panel is walked
    QTest::addColumn<QString>("hint");

    const QString birthdayHint = QStringLiteral("Je zobrazeno výročí číslo 1 z 1");
    const QString holidayHint = QStringLiteral("Je zobrazen plán číslo 1 z 1");
    QTest::newRow("new anniversary closed") << countdown << "vytvor2" << birthdayHint;
    QTest::newRow("anniversary edit closed") << countdown << "uprav2" << birthdayHint;
    QTest::newRow("anniversary delete, No") << countdown << "vymaz2" << birthdayHint;
    QTest::newRow("new plan closed") << progress << "Novpln1" << holidayHint;
    QTest::newRow("plan edit closed") << progress << "upravit3" << holidayHint;
    QTest::newRow("plan delete, No") << progress << "vymazat3" << holidayHint;
}

// Closing a dialog with nothing stored, or answering No to the delete question, still makes both
// panels afresh: a panel walked on to its link shows its first entry again.
void TestCountdownPanels::editingWithNothingStoredRefreshesThePanels()
{
    QFETCH(PanelNames, names);
    QFETCH(QString, command);
    QFETCH(QString, hint);

    ProgramWithRecords program({{birthday}, {holiday}});
    program.tick();
    program.pages()->setCurrentIndex(names.page);
    // Gives the edit and delete commands a record to work on; the commands for a new record do not
    // depend on it.
    program.widget<RecordList>(names.page == TForm1::AnniversaryPage ? "lvVyroci" : "lvPlan")->selectRow(0);
    // Both panels are walked on, although the command belongs to one tab, because the refresh has
    // to reach both. Each has one entry, so a single click gets to the link.
    click(program, countdown.next);
    click(program, progress.next);
    // Makes sure that both really stand on their links; otherwise the checks at the end could pass
    // without any refresh.
    QVERIFY(!program.widget(countdown.link)->isHidden() && !program.widget(progress.link)->isHidden());

    // Both answers must be ready before the trigger, which does not return while a question or
    // dialog is open: No serves the delete rows, the closer the dialogs.
    program.env.prompter.answer(QMessageBox::No);
    test::ModalAnswerer closer;
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for the whole call.
    program.action(command.toLatin1().constData())->trigger();
    // Still one record of each kind, so the refresh below cannot come from a change in the
    // records.
    QCOMPARE(program.window().records().anniversaries().size(), 1);
    QCOMPARE(program.window().records().plans().size(), 1);
    QCOMPARE(shown(program, names).hint, hint);
    QVERIFY(program.widget(countdown.link)->isHidden());
    QVERIFY(program.widget(progress.link)->isHidden());
}

void TestCountdownPanels::textOfATabBehindIsCutWhenItShows()
{
    const QString longText(90, u'W');
    // The plan starts and ends today, so it is running and its long text goes to the panel on the
    // plan tab.
    ProgramWithRecords program({{}, {{"Kurz", longText, "22.12.2026", "22.12.2026"}}});
    program.tick();
    // Guards the point of the test: the tick must have filled the plan panel while its tab was
    // behind.
    QCOMPARE(program.currentPage(), int(TForm1::AnniversaryPage));
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    auto *text = program.widget<QLabel>("Label41");
    auto *mark = program.widget<QLabel>("tecky3a");
    QVERIFY(program.visible("tecky3a"));
    const QString fault = cutFault(text, mark, "Text záznamu: " + longText);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The tooltip must hold the full text, not the shortened one that the label shows.
    QCOMPARE(mark->toolTip(), "Text záznamu: " + longText);
}

QTEST_MAIN(TestCountdownPanels)
#include "test_countdown_panels.moc"
