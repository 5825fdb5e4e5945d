/*
 * Starts the whole program on fake services, changes its skin through the settings file, the menu
 * items or direct colour calls, and reads the result back from the live widgets' palettes,
 * properties and pixels. Each test builds its own Program, which writes the settings, user skins
 * and task files first and then opens the main window on them, so no state passes from one test to
 * the next. The "_data" functions feed rows to the test of the same name. A helper skin with a
 * different colour in each slot shows which slot reached which element, and an event filter counts
 * paint events. Timer ticks are made by calling Timer1Timer directly, after the fake clock has
 * been moved where the time matters.
 */
#include "core/records/record_files.h"
#include "core/skins/user_skins.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/notes/note_tab.h"
#include "gui/skins/main_window_colours.h"
#include "gui/skins/skin_menu.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/elliptic_gradient.h"
#include "gui/widgets/flat_menu_bar.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/gradient_tab_widget.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/shape_circle.h"
#include "support/cut_labels.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace denovka;
using test::cutFault;

// Test data columns are stored by meta type, so addColumn and QFETCH need this type registered.
// The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<denovka::ColourScheme>)

namespace {

// Long enough to be cut in both task labels: cutLabelsKeepTheirWidth relies on the cut marks being
// visible for it.
const QString longText =
    QStringLiteral("Objednat se na preventivní prohlídku a vzít s sebou kartičku pojišťovny i výsledky z minula");
// The task is due a few seconds after the start.
const QTime taskTime(10, 0, 5);

// The program started on fake services with these settings lines and, when given, this user skins
// file; otherwise the start creates the file with its two samples.
struct Program
{
    // Declared before the windows because members are destroyed in reverse order: the windows hold
    // on to the services in here and have to go first.
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    // The files must be on disk before start(), since the program reads them while it is being
    // built. Settings lines not named in the list keep the values of the builder.
    explicit Program(const QList<std::pair<int, QString>> &settings = {}, const QStringList &userSkins = {})
    {
        test::SettingsFileBuilder file = env.settingsFile(env.clock.now());
        for (const auto &[line, value] : settings) {
            file.set(line, value);
        }
        file.write(env.dataFile(".ini"));
        if (!userSkins.isEmpty()) {
            QString error;
            QVERIFY2(skiny_uloz(env.dataFile(".zys"), UserSkinList(userSkins), &error), qPrintable(error));
        }
        // Each start has one task, so the alert and the cut labels have something to show. With
        // "H:mm:ss" its time is written as "10:00:05", five seconds after the fake clock's
        // 10:00:00, so no alert is due until a test moves the clock.
        QString error;
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), {{"Zubař", longText, "vzdy", taskTime.toString("H:mm:ss"), "1"}},
                              &error),
                 qPrintable(error));
        start();
    }

    void start()
    {
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        // The widgets of every tab, looked up by name before their tabs are shown.
        windows->mainWindow().buildAllPages();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    // The environment stays, so the new program reads the files as the old one left them and the
    // fake clock keeps its time. The reset is needed because start() assigns a new object, which
    // would otherwise be built while the old one still exists.
    void restart()
    {
        window().close();
        windows.reset();
        start();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    MainWindowColours &colours() const { return window().colours(); }
    // Searches the whole object tree of the window by type and object name, so it finds actions as
    // well as widgets. On a miss it returns null, and the callers use the result unchecked; the
    // warning then tells which name was wrong.
    template<class T = QWidget>
    T *widget(const QString &name) const
    {
        T *found = window().findChild<T *>(name);
        if (!found) {
            qWarning() << "no widget" << name;
        }
        return found;
    }
    QAction *action(const QString &name) const { return widget<QAction>(name); }
    QColor role(const QString &name, QPalette::ColorRole role) const { return widget(name)->palette().color(role); }
    // Every page as the user sees it, the clock included.
    QList<QImage> pictures() const
    {
        // Grabs the whole window once for each tab, so whatever lies outside the tabs is in every
        // picture. Afterwards the first tab is current, whichever one was before.
        QList<QImage> pictures;
        auto *pages = widget<QTabWidget>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            pictures.append(window().grab().toImage());
        }
        pages->setCurrentIndex(0);
        return pictures;
    }
    // The skin items are told from other checkable items by sharing the action group of
    // "Klasickskin1". The result is the object name of the checked item, or an empty string when
    // none is checked, as after a start with an unknown skin word.
    QString checkedSkin() const
    {
        for (QAction *item : window().findChildren<QAction *>()) {
            if (item->isCheckable() && item->isChecked() && item->actionGroup() &&
                item->actionGroup()->actions().contains(action("Klasickskin1"))) {
                return item->objectName();
            }
        }
        return QString();
    }
};

// A user skin whose 23 colours all differ (slot k: red 10k, green 255 - 10k, blue 5k), so a colour
// put on the wrong element names the slot it came from.
Colour distinctColour(int slot)
{
    // All three parts stay within 0 to 255 for the 23 slots: slot 1 gives (10, 245, 5) and slot 23
    // gives (230, 25, 115).
    return Colour::fromRgb(slot * 10, 255 - slot * 10, slot * 5);
}

// Builds the lines of a skins file with a single skin: three leading lines, the last being its
// name, then one colour per line in slot order. Slots count from 1, while the skin itself has
// index 0, which is what a user slot's settings line must hold to select it.
QStringList distinctSkinFile()
{
    QStringList lines{QStringLiteral("1"), QString(), QStringLiteral("Rozlišený")};
    for (int slot = 1; slot <= colourSlotCount; ++slot) {
        lines.append(colourToText(distinctColour(slot)));
    }
    return lines;
}

QColor slotColour(int slot)
{
    return toQColor(distinctColour(slot));
}

// Counts the paintings of every widget of the application.
class PaintCounter final : public QObject
{
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // widgets created later are counted without registering them.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int most() const
    {
        int most = 0;
        for (const int count : m_counts) {
            most = std::max(most, count);
        }
        return most;
    }
    // Gives 0 for an object that has not been painted since the last clear().
    int of(const QObject *widget) const { return m_counts.value(widget); }
    // The most paints of a widget that is neither `outside` nor inside it.
    int mostOutside(const QWidget *outside) const
    {
        // The cast skips watched objects that are not widgets, and it reads the object behind each
        // key, so the counted objects must still be alive when this is called.
        int most = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            const auto *widget = qobject_cast<const QWidget *>(it.key());
            if (widget && widget != outside && !outside->isAncestorOf(widget)) {
                most = std::max(most, it.value());
            }
        }
        return most;
    }
    void clear() { m_counts.clear(); }

protected:
    // Returning false lets each event go on to its receiver. Returning true would swallow the
    // paints that are being counted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++m_counts[watched];
        }
        return false;
    }

private:
    QHash<const QObject *, int> m_counts;
};

ColourScheme builtIn(BuiltInSkin skin)
{
    return builtInSkin(skin).look.colours;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in "_data" is
// called before its test, which then runs once for each row.
class TestMainWindowSkins : public QObject
{
    Q_OBJECT

private slots:
    void startAppliesTheSkinOfLine4_data();
    void startAppliesTheSkinOfLine4();
    void userSlotNamingAnExistingSkinSurvivesTheStart();
    void everySlotColoursItsElements();
    void darkWritesBlackAndComesBackAfterARestart();
    void onlyClassicHasThreeDTabsAndRaisedBevels_data();
    void onlyClassicHasThreeDTabsAndRaisedBevels();
    void previewIsUndoneExactly_data();
    void previewIsUndoneExactly();
    void emptySchemeIsNotGivenBack();
    void cutLabelsKeepTheirWidth();
    void digitalDigitsFollowTheirSlot_data();
    void digitalDigitsFollowTheirSlot();
    void menuBarComesBackOnTickAndRestore();
    void emptyLine3StopsTheMenuBarColouring();
    void skinChangePaintsEachWidgetOnce();
};

void TestMainWindowSkins::startAppliesTheSkinOfLine4_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("slotLine"); // settings line 24, user slot 3
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<std::optional<ColourScheme>>("scheme");

    // Each built-in skin is started by its own settings word, which must be left unchanged and
    // must tick that skin's menu item. The user slot is "-1", meaning not set, so it plays no
    // part.
    for (const BuiltInSkinInfo &info : builtInSkins()) {
        QTest::newRow(qPrintable(info.settingsWord.toString()))
            << info.settingsWord.toString() << "-1" << info.menuItem.toString() << info.settingsWord.toString()
            << std::optional(info.look.colours);
    }
    // Exact words only; the Current scheme stays empty.
    QTest::newRow("Grass") << "Grass"
                           << "-1" << QString() << "Grass" << std::optional<ColourScheme>();
    QTest::newRow("empty user slot") << "3"
                                     << "-1"
                                     << "grass"
                                     << "grass" << std::optional(builtIn(BuiltInSkin::Grass));
    QTest::newRow("user slot") << "3"
                               << "1"
                               << "user03"
                               << "3" << UserSkinList::samples().colours(1);
}

void TestMainWindowSkins::startAppliesTheSkinOfLine4()
{
    QFETCH(QString, word);
    QFETCH(QString, slotLine);
    QFETCH(QString, checked);
    QFETCH(QString, line4);
    QFETCH(std::optional<ColourScheme>, scheme);

    Program program({{SettingsLine::skin, word}, {SettingsLine::user_skin_3, slotLine}});
    QCOMPARE(program.checkedSkin(), checked);
    QCOMPARE(program.window().settings().getpole_lb3(SettingsLine::skin), line4);
    QCOMPARE(program.window().skins().currentScheme().colours(), scheme);
    // None of these starts may show a box, so the fallback from an empty user slot is silent too.
    QVERIFY(program.env.prompter.asked().isEmpty());
}

// The settings check reads the user skins the start has just loaded: a slot that names one of them
// keeps it, shows its name and is the only slot shown.
void TestMainWindowSkins::userSlotNamingAnExistingSkinSurvivesTheStart()
{
    // Without a skins file the start creates two samples, with indexes 0 and 1. Slot 1 therefore
    // names a real skin, while slot 2 with index 5 points past the end, is reported and is set
    // back to "-1". Were the check made before the skins were loaded, slot 1 would be lost as
    // well.
    Program program({{SettingsLine::user_skin_1, "1"}, {SettingsLine::user_skin_2, "5"}});
    // The time in the name of the kept copy comes from the fake clock, which makes the whole text
    // predictable.
    QCOMPARE(program.env.prompter.texts(),
             QStringList({"Soubor denovka.ini je poškozen. Druhý uživatelský skin není nastaven!\n"
                          "Poškozený soubor byl uschován jako denovka.ini.damaged-20261222-100000."}));
    const SettingsStore &settings = program.window().settings();
    QCOMPARE(settings.getpole_lb3(SettingsLine::user_skin_1), QString("1"));
    QCOMPARE(settings.getpole_lb3(SettingsLine::user_skin_2), QString("-1"));
    QCOMPARE(program.action("user01")->text(), QString("Růžovááááá"));
    QVERIFY(program.action("user01")->isVisible());
    for (const char *empty : {"user02", "user03", "user04", "user05"}) {
        QVERIFY2(!program.action(empty)->isVisible(), empty);
    }
    QCOMPARE(program.window().skins().userSkins(), UserSkinList::samples());

    program.action("user01")->trigger();
    QCOMPARE(settings.getpole_lb3(SettingsLine::skin), QString("1"));
    QCOMPARE(program.window().skins().currentScheme().colours(), UserSkinList::samples().colours(1));
}

void TestMainWindowSkins::everySlotColoursItsElements()
{
    // Slot 1 points to index 0, the only skin in the file, so every colour checked below can be
    // traced to its slot number.
    Program program({{SettingsLine::skin, "1"}, {SettingsLine::user_skin_1, "0"}}, distinctSkinFile());
    QCOMPARE(program.checkedSkin(), QString("user01"));
    // The task tab's alert shows, so that its texts have a colour to show.
    program.env.clock.set(QDateTime(program.env.clock.now().date(), taskTime));
    program.window().Timer1Timer();
    QVERIFY(program.widget("nazev2")->isVisibleTo(program.widget("Panel2")));

    // The frame has no slot of its own here: it takes slot 1, like the base of the bar.
    const MenuBarColours bar = program.window().menu().barColours();
    QCOMPARE(bar.base, slotColour(1));
    QCOMPARE(bar.selected, slotColour(2));
    QCOMPARE(bar.selectedText, slotColour(3));
    QCOMPARE(bar.frame, slotColour(1));
    // The second menu row is checked between two triggers of the same item, so that the checks
    // after it run with the item triggered an even number of times.
    program.action("Skrtkolnek1")->trigger();
    QCOMPARE(program.widget<FlatMenuBar>("menuBarRow2")->colours(), bar);
    program.action("Skrtkolnek1")->trigger();

    const TabColours tabs = program.widget<GradientTabWidget>("PageControl1")->tabColours();
    QCOMPARE(tabs.active, slotColour(4));
    QCOMPARE(tabs.inactiveMain, slotColour(6));
    QCOMPARE(tabs.inactiveSecondary, slotColour(7));
    // The active tab, the sheet and the details box all start from slot 4. Slot 5 is the second
    // gradient colour of sheet and box, while the inactive tabs have their own pair, slots 6 and
    // 7.
    for (int page = 1; page <= 4; ++page) {
        const auto *sheet = program.widget<GradientPanel>(QStringLiteral("TabSheet%1").arg(page));
        const auto *details = program.widget<GradientGroupBox>(QStringLiteral("groupbox%1").arg(page));
        QCOMPARE(sheet->mainColour(), slotColour(4));
        QCOMPARE(sheet->secondaryColour(), slotColour(5));
        QCOMPARE(details->mainColour(), slotColour(4));
        QCOMPARE(details->secondaryColour(), slotColour(5));
        QCOMPARE(details->palette().color(QPalette::WindowText), slotColour(9));
    }

    for (const char *panel : {"Panel2", "Panel3", "Panel5"}) {
        QCOMPARE(program.role(panel, QPalette::Window), slotColour(8));
        QCOMPARE(program.role(panel, QPalette::WindowText), slotColour(9));
    }
    // The button shares its background, slot 8, with the panels, but its text takes slot 10, the
    // colour of the alert texts, and not slot 9 of the ordinary texts.
    QCOMPARE(program.role("BitBtn1", QPalette::Button), slotColour(8));
    QCOMPARE(program.role("BitBtn1", QPalette::ButtonText), slotColour(10));
    for (const char *text : {"nazev", "text", "tecky1", "Label37"}) {
        QCOMPARE(program.role(text, QPalette::WindowText), slotColour(9));
    }
    QCOMPARE(program.window().findChild<NoteTab *>()->captionColour(), slotColour(9));
    for (const char *alert : {"nazev2", "text2", "tecky1a"}) {
        QCOMPARE(program.role(alert, QPalette::WindowText), slotColour(10));
    }
    // The note's own text is no text of the skin.
    QCOMPARE(program.role("Memo1", QPalette::Text), QGuiApplication::palette().color(QPalette::Text));

    for (const char *clockPanel : {"Panel4", "AdvPanel1"}) {
        QCOMPARE(program.widget<GradientPanel>(clockPanel)->mainColour(), slotColour(12));
        QCOMPARE(program.widget<GradientPanel>(clockPanel)->secondaryColour(), slotColour(13));
    }
    for (const char *disc : {"SRGradient1", "SRGradient2"}) {
        QCOMPARE(program.widget<EllipticGradient>(disc)->startColour(), slotColour(14));
        QCOMPARE(program.widget<EllipticGradient>(disc)->endColour(), slotColour(23));
    }
    // The fill of this circle, the start colour of the gradient discs and the background of the
    // numerals are all slot 14.
    QCOMPARE(program.widget<ShapeCircle>("Shape2")->brushColour(), slotColour(14));
    for (int numeral = 1; numeral <= 12; ++numeral) {
        const QString name = QStringLiteral("Label%1").arg(numeral);
        QCOMPARE(program.role(name, QPalette::Window), slotColour(14));
        QCOMPARE(program.role(name, QPalette::WindowText), slotColour(15));
    }
    for (const char *circle : {"Shape1", "Shape2", "Shape3"}) {
        QCOMPARE(program.widget<ShapeCircle>(circle)->penColour(), slotColour(16));
    }
    QCOMPARE(program.widget<ShapeCircle>("Shape1")->brushColour(), slotColour(20));
    QCOMPARE(program.role("Panel1", QPalette::Window), slotColour(21));
    QCOMPARE(program.role("Label13", QPalette::WindowText), slotColour(22));
}

void TestMainWindowSkins::darkWritesBlackAndComesBackAfterARestart()
{
    Program program;
    QCOMPARE(program.checkedSkin(), QString("grass"));
    program.action("Blackskin1")->trigger();
    QCOMPARE(program.checkedSkin(), QString("Blackskin1"));
    QCOMPARE(program.window().settings().getpole_lb3(SettingsLine::skin), QString("black"));
    // The trigger has so far been checked only in the settings held in memory. This call writes
    // them out, and the line read back from the file uses the same index as the settings store.
    program.window().writers().zapsat_cas();
    QCOMPARE(test::crlfLines(test::readBytes(program.env.dataFile(".ini"))).value(SettingsLine::skin),
             QByteArray("black"));

    program.restart();
    QCOMPARE(program.checkedSkin(), QString("Blackskin1"));
    QCOMPARE(program.window().skins().currentScheme().colours(), std::optional(builtIn(BuiltInSkin::Dark)));
    QCOMPARE(program.window().menu().barColours().frame, QColor(Qt::black));
}

void TestMainWindowSkins::onlyClassicHasThreeDTabsAndRaisedBevels_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("classic");
    for (const BuiltInSkinInfo &info : builtInSkins()) {
        // Only the Classic row expects true. It triggers the skin that is already active, so
        // choosing a skin again must not lose its style.
        QTest::newRow(qPrintable(info.menuItem.toString()))
            << info.menuItem.toString() << (info.skin == BuiltInSkin::Classic);
    }
    QTest::newRow("user skin") << "user01" << false;
}

void TestMainWindowSkins::onlyClassicHasThreeDTabsAndRaisedBevels()
{
    QFETCH(QString, item);
    QFETCH(bool, classic);
    // Starting in Classic makes the change visible: the 3D tabs are there at first, and every
    // other skin has to take them away. User slot 1 is filled so that its menu item has a skin to
    // apply.
    Program program({{SettingsLine::skin, "classic"}, {SettingsLine::user_skin_1, "0"}});
    QVERIFY(program.widget<GradientTabWidget>("PageControl1")->threeD());
    QVERIFY(!program.action("Barvyostatnchoken1")->isEnabled());

    program.action(item)->trigger();
    QCOMPARE(program.widget<GradientTabWidget>("PageControl1")->threeD(), classic);
    for (const char *clockPanel : {"Panel4", "AdvPanel1"}) {
        const auto *panel = program.widget<QFrame>(clockPanel);
        QCOMPARE(panel->frameShape() == QFrame::Panel && panel->frameShadow() == QFrame::Raised, classic);
    }
    QCOMPARE(program.action("Barvyostatnchoken1")->isEnabled(), !classic);
}

void TestMainWindowSkins::previewIsUndoneExactly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("userSkinPreview");
    // The two rows cross the style border in both directions: into Classic, which adds the 3D
    // tabs, and out of it, which removes them.
    QTest::newRow("Dark, Classic previewed") << "black" << false;
    QTest::newRow("Classic, a user skin previewed") << "classic" << true;
}

// A preview (storing off) changes only the screen: the Current scheme stays, and giving it back
// shows every page as before, to the pixel, the clock's hands too, with the style of its skin.
void TestMainWindowSkins::previewIsUndoneExactly()
{
    QFETCH(QString, stored);
    QFETCH(bool, userSkinPreview);
    Program program({{SettingsLine::skin, stored}});
    // The fake clock is not moved in this test, so the hands keep their position and pictures can
    // differ only through the preview.
    const QList<QImage> before = program.pictures();
    const std::optional<ColourScheme> scheme = program.window().skins().currentScheme().colours();
    const bool classic = stored == u"classic";

    MainWindowColours &colours = program.colours();
    if (userSkinPreview) {
        QVERIFY(program.window().skinMenu().user00(0, false));
        QCOMPARE(colours.previewMenuColour(), QString("$00C56A31"));
    } else {
        colours.applyLook(builtInSkin(BuiltInSkin::Classic).look, builtInSkinOperationOrder(), false);
    }
    const Colour red = Colour::fromRgb(255, 0, 0);
    // Safe to dereference, because both stored words name built-in skins and so the Current scheme
    // is filled.
    const ColourScheme now = *scheme;
    // Passes the stored skin's own colours for the dial, digits, outline and centre, and red for
    // the three hands, so vrat_barvy() has hand colours to undo as well. The last argument, false,
    // keeps the call a preview.
    colours.barva_hodiny(now[ColourSlot::DialMain], now[ColourSlot::DialSecondary], now[ColourSlot::Digits],
                         now[ColourSlot::Outline], now[ColourSlot::Centre], red, red, red, false);
    QCOMPARE(program.window().skins().currentScheme().colours(), scheme);
    // The style follows the previewed skin: with Dark stored and Classic previewed the tabs are
    // 3D, with Classic stored they are not.
    QCOMPARE(program.widget<GradientTabWidget>("PageControl1")->threeD(), !classic);
    const QList<QImage> previewed = program.pictures();
    // Every page must really have changed. Otherwise the comparison after the undo would pass even
    // if nothing had been restored.
    for (int page = 0; page < before.size(); ++page) {
        QVERIFY(previewed[page] != before[page]);
    }

    colours.vrat_barvy();
    QCOMPARE(program.pictures(), before);
    QCOMPARE(program.widget<GradientTabWidget>("PageControl1")->threeD(), classic);
    QCOMPARE(program.action("Barvyostatnchoken1")->isEnabled(), !classic);
    QCOMPARE(program.window().menu().barColours().frame, toQColor(now[ColourSlot::MenuBar]));
    // The text of the preview menu colour goes back too, so it no longer holds the colour of the
    // skin that was previewed.
    QCOMPARE(colours.previewMenuColour(), colourToText(now[ColourSlot::MenuBar]));
}

void TestMainWindowSkins::emptySchemeIsNotGivenBack()
{
    // "Grass" with a capital is no known word, so the Current scheme is empty. vrat_barvy() then
    // has nothing to apply and the previewed red stays.
    Program program({{SettingsLine::skin, "Grass"}});
    const Colour red = Colour::fromRgb(255, 0, 0);
    program.colours().barva_hl_menu(red, red, red, false);
    program.colours().vrat_barvy();
    QCOMPARE(program.window().menu().barColours().base, QColor(Qt::red));
}

void TestMainWindowSkins::cutLabelsKeepTheirWidth()
{
    Program program;
    // The alert first: it leaves the list with nothing selected.
    program.env.clock.set(QDateTime(program.env.clock.now().date(), taskTime));
    program.window().Timer1Timer();
    program.widget<QTabWidget>("PageControl1")->setCurrentIndex(TForm1::TaskPage);
    program.widget<RecordList>("lvZaznamy")->selectRow(0);
    // Each pair is a label and the mark shown when its text is cut: first the selected task, then
    // the alert.
    const QList<std::pair<const char *, const char *>> cuts{{"text", "tecky1"}, {"text2", "tecky1a"}};
    QList<int> widths;
    for (const auto &[label, mark] : cuts) {
        QVERIFY2(program.widget(mark)->isVisibleTo(program.window().centralWidget()), mark);
        widths.append(program.widget(label)->width());
        auto *text = program.widget<QLabel>(label);
        const QString fault = cutFault(text, program.widget<QLabel>(mark), text->text());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The widths were taken under the starting skin. A change of colours must neither resize a
    // label nor hide its mark, also when Classic changes the style of the tabs.
    for (const char *skin : {"Modra1", "Klasickskin1", "user01"}) {
        program.action(skin)->trigger();
        for (int i = 0; i < cuts.size(); ++i) {
            QCOMPARE(program.widget(cuts[i].first)->width(), widths[i]);
            QVERIFY(program.widget(cuts[i].second)->isVisibleTo(program.window().centralWidget()));
        }
    }
}

void TestMainWindowSkins::digitalDigitsFollowTheirSlot_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("withDial");
    QTest::newRow("with dial") << "Digit_s" << true;
    QTest::newRow("without dial") << "Digit_bez" << false;
}

// The digits take the numerals' colour with a dial, the base text colour without one, whether the
// style or the colours come first.
void TestMainWindowSkins::digitalDigitsFollowTheirSlot()
{
    QFETCH(QString, style);
    QFETCH(bool, withDial);
    Program program;
    const ColourScheme grass = builtIn(BuiltInSkin::Grass);
    // Two clearly different colours tell which source the digits used: (200, 0, 0) from the
    // numerals or (0, 0, 200) from the base text. The other arguments are plain Grass colours.
    const Colour digits = Colour::fromRgb(200, 0, 0);
    const Colour baseText = Colour::fromRgb(0, 0, 200);
    const QColor expected = toQColor(withDial ? digits : baseText);
    MainWindowColours &colours = program.colours();
    const auto colourDigitsAndText = [&] {
        colours.barva_hodiny(grass[ColourSlot::DialMain], grass[ColourSlot::DialSecondary], digits,
                             grass[ColourSlot::Outline], grass[ColourSlot::Centre], grass[ColourSlot::SecondHand],
                             grass[ColourSlot::MinuteHand], grass[ColourSlot::HourHand], true);
        colours.barva_ukol_pismo(baseText, grass[ColourSlot::TaskAlertText], grass[ColourSlot::AnniversaryAlertText],
                                 true);
    };

    program.action(style)->trigger();
    colourDigitsAndText();
    QCOMPARE(program.role("Label35", QPalette::WindowText), expected);
    QCOMPARE(program.role("Label36", QPalette::WindowText), expected);

    // Moves to another clock style and another skin before the reverse order is tried, so the
    // second half does not simply read what the first half left behind.
    program.action("Ana1")->trigger();
    program.action("Blackskin1")->trigger();
    colourDigitsAndText();
    program.action(style)->trigger();
    QCOMPARE(program.role("Label35", QPalette::WindowText), expected);
    QCOMPARE(program.role("Label36", QPalette::WindowText), expected);
}

void TestMainWindowSkins::menuBarComesBackOnTickAndRestore()
{
    Program program({{SettingsLine::skin, "navy"}});
    const QColor navy = toQColor(builtIn(BuiltInSkin::Navy)[ColourSlot::MenuBar]);
    const Colour red = Colour::fromRgb(255, 0, 0);
    MainWindowColours &colours = program.colours();

    // With storing off the scheme remains Navy, so the red lasts only until the next tick colours
    // the bar again.
    colours.barva_hl_menu(red, red, red, false);
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, navy);

    colours.barva_hl_menu(red, red, red, false);
    program.window().showMinimized();
    program.window().showNormal();
    QCOMPARE(program.window().menu().barColours().base, navy);

    // While the skin manager is open the tick shows its preview colour.
    colours.setPreviewMenuColour(QStringLiteral("clRed"));
    // The preview text replaces only the base of the bar: the selected colour still comes from the
    // Navy scheme. Once the flag is off, the tick ignores the preview text, though it still says
    // "clRed".
    colours.setSkinManagerOpen(true);
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, QColor(Qt::red));
    QCOMPARE(program.window().menu().barColours().selected,
             toQColor(builtIn(BuiltInSkin::Navy)[ColourSlot::SelectedMenuItem]));
    colours.setSkinManagerOpen(false);
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, navy);
}

void TestMainWindowSkins::emptyLine3StopsTheMenuBarColouring()
{
    Program program;
    const Colour red = Colour::fromRgb(255, 0, 0);
    // Red serves as a marker: it differs from the Grass bar and from the green passed below, so
    // any colouring that does take place shows.
    program.colours().barva_hl_menu(red, red, red, false);
    program.window().settings().setPole_lb3(SettingsLine::alert_sound, QString());
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, QColor(Qt::red));
    program.colours().obarvit_hlavni_panel("clGreen", "clGreen", "clGreen");
    QCOMPARE(program.window().menu().barColours().base, QColor(Qt::red));

    // With the line filled again colouring is possible, so the bar stays red here only because of
    // the text. One bad text among the three is enough to reject the whole call, and the next tick
    // then brings back Grass.
    program.window().settings().setPole_lb3(SettingsLine::alert_sound, QStringLiteral("none"));
    // A text that is no colour changes nothing either.
    program.colours().obarvit_hlavni_panel("clGreen", "zelená", "clGreen");
    QCOMPARE(program.window().menu().barColours().base, QColor(Qt::red));
    program.window().Timer1Timer();
    QCOMPARE(program.window().menu().barColours().base, toQColor(builtIn(BuiltInSkin::Grass)[ColourSlot::MenuBar]));
}

// However many slots change, the window is painted once; a tick that changes no colour does not
// paint the menu bar.
void TestMainWindowSkins::skinChangePaintsEachWidgetOnce()
{
    Program program;
    PaintCounter paints;
    // Lets the paints left over from the start arrive and drops them, so that only those of the
    // skin change are counted.
    QCoreApplication::processEvents();
    paints.clear();

    program.action("Blackskin1")->trigger();
    // Qt merges the update requests made before control returns to the event loop into one paint.
    // A count above 1 would mean that something painted at once or let events through halfway.
    QCoreApplication::processEvents();
    // The countdown panel's labels get a second paint pass of Qt's own after the window's update
    // (seen on the offscreen platform); every other widget is painted once.
    const QWidget *countdown = program.widget("Panel3");
    // Exactly 1 proves both that something was painted and that nothing outside the countdown
    // panel was painted twice.
    QCOMPARE(paints.mostOutside(countdown), 1);
    QVERIFY(paints.of(countdown) <= 2);
    QCOMPARE(paints.of(program.window().menu().bar()), 1);
    QCOMPARE(paints.of(program.widget("TabSheet1")), 1);
    QCOMPARE(paints.of(program.widget("Panel4")), 1);

    paints.clear();
    // Events are processed after each tick, so three needless paints would count as three and not
    // be merged into one. The clock moves on each time, so its own display may change while the
    // bar and the tabs must stay untouched.
    for (int tick = 0; tick < 3; ++tick) {
        program.env.clock.advanceSeconds(1);
        program.window().Timer1Timer();
        QCoreApplication::processEvents();
    }
    QCOMPARE(paints.of(program.window().menu().bar()), 0);
    QCOMPARE(paints.of(program.widget("PageControl1")), 0);
}

// Generates main() with an application object. The .moc include below is needed because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindowSkins)
#include "test_main_window_skins.moc"
