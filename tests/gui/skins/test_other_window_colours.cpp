/*
 * Runs the program with a chosen skin and checks, through palettes and rendered pixels, which of
 * the other windows take the main window's colours and at what moment. The tests that need the
 * program each build their own SkinsProgram, so settings changed in one don't reach the next. A
 * window takes up its colours on being shown, not when a setting or the skin changes, so the order
 * is to change the setting, show the window and then compare. The last test uses no program: it
 * hands plain widgets to labelledWindowParts and looks at how they are sorted.
 */
#include "core/skins/built_in_skins.h"
#include "core/skins/system_colours.h"
#include "gui/calendar/calendar_window.h"
#include "gui/help/help_window.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/flat_menu_bar.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/gradient_tab_widget.h"
#include "skins_program.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace denovka;
using namespace denovka::test;

namespace {

// Initialised before main creates the application, so builtInSkin and the copy of its colours have
// to work without one.
const ColourScheme navy = builtInSkin(BuiltInSkin::Navy).look.colours;

QColor navyColour(ColourSlot slot)
{
    return toQColor(navy[slot]);
}

// The plain colour expected of containers and help pages whose switch is off.
QColor face()
{
    return toQColor(systemColour(SystemColour::clBtnFace));
}

// Asks the palette rather than the pixels, so one helper serves labels, group boxes and edit
// fields alike and is not disturbed by font smoothing.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The colour shown at a point of the window that no control covers.
QColor shownAt(QWidget *window, const QPoint &point)
{
    // grab() renders the window together with its children. The point indexes image pixels, which
    // equal widget coordinates at a device pixel ratio of 1.
    return window->grab().toImage().pixelColor(point);
}

// Near the top or the bottom of a gradient.
bool near(const QColor &a, const QColor &b)
{
    // The sampled points lie a few pixels inside the gradient, so an exact match can't be
    // expected. Each channel may differ by up to 19: 100 against 119 passes, 100 against 120 does
    // not, and one channel too far is enough to fail.
    return std::abs(a.red() - b.red()) < 20 && std::abs(a.green() - b.green()) < 20 &&
        std::abs(a.blue() - b.blue()) < 20;
}

} // namespace

class TestOtherWindowColours : public QObject
{
    Q_OBJECT

private slots:
    void theCalendarFollowsOnlyAnExactTrue_data();
    void theCalendarFollowsOnlyAnExactTrue();
    void eachWindowFollowsItsSwitch_data();
    void eachWindowFollowsItsSwitch();
    void spinBoxArrowsStandOutInEverySkin_data();
    void spinBoxArrowsStandOutInEverySkin();
    void theHelpWindowTakesTheTabs();
    void theDialogSetsTheSevenSwitches();
    void theMenuBarShowsTheMenusCurrentItems();
    void partsAreTheWidgetsHandedOver();
};

void TestOtherWindowColours::theCalendarFollowsOnlyAnExactTrue_data()
{
    QTest::addColumn<QString>("line7");
    QTest::addColumn<bool>("following");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    // Differs from the first row only in the capital letter, and must still count as off.
    QTest::newRow("True") << "True" << false;
}

void TestOtherWindowColours::theCalendarFollowsOnlyAnExactTrue()
{
    QFETCH(QString, line7);
    QFETCH(bool, following);
    SkinsProgram program({{SettingsLine::skin, "navy"}});
    // The start repairs a line that is neither "true" nor "false"; in memory any other text is off.
    program.window().settings().setPole_lb3(SettingsLine::colour_calendar, line7);
    TForm2 *calendar = program.windows->calendarWindow;
    calendar->show();
    // The gradient starts below the menu bar, so the upper point is taken 2 pixels under it. An x
    // of 3 keeps both points at the left edge, clear of the controls.
    const QPoint top(3, calendar->findChild<QMenuBar *>()->height() + 2);
    const QPoint bottom(3, calendar->height() - 2);
    // Read while the calendar is showing and kept, because it is compared again after the skin
    // changes to prove that a hidden window keeps its old colours.
    const MenuBarColours menuBar = calendar->findChild<FlatMenuBar *>("ActionMainMenuBar1")->colours();
    if (following) {
        QVERIFY(near(shownAt(calendar, top), navyColour(ColourSlot::TabPanelMain)));
        QVERIFY(near(shownAt(calendar, bottom), navyColour(ColourSlot::TabPanelSecondary)));
        QCOMPARE(textColour(program.in(calendar, "Label3")), QColor(Qt::white));
        QCOMPARE(textColour(program.in(calendar, "Label6")), QColor(Qt::white));
        QCOMPARE(program.in(calendar, "GroupBox2")->palette().color(QPalette::Window),
                 navyColour(ColourSlot::TabPanelSecondary));
        QCOMPARE(menuBar, program.window().menu().barColours());
    } else {
        // Without the gradient the background is one flat colour, so this comparison can be exact.
        QCOMPARE(shownAt(calendar, bottom), calendar->palette().color(QPalette::Window));
        QCOMPARE(textColour(program.in(calendar, "Label3")), QColor(Qt::black));
        QCOMPARE(menuBar, (MenuBarColours{face(), QColor(0xC6, 0xD3, 0xEF), Qt::black, QColor(0x31, 0x69, 0xC6)}));
    }
    calendar->hide();

    // A skin chosen meanwhile shows from the next showing on.
    program.window().menu().grass->trigger();
    // The calendar is hidden when the skin changes, so its menu bar must still have the colours of
    // the last showing.
    QCOMPARE(calendar->findChild<FlatMenuBar *>("ActionMainMenuBar1")->colours(), menuBar);
    calendar->show();
    const QColor grassPanel = toQColor(builtInSkin(BuiltInSkin::Grass).look.colours[ColourSlot::TabPanelMain]);
    // One comparison covers all rows: the panel colour of Grass must appear when the calendar
    // follows and must not appear when it doesn't.
    QCOMPARE(near(shownAt(calendar, top), grassPanel), following);
    // Black is expected in every row. For the following row it proves that the white text of Navy
    // was replaced; in the others the text was black already.
    QCOMPARE(textColour(program.in(calendar, "Label3")), QColor(Qt::black));
    calendar->hide();
}

void TestOtherWindowColours::eachWindowFollowsItsSwitch_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("line");
    // A label that is always checked, unlike the next two columns, which may be empty and are then
    // skipped.
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("further"); // a label or container text that takes the lead's colour
    QTest::addColumn<QString>("container"); // filled with the secondary colour, when there is one

    QTest::newRow("anniversary info") << "Thint_vyr" << int(SettingsLine::colour_calendar) << "Label1"
                                      << "tecky1c" << QString();
    QTest::newRow("task info") << "Thint_upom" << int(SettingsLine::colour_calendar) << "Label1"
                               << "Label11" << QString();
    QTest::newRow("plan info") << "Thint_plan" << int(SettingsLine::colour_calendar) << "Label1"
                               << "Label9" << QString();
    // RadioGroup1 stands in both columns because a group box has two colours to check: its caption
    // takes the text colour and its background the secondary colour.
    QTest::newRow("name search") << "TForm_jmena" << int(SettingsLine::colour_names) << "Label1"
                                 << "RadioGroup1"
                                 << "RadioGroup1";
    QTest::newRow("new task") << "Tvytvor" << int(SettingsLine::colour_dialogs) << "dateCaption"
                              << "RadioGroup1_0"
                              << "RadioGroup1";
    QTest::newRow("edit task") << "Tuprav" << int(SettingsLine::colour_dialogs) << "dayCaption"
                               << "retroCaption"
                               << "RadioGroup1";
    QTest::newRow("new anniversary") << "Tnove_vyr" << int(SettingsLine::colour_dialogs) << "dateCaption"
                                     << "RadioGroup1"
                                     << "RadioGroup1";
    QTest::newRow("edit anniversary") << "Tvyr_uprav" << int(SettingsLine::colour_dialogs) << "daysAheadCaption"
                                      << "nameCaption"
                                      << "RadioGroup1";
    QTest::newRow("new plan") << "Tnovy_plan" << int(SettingsLine::colour_dialogs) << "firstDayCaption"
                              << "lastDayCaption" << QString();
    QTest::newRow("edit plan") << "Tplan_uprav" << int(SettingsLine::colour_dialogs) << "lastDayCaption"
                               << "textCaption" << QString();
    QTest::newRow("new note") << "Tnova_pozn" << int(SettingsLine::colour_dialogs) << "Label4"
                              << "Label5" << QString();
    QTest::newRow("edit note") << "Tpozn_uprav" << int(SettingsLine::colour_dialogs) << "Label4"
                               << "Label8" << QString();
    QTest::newRow("help") << "Thelp" << int(SettingsLine::colour_help) << "Label1"
                          << "Label2" << QString();
    // No further label is checked here, and the container is a track bar, which shows that the
    // secondary colour is not limited to group boxes.
    QTest::newRow("alert sound") << "TForm4" << int(SettingsLine::colour_sound) << "Label1" << QString() << "TrackBar1";
    QTest::newRow("schedule") << "Trozvrh" << int(SettingsLine::colour_schedule) << "Label1"
                              << "GroupBox1"
                              << "GroupBox1";
}

void TestOtherWindowColours::eachWindowFollowsItsSwitch()
{
    QFETCH(QString, window);
    QFETCH(int, line);
    QFETCH(QString, lead);
    QFETCH(QString, further);
    QFETCH(QString, container);

    SkinsProgram program({{SettingsLine::skin, "navy"}, {line, "false"}});
    // Each made before its first showing, to be found by its name.
    program.windows->allInOrder();
    // The windows are direct children of the main window. Without this option a nested widget of
    // the same name could be found instead.
    auto *shown = program.window().findChild<QWidget *>(window, Qt::FindDirectChildrenOnly);
    QVERIFY(shown);
    // Shows the window, compares and hides it again, so that the next call causes a new showing
    // and with it a new colouring. A failed comparison returns from this lambda only; the test is
    // marked as failed but the later calls still run.
    const auto check = [&](const QColor &text, const QColor &secondary) {
        shown->show();
        QCOMPARE(textColour(program.in(shown, lead)), text);
        if (!further.isEmpty()) {
            QCOMPARE(textColour(program.in(shown, further)), text);
        }
        if (!container.isEmpty()) {
            QCOMPARE(program.in(shown, container)->palette().color(QPalette::Window), secondary);
        }
        shown->hide();
    };
    // Off, on and off again: the last step proves that the default colours are put back, not
    // merely left in place when the switch was never on.
    check(Qt::black, face());
    program.window().settings().setPole_lb3(line, "true");
    check(Qt::white, navyColour(ColourSlot::TabPanelSecondary));
    program.window().settings().setPole_lb3(line, "false");
    check(Qt::black, face());
}

void TestOtherWindowColours::spinBoxArrowsStandOutInEverySkin_data()
{
    QTest::addColumn<QString>("skin");
    // Takes the rows from the list of built-in skins, so a skin added there is tested without a
    // change here.
    for (const BuiltInSkinInfo &skin : builtInSkins()) {
        QTest::newRow(skin.caption.toLatin1()) << skin.settingsWord.toString();
    }
}

void TestOtherWindowColours::spinBoxArrowsStandOutInEverySkin()
{
    QFETCH(QString, skin);
    SkinsProgram program({{SettingsLine::skin, skin}});
    const QStringList windows{"TForm2",     "Tvytvor",     "Tuprav", "Tnove_vyr", "Tvyr_uprav",
                              "Tnovy_plan", "Tplan_uprav", "TForm5", "Trozvrh"};
    // Windows are made at their first showing: all of them, to find them by name.
    program.windows->allInOrder();
    // Counts the boxes checked, since a search that finds none would pass the inner loop without
    // testing anything.
    int boxes = 0;
    for (const QString &name : windows) {
        auto *window = program.window().findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(window, qPrintable(name));
        window->show();
        // The arrows are drawn in the text colour on the buttons' colour.
        for (const QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
            const QPalette colours = box->palette();
            // Lightness runs from 0 to 255 and at least 128 is demanded, about half the range.
            // Black text (0) on a grey of 192 gives 192 and passes; white text (255) on the same
            // grey gives 63 and fails.
            const int contrast =
                std::abs(colours.color(QPalette::WindowText).lightness() - colours.color(QPalette::Button).lightness());
            QVERIFY2(contrast >= 128, qPrintable(name + u' ' + box->objectName()));
            ++boxes;
        }
        window->hide();
    }
    // A lower bound of nine, one for each listed window on average; it does not prove that each
    // window has a box.
    QVERIFY(boxes >= windows.size());
}

void TestOtherWindowColours::theHelpWindowTakesTheTabs()
{
    SkinsProgram program({{SettingsLine::skin, "navy"}});
    Thelp *help = program.windows->helpWindow;
    help->show();
    auto *tabs = program.in<GradientTabWidget>(help, "helpPages");
    // A help window that follows draws its tabs flat in the skin's colours; the second half of the
    // test expects the 3D look back.
    QVERIFY(!tabs->threeD());
    QCOMPARE(tabs->tabColours(),
             (TabColours{navyColour(ColourSlot::TabPanelMain), navyColour(ColourSlot::InactiveTabMain),
                         navyColour(ColourSlot::InactiveTabSecondary)}));
    // At most one of these pages can be the current one, so the check also proves that pages out
    // of sight are coloured.
    for (const char *page : {"TabSheet1", "TabSheet10"}) {
        auto *sheet = program.in<GradientPanel>(help, page);
        QCOMPARE(sheet->mainColour(), navyColour(ColourSlot::TabPanelMain));
        QCOMPARE(sheet->secondaryColour(), navyColour(ColourSlot::TabPanelSecondary));
    }
    QCOMPARE(textColour(program.in(help, "edit1")), QColor(Qt::white));
    QCOMPARE(textColour(program.in(help, "Label36")), QColor(Qt::white));
    help->hide();

    program.window().settings().setPole_lb3(SettingsLine::colour_help, "false");
    help->show();
    QVERIFY(tabs->threeD());
    QCOMPARE(program.in<GradientPanel>(help, "TabSheet10")->mainColour(), face());
    // An invalid secondary colour means that the page has no second gradient colour, only the
    // button face as its main one.
    QVERIFY(!program.in<GradientPanel>(help, "TabSheet10")->secondaryColour().isValid());
    // With the switch off this field has a dark blue of its own, not the black of ordinary labels.
    QCOMPARE(textColour(program.in(help, "edit1")), QColor(0x00, 0x00, 0x80));
    help->hide();
}

void TestOtherWindowColours::theDialogSetsTheSevenSwitches()
{
    SkinsProgram program({{SettingsLine::colour_names, "false"}, {SettingsLine::colour_autorun, "false"}});
    // Set after the start, so the odd spelling is still in memory when the dialog opens.
    program.window().settings().setPole_lb3(SettingsLine::colour_calendar, "True");
    // Top to bottom as the dialog shows them.
    const QList<int> lines{SettingsLine::colour_calendar, SettingsLine::colour_schedule, SettingsLine::colour_names,
                           SettingsLine::colour_dialogs,  SettingsLine::colour_help,     SettingsLine::colour_sound,
                           SettingsLine::colour_autorun};
    program.withModal(program.window().menu().Barvyostatnchoken1, [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), "Užití barev hlavního okna");
        // Calendar is unticked because "True" is not an exact "true"; names and autorun were
        // started as "false"; the other four are on by default.
        const QList<bool> ticked{false, true, false, true, true, true, false};
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(program.in<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(i + 1))->isChecked(), ticked[i]);
        }
        program.in<QCheckBox>(dialog, "CheckBox2")->setChecked(false);
        program.in<QCheckBox>(dialog, "CheckBox7")->setChecked(true);
        program.in<QPushButton>(dialog, "BitBtn1")->click();
    });
    // Only the second and seventh entries were changed by hand. The first is now "false" because
    // OK writes every box back, which also replaces the "True" set above.
    const QStringList after{"false", "false", "false", "true", "true", "true", "true"};
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(program.setting(lines[i]), after[i]);
    }

    // The same box ticked but closed with the other button: the setting must stay "false", so
    // ticks take effect through OK alone.
    program.withModal(program.window().menu().Barvyostatnchoken1, [&](QWidget *dialog) {
        program.in<QCheckBox>(dialog, "CheckBox1")->setChecked(true);
        program.in<QPushButton>(dialog, "BitBtn2")->click();
    });
    QCOMPARE(program.setting(SettingsLine::colour_calendar), "false");
}

void TestOtherWindowColours::theMenuBarShowsTheMenusCurrentItems()
{
    // Slot 1 gets the sample skin at index 1, the other slots stay empty, and the skin shown is
    // Grass by default.
    SkinsProgram program({{SettingsLine::user_skin_1, "1"}});
    MainMenu &menu = program.window().menu();
    auto *skins = program.window().findChild<QMenu *>("Skiny1");
    const ColourScheme grass = builtInSkin(BuiltInSkin::Grass).look.colours;
    skins->popup(program.window().mapToGlobal(QPoint(40, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(skins));
    QCOMPARE(skins->palette().color(QPalette::Highlight), toQColor(grass[ColourSlot::SelectedMenuItem]));
    // Checked on a menu that was not opened, so the colours have to reach the other menus too.
    QCOMPARE(program.window().findChild<QMenu *>("Stylhodin1")->palette().color(QPalette::HighlightedText),
             toQColor(grass[ColourSlot::SelectedMenuItemText]));
    // An action that takes no place in the menu has an empty geometry, which tells shown items
    // from hidden ones.
    QVERIFY(!skins->actionGeometry(menu.user01).isEmpty());
    QCOMPARE(menu.user01->text(), "&Růžovááááá");
    // The hidden slots are absent; the separators stand between their groups.
    QVERIFY(skins->actionGeometry(menu.user02).isEmpty());
    int separators = 0;
    for (QAction *item : skins->actions()) {
        // Counts only separators that take up space, since a hidden one is still in the list of
        // actions.
        separators += item->isSeparator() && !skins->actionGeometry(item).isEmpty() ? 1 : 0;
    }
    QCOMPARE(separators, 4);
    // A leaf runs its item's handler.
    QTest::mouseClick(skins, Qt::LeftButton, {}, skins->actionGeometry(menu.Modra1).center());
    QVERIFY(!skins->isVisible());
    QCOMPARE(program.setting(SettingsLine::skin), "navy");
    // Opened again to see that its highlight now comes from the skin just chosen.
    skins->popup(program.window().mapToGlobal(QPoint(40, 20)));
    QCOMPARE(skins->palette().color(QPalette::Highlight), navyColour(ColourSlot::SelectedMenuItem));
    skins->hide();
}

void TestOtherWindowColours::partsAreTheWidgetsHandedOver()
{
    // On the stack and parent of all the widgets below, which it deletes when the test ends.
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto *lead = new QLabel(QStringLiteral("lead"), &window);
    lead->setObjectName(QStringLiteral("Label1"));
    auto *other = new QLabel(QStringLiteral("other"), &window);
    auto *group = new QGroupBox(QStringLiteral("group"), &window);
    auto *inGroup = new QLabel(QStringLiteral("in the group"), group);

    // This overload takes the widgets themselves; the one used further down finds them by object
    // name.
    const OtherWindowParts parts = labelledWindowParts(&window, {lead}, {group});
    QCOMPARE(parts.window, &window);
    QCOMPARE(parts.leadLabels, QList<QWidget *>{lead});
    QCOMPARE(parts.containers, QList<QWidget *>{group});
    // Every other label follows the lead, the container's caption too.
    QVERIFY(parts.labels.contains(other));
    QVERIFY(parts.labels.contains(inGroup));
    // The group is a container for its fill and a label for its caption, so it belongs to both
    // lists. The lead is in one list only.
    QVERIFY(parts.labels.contains(group));
    QVERIFY(!parts.labels.contains(lead));

    // A window that names its parts hears of a name that matches nothing.
    QTest::ignoreMessage(QtWarningMsg, "window has no Label9 to colour");
    const OtherWindowParts named = labelledWindowParts(&window, {QStringLiteral("Label1"), QStringLiteral("Label9")});
    // The unknown name is dropped and the known one kept, leaving no null entry in the list.
    QCOMPARE(named.leadLabels, QList<QWidget *>{lead});
}

QTEST_MAIN(TestOtherWindowColours)
#include "test_other_window_colours.moc"
