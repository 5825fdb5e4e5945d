/*
 * Drives the program's main window as a user, a timer tick or a damaged settings file would, and
 * checks what it then shows and stores. A test makes a TestEnvironment with its own clock,
 * directory, prompter and file picker, prepares files and the starting time in it, and only then
 * builds ApplicationWindows, because the start already reads them. Widgets, menus and actions are
 * looked up by object name, so a renamed object fails at run time and not in the build. Time
 * passes by moving the environment's clock and calling Timer1Timer by hand. Results are read from
 * the widgets, from window.settings() or from the .ini file on disk.
 */
#include "core/calendar/day_texts.h"
#include "core/calendar/name_day_file.h"
#include "core/calendar/name_day_search.h"
#include "core/skins/built_in_skins.h"
#include "core/text/access_keys.h"
#include "core/text/windows1250.h"
#include "gui/app/application_windows.h"
#include "gui/calendar/calendar_window.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/tight_lines_label.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/test_environment.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// A name-day file of a few days, Windows-1250 with CR LF.
const QByteArray nameDays("\xC8"
                          "e\x9Atina\r\n\r\nFilip\r\n1.5\r\nJakub\r\n1.5\r\nSylvestr\r\n31.12\r\n"
                          "\r\n[Statni]\r\nSv\xE1tek pr\xE1"
                          "ce\r\n1.5\r\nNov\xFD rok\r\n1.1\r\n");

// Gives a null pointer when no action has the name, and the callers use the result unchecked, so a
// misspelt name crashes the test instead of failing it with a message.
QAction *action(const TForm1 &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

// Hidden items are listed too, because only separators are told apart; a slot without a caption
// gives an empty string. The captions come back exactly as the actions hold them at that moment,
// with an "&" if one is set.
QStringList menuCaptions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions()) {
        captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return captions;
}

// Counts lines from 1, while SettingsFile-style set() calls below count from 0. A line past the
// end gives an empty string through value(), and trimmed() drops the CR that splitting at LF
// leaves behind.
QString settingsLine(const test::TestEnvironment &env, int line)
{
    return QString::fromLatin1(readBytes(env.dataFile(".ini")).split('\n').value(line - 1)).trimmed();
}

// The rows of the date panel's label that hold any of its text's ink, from the panel as drawn.
std::pair<int, int> inkRows(QWidget &panel, const QLabel &label)
{
    // The label's geometry is in its parent's coordinates, so the label has to be a direct child
    // of the panel for the right piece to be grabbed.
    const QImage image = panel.grab(label.geometry()).toImage();
    const QColor background = panel.palette().color(QPalette::Window);
    // Both start beyond the opposite edge, so the first row with ink sets them both: in an image
    // 40 rows high they begin as 40 and -1, and ink first met in row 5 makes them 5 and 5.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The sum of the three channel distances, 0 to 765. Faint smoothing at a glyph's edge
            // does not count as ink: 20 off in each channel makes 60 and is passed over, 21 in
            // each makes 63 and counts.
            const int difference = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green()) +
                qAbs(pixel.blue() - background.blue());
            if (difference > 60) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // Rows are counted from the label's own top, in image pixels; they compare directly with
    // label.height() as long as the device pixel ratio is 1.
    return {top, bottom};
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data
// first, to supply the rows for the slot of the same name. The class has no members: what a test
// changes lives in its local environment, so the tests do not depend on their order.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndMenuTree();
    void f10AndAccessKeysReachTheMenus();
    void compactModeSizesAndTaskCommands();
    void dateToggleIsOfferedOnlyInCompactMode();
    void listsFollowTheirTabs();
    void settingsRepairsReachTheMenuAndClock_data();
    void settingsRepairsReachTheMenuAndClock();
    void clockStylesShowTheirPanels();
    void tabBarShowsItsFocus();
    void clockReadsAsTheTimeItShows_data();
    void clockReadsAsTheTimeItShows();
    void datePanelShowsTodayAndTomorrow();
    void datePanelTextFitsItsLabel_data();
    void datePanelTextFitsItsLabel();
    void datePanelFitsTheLongestDaysOfTheCzechFile();
    void datePanelFollowsTheDayWithoutAMidnightTick();
    void secondFiftyNineRecordsTheLastRunMoment();
    void clickingTheDatePanelOpensTheCalendar();
    void missingNameDayFileAsksForAnother();
    void dialogsOfAWindowAtTheScreenEdgeStayOnTheScreen();
};

// Pins the window as it first appears with default settings: menu captions, geometry, and which
// commands start enabled or checked.
void TestMainWindow::layoutAndMenuTree()
{
    // Declared before the windows here and in the other tests, so that it is destroyed after them;
    // the windows are built on its services.
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    // The widgets of every tab, looked up by name before their tabs are shown.
    window.buildAllPages();
    window.show();

    QCOMPARE(window.size(), QSize(640, 304));
    const QMenuBar *bar = window.findChild<QMenuBar *>(QStringLiteral("ActionMainMenuBar1"));
    QStringList titles;
    for (const QAction *menu : bar->actions()) {
        titles.append(menu->text());
    }
    QCOMPARE(titles,
             QStringList({"&Funkce", "&Úkolníček", "&Výročí", "&Plánovač", "P&oznámkovač", "&Skiny", "&Nápověda"}));
    // These captions carry no "&", unlike the titles in the bar: access keys are put into a menu's
    // items only while it is open, as f10AndAccessKeysReachTheMenus checks.
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Funkce1")),
             QStringList({"Kalendář...", "Rozvrh úkolníčku...", "Křestní jména...", "Exportovat do iCalendar...",
                          "Importovat z iCalendar...", "Synchronizace s kalendářem...", "-", "Skrýt úkolníček / výročí",
                          "Skrýt panel s datem", "-", "Autorun", "Jazyk kalendáře...", "Automatické mazání...",
                          "Minimalizace do lišty", "Po spuštění minimalizovat", "-", "Konec"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Autorun1")), QStringList({"Vytvořit", "Smazat"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("kolnek1")),
             QStringList({"Nový úkol...", "Upravit aktuální úkol...", "Vymazat aktuální", "-", "Změnit zvuk..."}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Vroc1")),
             QStringList({"Nové výročí...", "Upravit aktuální...", "Vymazat aktuální"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Plnova1")),
             QStringList({"Nový plán...", "Upravit aktuální...", "Vymazat aktuální"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Poznmkova1")),
             QStringList({"Nová poznámka...", "Upravit aktuální...", "Vymazat aktuální"}));
    // The five empty captions are the user skin slots user01 to user05. They stay in the menu as
    // actions even while hidden, which is why they appear in this list.
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Skiny1")),
             QStringList({"Classic skin",
                          "-",
                          "Navy skin",
                          "Sky skin",
                          "Sun skin",
                          "Grass skin",
                          "Gold skin",
                          "Evening skin",
                          "Dark skin",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "-",
                          "Správce skinů...",
                          "-",
                          "Barvy ostatních oken...",
                          "-",
                          "Styl hodin"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Stylhodin1")),
             QStringList({"Analogové hodiny", "Digitální hodiny s ciferníkem", "Digitální hodiny bez ciferníku"}));
    QCOMPARE(menuCaptions(window.findChild<QMenu *>("Npovda1")),
             QStringList({"Nápověda", "FAQ (Často kladené otázky)", "Domovská stránka programu", "O programu..."}));

    // User slots without a skin are hidden by the first showing.
    for (const char *slot : {"user01", "user02", "user03", "user04", "user05"}) {
        QVERIFY(!action(window, slot)->isVisible());
    }
    // The name is passed as the failure message, since the loop would otherwise not tell which of
    // the commands was enabled.
    for (const char *disabled :
         {"upravit1", "vymazat1", "uprav2", "vymaz2", "upravit3", "vymazat3", "uprav4", "vymaz4"}) {
        QVERIFY2(!action(window, disabled)->isEnabled(), disabled);
    }
    QVERIFY(action(window, "traybar")->isChecked());
    QVERIFY(!action(window, "minimalizovat")->isChecked()); // the default settings say "false"
    QVERIFY(action(window, "Ana1")->isChecked());
    // In an exclusive group checking one action unchecks the rest, so a single style and a single
    // skin are marked at a time.
    QVERIFY(action(window, "Ana1")->actionGroup()->isExclusive());
    QVERIFY(action(window, "grass")->actionGroup()->isExclusive());

    // The tabs begin where the clock's panel ends, 0 + 209 = 209. The date panel lies 216 below
    // the top of Panel4, 24 + 216 = 240, and compact mode keeps that distance.
    QCOMPARE(window.findChild<QWidget *>("Panel4")->geometry(), QRect(0, 24, 209, 281));
    QCOMPARE(window.findChild<QWidget *>("Image1")->size(), QSize(121, 121));
    QCOMPARE(window.findChild<QWidget *>("Panel1")->geometry(), QRect(6, 240, 195, 57));
    QCOMPARE(window.findChild<QWidget *>("PageControl1")->geometry(), QRect(209, 24, 432, 282));
    QCOMPARE(window.findChild<QWidget *>("lvZaznamy")->geometry(), QRect(224, 80, 143, 150));
    QCOMPARE(window.findChild<QWidget *>("lvpozn")->size(), QSize(143, 209));
    QCOMPARE(window.findChild<QLabel *>("Panel2")->text(), QString("Žádná poznámka není aktuální"));
    QCOMPARE(window.findChild<QLabel *>("Panel3")->text(), QString("Žádné výročí není aktuální"));
    QVERIFY(!window.findChild<QWidget *>("AdvPanel1")->isVisible());
}

// Takes one window through full size, compact, compact without the date panel, and back, with the
// same two click handlers acting as toggles. The steps build on one another, so a check depends on
// the toggles before it.
void TestMainWindow::compactModeSizesAndTaskCommands()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.records().appendTask(Upominka{"A", "", "vzdy", "8:00:00", "0"});
    window.show();
    auto *tasks = window.findChild<RecordList *>("lvZaznamy");
    tasks->selectRow(0);
    // Switched on by hand, so that finding them disabled after the toggle shows that compact mode
    // turned them off and not that they had been off from the start.
    action(window, "upravit1")->setEnabled(true);
    action(window, "vymazat1")->setEnabled(true);

    window.Skrtkolnek1Click();
    // The height is the 305 of the restored full window plus 24 for the second menu row: 329.
    QCOMPARE(window.size(), QSize(208, 329));
    QVERIFY(action(window, "Skrtkolnek1")->isChecked());
    QVERIFY(!action(window, "upravit1")->isEnabled());
    QVERIFY(!action(window, "vymazat1")->isEnabled());
    // Two menu rows of 24 put the panels at 48 instead of 24; the date panel keeps its 216 below
    // that, at 264.
    QCOMPARE(window.findChild<QWidget *>("Panel4")->y(), 48);
    QCOMPARE(window.findChild<QWidget *>("Panel1")->y(), 48 + 216);
    // The narrow window shows the menu in two rows of 24 pixels, without "Nápověda".
    const auto *firstRow = window.findChild<QMenuBar *>("ActionMainMenuBar1");
    const auto *secondRow = window.findChild<QMenuBar *>("menuBarRow2");
    QVERIFY(secondRow->isVisible());
    QCOMPARE(secondRow->geometry(), QRect(0, 24, 208, 24));
    QCOMPARE(firstRow->geometry(), QRect(0, 0, 208, 24));
    QCOMPARE(secondRow->actions().size(), 3);
    QVERIFY(!window.findChild<QMenu *>("Npovda1")->menuAction()->isVisible());

    // Without the date panel the window loses 81 pixels of height, 329 - 81 = 248, and keeps its
    // width.
    window.Skrtpanelsdaten1Click();
    QCOMPARE(window.size(), QSize(208, 248));
    QVERIFY(!window.findChild<QWidget *>("Panel1")->isVisible());
    QVERIFY(action(window, "Skrtpanelsdaten1")->isChecked());

    // Leaving compact mode also brings the date panel back and clears its toggle. The toggle is
    // not offered in full size, so a panel left hidden could not be brought back from the menu
    // there.
    window.Skrtkolnek1Click();
    // One pixel taller than the 304 of the first showing in layoutAndMenuTree; the two sizes are
    // pinned separately and are not interchangeable.
    QCOMPARE(window.size(), QSize(640, 305));
    QVERIFY(window.findChild<QWidget *>("Panel1")->isVisible());
    QVERIFY(!action(window, "Skrtpanelsdaten1")->isChecked());
    QVERIFY(!action(window, "Skrtkolnek1")->isChecked());
    QCOMPARE(window.findChild<QWidget *>("Panel4")->y(), 24);
    QCOMPARE(window.findChild<QWidget *>("Panel1")->y(), 24 + 216);
    QVERIFY(!secondRow->isVisible());
    // A title still hidden is recorded as an empty string, so the comparison shows the place of a
    // menu that did not come back from the compact layout, "Nápověda" included.
    QStringList titles;
    for (const QAction *menu : firstRow->actions()) {
        titles.append(menu->isVisible() ? menu->text() : QString());
    }
    QCOMPARE(titles,
             QStringList({"&Funkce", "&Úkolníček", "&Výročí", "&Plánovač", "P&oznámkovač", "&Skiny", "&Nápověda"}));
    QVERIFY(action(window, "upravit1")->isEnabled());
    QVERIFY(action(window, "vymazat1")->isEnabled());
}

// Checks the toggle's enabled state on both sides of a full round trip, full size to compact and
// back, so that a state set once and never withdrawn is caught.
void TestMainWindow::dateToggleIsOfferedOnlyInCompactMode()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    auto *functions = window.findChild<QMenu *>("Funkce1");
    QAction *hideDate = action(window, "Skrtpanelsdaten1");

    // Emitted by hand to run what the menu does on opening without popping it up. It has to be
    // repeated after each toggle, as the state is read only after the menu's next opening.
    emit functions->aboutToShow();
    QVERIFY(!hideDate->isEnabled());
    window.Skrtkolnek1Click();
    emit functions->aboutToShow();
    QVERIFY(hideDate->isEnabled());
    window.Skrtkolnek1Click();
    emit functions->aboutToShow();
    QVERIFY(!hideDate->isEnabled());
}

void TestMainWindow::listsFollowTheirTabs()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    // The widgets of every tab, looked up by name before their tabs are shown.
    window.buildAllPages();
    window.show();
    auto *tabs = window.findChild<QTabWidget *>("PageControl1");
    // The position in this list is the tab's index, which the loop below relies on: list i must be
    // visible exactly when tab i is current.
    const QStringList lists{"lvVyroci", "lvZaznamy", "lvPlan", "lvpozn"};
    // The order makes each step a real change of tab: from 0 at the start to 2, 1, 3 and back to
    // 0. Starting with 0 would check a tab that was already showing.
    for (int tab : {2, 1, 3, 0}) {
        tabs->setCurrentIndex(tab);
        for (int i = 0; i < lists.size(); ++i) {
            QCOMPARE(window.findChild<QWidget *>(lists[i])->isVisible(), i == tab);
        }
    }
    // Moved off the first tab beforehand, so that index 0 after hiding and showing proves a reset.
    tabs->setCurrentIndex(2);
    window.hide();
    window.show();
    QCOMPARE(tabs->currentIndex(), 0);
}

// A row puts one value into one line of an otherwise good settings file and gives the message and
// menu state expected after the start. Lines count from 1 here: 5 is the tray option, 6 the start
// minimised, 16 the clock style.
void TestMainWindow::settingsRepairsReachTheMenuAndClock_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<QString>("style");

    // An empty message marks a row whose value is accepted: no prompt, no kept copy.
    const QString noDamage;
    // The valid styles are 0, 1 and 2, so 3 is the first value out of range and falls back to the
    // analog clock. The messages start with a space because the test puts them straight after the
    // file's name.
    QTest::newRow("clock style 3") << 16 << "3"
                                   << " je poškozen. Některá nastavení mohou být změněna!" << true << false << "Ana1";
    QTest::newRow("clock style 2") << 16 << "2" << noDamage << true << false << "Digit_bez";
    QTest::newRow("clock style 1") << 16 << "1" << noDamage << true << false << "Digit_s";
    QTest::newRow("tray false") << 5 << "false" << noDamage << false << false << "Ana1";
    QTest::newRow("tray damaged") << 5 << "ano"
                                  << " je poškozen. Minimalizace do lišty bude aktivována!" << true << false << "Ana1";
    QTest::newRow("minimise true") << 6 << "true" << noDamage << true << true << "Ana1";
    // A damaged value switches this option on, although the default settings have it off; the
    // damaged tray option likewise ends up on.
    QTest::newRow("minimise damaged") << 6 << "x"
                                      << " je poškozen. Některá nastavení mohou být změněna!" << true << true << "Ana1";
}

void TestMainWindow::settingsRepairsReachTheMenuAndClock()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(bool, tray);
    QFETCH(bool, minimise);
    QFETCH(QString, style);

    test::TestEnvironment env;
    env.settingsFile(QDateTime(QDate(2026, 12, 21), QTime(23, 59, 59)))
        .set(line - 1, value)
        .write(env.dataFile(".ini"));
    // Read before the windows are built, because the start may rewrite the file and the damaged
    // bytes would be gone.
    const QByteArray found = readBytes(env.dataFile(".ini"));

    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    // What the check repairs reaches the file at the start's end, what was found kept beside it.
    const QString kept = env.dataFile(".ini.damaged-20261222-100000");
    // Compares the whole list of prompts, so a second message, or any message for an accepted
    // value, fails too. The stamp in the kept copy's name, 20261222-100000, is date and time, so
    // it depends on the clock the environment starts with.
    QCOMPARE(env.prompter.texts(),
             message.isEmpty()
                 ? QStringList()
                 : QStringList{"Soubor denovka.ini" + message +
                               "\nPoškozený soubor byl uschován jako denovka.ini.damaged-20261222-100000."});
    QCOMPARE(QFileInfo::exists(kept), !message.isEmpty());
    if (!message.isEmpty()) {
        // The kept copy must match the damaged file byte for byte, while the settings file itself
        // must have changed, which shows that the repair was written and not just held in memory.
        QCOMPARE(readBytes(kept), found);
        QVERIFY(readBytes(env.dataFile(".ini")) != found);
    }
    QCOMPARE(action(window, "traybar")->isChecked(), tray);
    QCOMPARE(action(window, "minimalizovat")->isChecked(), minimise);
    QVERIFY(action(window, style.toLatin1().constData())->isChecked());
    // The two clock faces exclude each other: Panel4 for the analog style, AdvPanel1 for both
    // digital ones.
    QCOMPARE(window.findChild<QWidget *>("Panel4")->isVisible(), style == "Ana1");
    QCOMPARE(window.findChild<QWidget *>("AdvPanel1")->isVisible(), style != "Ana1");
}

void TestMainWindow::clockStylesShowTheirPanels()
{
    test::TestEnvironment env;
    // A time with one digit in each part shows the format: the hour stays unpadded, minutes and
    // seconds get a zero, "9:05:07".
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 7)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    auto *time = window.findChild<QLabel *>("Label35");

    action(window, "Digit_bez")->trigger();
    QVERIFY(window.findChild<QWidget *>("AdvPanel1")->isVisible());
    QVERIFY(!window.findChild<QWidget *>("Shape4")->isVisible());
    QVERIFY(!window.findChild<QWidget *>("SRGradient1")->isVisible());
    QCOMPARE(time->text(), QString("9:05:07"));
    // Centred in a width of 175 that begins at 12, with integer division: a label 100 wide leaves
    // 75, half of it is 37, and x is 49. The expected value uses the measured width, so it holds
    // for other fonts.
    QCOMPARE(time->x(), (175 - time->width()) / 2 + 12);
    // Measured only once the digital clock shows, and then centred like the time.
    const auto *date = window.findChild<QLabel *>("Label36");
    QVERIFY(date->width() > 0);
    QCOMPARE(date->x(), (175 - date->width()) / 2 + 12);
    // The number stored for a style is the one the start reads back: 2 for Digit_bez, 1 for
    // Digit_s, 0 for Ana1, as in the rows of settingsRepairsReachTheMenuAndClock_data.
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::clock_style), QString("2"));

    action(window, "Digit_s")->trigger();
    QVERIFY(window.findChild<QWidget *>("Shape4")->isVisible());
    QVERIFY(window.findChild<QWidget *>("SRGradient1")->isVisible());
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::clock_style), QString("1"));

    action(window, "Ana1")->trigger();
    QVERIFY(window.findChild<QWidget *>("Panel4")->isVisible());
    QVERIFY(!window.findChild<QWidget *>("AdvPanel1")->isVisible());
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::clock_style), QString("0"));
}

// Compares pictures of the tab bar without and with focus, so it checks that something visible
// changes and does not tie itself to a particular frame or colour.
void TestMainWindow::tabBarShowsItsFocus()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below would fail for the
    // wrong reason without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *pages = window.findChild<QTabWidget *>();
    QTabBar *bar = pages->tabBar();
    QCOMPARE(pages->currentIndex(), int(TForm1::AnniversaryPage));
    // Gives the focus to the list on the current tab, so that the first picture is certain to show
    // the bar without it.
    window.findChild<QWidget *>("lvVyroci")->setFocus();
    QVERIFY(!bar->hasFocus());
    const QImage unfocused = bar->grab().toImage();
    // The focus arrives as if by the Tab key, the case in which a user needs to see where it went.
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(bar->hasFocus());
    const QImage focused = bar->grab().toImage();
    QVERIFY(focused != unfocused);
    // Only the current tab is framed: the others look as they did.
    const QRect other = bar->tabRect(bar->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(focused.copy(other), unfocused.copy(other));
}

void TestMainWindow::clockReadsAsTheTimeItShows_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("face");
    QTest::newRow("analog") << "Ana1"
                            << "Panel4";
    QTest::newRow("digital") << "Digit_s"
                             << "AdvPanel1";
}

// What a screen reader gets from either clock face: a fixed name, and the time as the value, which
// has to follow the ticks.
void TestMainWindow::clockReadsAsTheTimeItShows()
{
    QFETCH(QString, style);
    QFETCH(QString, face);
    test::TestEnvironment env;
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 7)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    action(window, qPrintable(style))->trigger();
    // The query gives null for a widget without an accessible interface, so it is checked before
    // it is used. The pointer stays in use after the tick, to see the same interface report the
    // new time.
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(face));
    QVERIFY(clock);
    QCOMPARE(clock->text(QAccessible::Name), QString("Hodiny"));
    QCOMPARE(clock->text(QAccessible::Value), QString("9:05:07"));
    // Moving the clock changes nothing on screen by itself; the tick that follows makes the window
    // read it.
    env.clock.advanceSeconds(1);
    window.Timer1Timer();
    QCOMPARE(clock->text(QAccessible::Value), QString("9:05:08"));
    QCOMPARE(clock->text(QAccessible::Description), QString("9:05:08"));
}

void TestMainWindow::datePanelShowsTodayAndTomorrow()
{
    test::TestEnvironment env;
    // Replaces the name-day file before the windows are built, since the start already looks for
    // it and asks for another when it is missing.
    writeBytes(env.directory.filePath("czech.zyk"), nameDays);
    env.clock.set(QDateTime(QDate(2026, 4, 30), QTime(10, 0, 0)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    window.Timer1Timer();

    auto *label = window.findChild<TightLinesLabel *>("Label13");
    // The sample file has nothing for 30.4, so no text stands between the date and the comma
    // before "zítra", which leaves two commas. For 1.5 it has two names, joined by "a", and a
    // holiday, introduced by "slavíme".
    QCOMPARE(label->text(), QString("Dnes je čtvrtek 30.4.2026,, zítra má svátek Filip a Jakub, slavíme Svátek práce"));
    QCOMPARE(label->toolTip(), QString("Aktivní je Čeština"));
    QVERIFY(label->wordWrap());
    // A day that fits keeps the panel's own look.
    QCOMPARE(label->font().pointSize(), 9);
    QCOMPARE(label->font().stretch(), 100);
    QVERIFY(!label->tightLines());
}

void TestMainWindow::datePanelTextFitsItsLabel_data()
{
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<bool>("cut");

    // This row lists names and dates in turn, while the next one holds names only, twelve of them;
    // the test tells the two forms apart by their size.
    QTest::newRow("31.12 as the Czech file has it")
        << QStringList{"Nový rok", "1.1", "Den obnovy samostatného českého státu", "1.1"} << false;
    QTest::newRow("more than the smallest font holds")
        << QStringList(12, "Den obnovy samostatného českého státu") << true;
}

// Fills tomorrow, 1.1, with holidays and looks at the panel on 31.12: either the text fits whole,
// perhaps in a smaller or narrower font, or it is cut and ends in "...".
void TestMainWindow::datePanelTextFitsItsLabel()
{
    QFETCH(QStringList, holidays);
    QFETCH(bool, cut);
    QStringList lines{"Čeština", "", "Silvestr", "31.12", "", "[Statni]"};
    for (const QString &holiday : std::as_const(holidays)) {
        lines << holiday;
        // Only the long row lacks its dates. Its 12 names get a "1.1" each and become 24 lines;
        // the 4 entries of the short row are already pairs and go in as they are.
        if (holidays.size() > 4) {
            lines << "1.1";
        }
    }
    test::TestEnvironment env;
    writeBytes(env.directory.filePath("czech.zyk"), encodeWindows1250(lines.join("\r\n") + "\r\n"));
    env.clock.set(QDateTime(QDate(2026, 12, 31), QTime(10, 0, 0)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    window.Timer1Timer();

    auto *label = window.findChild<TightLinesLabel *>("Label13");
    // Holds for both rows: a cut text has to stay inside the label just as a whole one does, and
    // the font never goes below 7 points.
    QVERIFY(label->rect().contains(label->textRect()));
    QVERIFY(label->font().pointSize() >= 7);
    QCOMPARE(label->text().endsWith("..."), cut);
    // Only the most compact look is ever cut.
    if (cut) {
        QCOMPARE(label->font().pointSize(), 7);
        QVERIFY(label->font().stretch() < 100);
        QVERIFY(label->tightLines());
    }
    // A cut text shows whole in the hint, before the language.
    QCOMPARE(label->toolTip().startsWith("Dnes je čtvrtek 31.12.2026, svátek má Silvestr, zítra slavíme "), cut);
    QVERIFY(label->toolTip().endsWith("Aktivní je Čeština"));
}

// The real name-day file: 31.12 and the day of a year with the longest text, Easter holidays
// included, show whole in every skin, no glyph touching the label's edges.
void TestMainWindow::datePanelFitsTheLongestDaysOfTheCzechFile()
{
    // Reading gives an empty optional on failure, so it is checked before the lambda below
    // dereferences it.
    const std::optional<NameDayFile> calendar = readNameDayFile(DENOVKA_CZECH_ZYK);
    QVERIFY(calendar);
    const SystemFormats formats = SystemFormats::czech();
    // Builds the expected text without a window. Each day is looked up with its own year, because
    // movable holidays depend on it: for 31.12.2027, tomorrow is looked up in 2028.
    const auto panelText = [&](const QDate &day) {
        const QDate tomorrow = day.addDays(1);
        return datePanelText(dayTexts(nameDayFragmentForDay(*calendar, dayKey(day), day.year()),
                                      nameDayFragmentForDay(*calendar, dayKey(tomorrow), tomorrow.year()), day,
                                      formats));
    };
    QDate longest;
    qsizetype longestSize = 0;
    for (QDate day(2027, 1, 1); day.year() == 2027; day = day.addDays(1)) {
        const qsizetype size = panelText(day).size();
        if (size > longestSize) {
            longest = day;
            longestSize = size;
        }
    }
    for (const QDate &day : {QDate(2026, 12, 31), longest}) {
        const QString text = panelText(day);
        for (const BuiltInSkinInfo &skin : builtInSkins()) {
            // Made anew for each pair of day and skin, so that no skin or setting chosen in one
            // round carries over to the next.
            test::TestEnvironment env;
            // QFile::copy does not overwrite an existing file, so the one already in the directory
            // has to go first.
            QFile::remove(env.directory.filePath("czech.zyk"));
            QVERIFY(QFile::copy(DENOVKA_CZECH_ZYK, env.directory.filePath("czech.zyk")));
            env.clock.set(QDateTime(day, QTime(10, 0, 0)));
            ApplicationWindows windows(env.services, env.executable());
            TForm1 &window = windows.mainWindow();
            window.show();
            window.findChild<QAction *>(skin.menuItem.toString())->trigger();
            window.Timer1Timer();

            const auto *label = window.findChild<TightLinesLabel *>("Label13");
            const QString where = day.toString("d.M.yyyy ") + skin.caption.toString();
            // Equality with the full text, and a hint that holds the language alone, show that
            // nothing was cut.
            QCOMPARE(label->text(), text);
            QCOMPARE(label->toolTip(), QString("Aktivní je Čeština"));
            QVERIFY2(label->rect().contains(label->textRect()), qPrintable(where));
            QVERIFY2(label->font().pointSize() >= 7, qPrintable(where));
            // The layout's rectangle says where the text should be; this looks at the pixels
            // really drawn. The first and last rows must stay blank: in a label 40 high, ink may
            // reach from row 1 to row 38.
            const auto [inkTop, inkBottom] = inkRows(*window.findChild<QWidget *>("Panel1"), *label);
            QVERIFY2(inkTop > 0 && inkBottom < label->height() - 1, qPrintable(where));
        }
    }
}

void TestMainWindow::datePanelFollowsTheDayWithoutAMidnightTick()
{
    test::TestEnvironment env;
    writeBytes(env.directory.filePath("czech.zyk"), nameDays);
    // Two seconds before midnight, so the first text is certainly made for the old day.
    env.clock.set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    window.Timer1Timer();
    auto *label = window.findChild<QLabel *>("Label13");
    QCOMPARE(label->text(), QString("Dnes je čtvrtek 31.12.2026, svátek má Sylvestr, zítra slavíme Nový rok"));

    // The machine slept over midnight: no tick at 00:00:00.
    env.clock.set(QDateTime(QDate(2027, 1, 1), QTime(7, 30, 12)));
    // The first tick after the jump is at 7:30:12, so the new date has to be noticed without
    // passing midnight. The panel gets two ticks to catch up before it is read.
    window.Timer1Timer();
    window.Timer1Timer();
    // The text ends at "zítra" because the sample file has nothing for 2.1. The date of the
    // digital clock is checked as well, although the analog face is showing.
    QCOMPARE(label->text(), QString("Dnes je pátek 1.1.2027, slavíme Nový rok, zítra"));
    QCOMPARE(window.findChild<QLabel *>("Label36")->text(), QString("1.1.2027"));
}

void TestMainWindow::secondFiftyNineRecordsTheLastRunMoment()
{
    test::TestEnvironment env;
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(12, 0, 57)));
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    // The start second is the first tick's to scan.
    QCOMPARE(settingsLine(env, 2), QString("12:00:56"));

    env.clock.advanceSeconds(1);
    window.Timer1Timer();
    QCOMPARE(settingsLine(env, 2), QString("12:00:56"));
    env.clock.advanceSeconds(1);
    window.Timer1Timer();
    QCOMPARE(settingsLine(env, 2), QString("12:00:59"));
}

void TestMainWindow::clickingTheDatePanelOpensTheCalendar()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    bool calendarWasModal = false;
    // In place before the click, since the calendar opens while the click is still being handled.
    // The flag is captured by reference and compares the modal widget with the calendar window
    // itself, so another dialog would not pass.
    const test::ModalAnswerer answerer([&](QWidget *modal) { calendarWasModal = modal == windows.calendarWindow; });
    QTest::mouseClick(window.findChild<QWidget *>("Label13"), Qt::LeftButton);
    QVERIFY(calendarWasModal);
}

void TestMainWindow::missingNameDayFileAsksForAnother()
{
    test::TestEnvironment env;
    QFile::remove(env.directory.filePath("czech.zyk"));
    const QString chosen = env.directory.filePath("jina.zyk");
    writeBytes(chosen, nameDays);
    // The answer has to be ready before the windows are built: the question comes during their
    // construction, without show() being called.
    env.filePicker.answer(chosen);

    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    QCOMPARE(env.prompter.texts(), QStringList{"Soubor s kalendářem nebyl nalezen, prosím zvolte ho."});
    QCOMPARE(env.prompter.asked()[0].icon, QMessageBox::Critical);
    // The picker records title, starting directory and filter joined by "|", so one comparison
    // covers all three.
    QCOMPARE(env.filePicker.asked(),
             QStringList{"Nahrát jazykovou mutaci|" + env.directory.path() + "/|Soubory s jazykem kalendáře (*.zyk)"});
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::name_day_file), chosen);
    QCOMPARE(settingsLine(env, 27), chosen);
}

void TestMainWindow::dialogsOfAWindowAtTheScreenEdgeStayOnTheScreen()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    // The available area leaves out taskbars and the like, so a dialog inside it is not covered by
    // them.
    const QRect room = window.screen()->availableGeometry();
    // Made before its first showing, to be read at it.
    windows.allInOrder();
    auto *names = windows.mainWindow().findChild<QDialog *>(QStringLiteral("TForm_jmena"));
    QVERIFY(names);

    // Centred on the main window where there is room.
    window.move(room.center() - window.rect().center());
    action(window, "Kestnjmna1")->trigger();
    // Allows 4 pixels in all, across and down together, for rounding when the two frames' centres
    // are worked out.
    QVERIFY((names->frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 4);
    // Hidden before the window moves, so that the next trigger is a new showing and the place is
    // worked out again.
    names->hide();

    // Leaves only about 100 by 50 pixels of the window on the screen, so a dialog simply centred
    // on it would run off at the right and the bottom.
    window.move(room.bottomRight() - QPoint(100, 50));
    action(window, "Kestnjmna1")->trigger();
    QVERIFY2(
        room.contains(names->frameGeometry()),
        qPrintable(QString("%1,%2 %3x%4").arg(names->x()).arg(names->y()).arg(names->width()).arg(names->height())));
    names->hide();
    // For a window 640 by 304 this puts the centre about 20 right of the screen's corner and 48
    // above it. A dialog centred there would begin outside, so it is expected exactly in the
    // corner.
    window.move(room.topLeft() - QPoint(300, 200));
    action(window, "Kestnjmna1")->trigger();
    QCOMPARE(names->frameGeometry().topLeft(), room.topLeft());
}

// Opens the first menu from the keyboard and checks that its items have access keys while it is
// open and lose them once it is closed.
void TestMainWindow::f10AndAccessKeysReachTheMenus()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *bar = window.findChild<QMenuBar *>(QStringLiteral("ActionMainMenuBar1"));
    auto *functions = window.findChild<QMenu *>(QStringLiteral("Funkce1"));

    QTest::keyClick(&window, Qt::Key_F10);
    // Retried for a while, because a popup may appear or vanish only after further events; the
    // check after Escape waits in the same way.
    QTRY_VERIFY(functions->isVisible());
    QCOMPARE(bar->activeAction(), functions->menuAction());
    // Every item of the open menu has its own key; the separators have none.
    QSet<QChar> keys;
    int items = 0;
    for (const QAction *item : functions->actions()) {
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        ++items;
        const QChar key = accessKeyOf(item->text());
        QVERIFY2(!key.isNull(), qPrintable(item->text()));
        keys.insert(key.toLower());
    }
    // A set drops repeats, so the sizes agree only if no two items share a key. The keys went in
    // as lower case, since "K" and "k" are the same key to a user. "Konec" therefore takes n, k
    // being used by "Kalendář...".
    QCOMPARE(keys.size(), items);
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("Kalend1"))->text(), "&Kalendář...");
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("Konec1"))->text(), "Ko&nec");

    // Closed, the menu's items read as they were built.
    QTest::keyClick(functions, Qt::Key_Escape);
    QTRY_VERIFY(!functions->isVisible());
    // The plain captions must return, because menuCaptions and the lists in layoutAndMenuTree
    // expect them without "&".
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("Kalend1"))->text(), "Kalendář...");
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("Konec1"))->text(), "Konec");
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because a class with Q_OBJECT defined in a .cpp needs its generated code in the same
// translation unit.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
