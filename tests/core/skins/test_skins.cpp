/*
 * Checks the skin data and the choice of skin at start. The first tests pin the numbering of the
 * colour slots and the operations that apply them, the next compare the built-in skins with tables
 * of colours and looks. The rest cover the look of a user skin, the store of the current scheme,
 * system colours, and the settings that pick a built-in or user skin. Colours are mostly compared
 * as text, so the choice between a name and a hexadecimal number is tested along with the value.
 */
#include "core/skins/built_in_skins.h"
#include "core/skins/start_skin.h"
#include "core/skins/system_colours.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using namespace denovka;

// Declares the enum and its optional to Qt's meta-type system, through which addColumn and QFETCH
// pass table values. The macro specialises a Qt template, so it stands outside any namespace and
// names the types in full.
Q_DECLARE_METATYPE(denovka::BuiltInSkin)
Q_DECLARE_METATYPE(std::optional<denovka::BuiltInSkin>)

namespace {

// The number counts from 1, as slotsInOrder checks for the enum. The cast does no range check, so
// callers must stay within 1 to 23.
ColourSlot slotNumber(int number)
{
    return ColourSlot(number);
}

// Sets the skin line and the user slot lines and leaves the other settings at their initial
// values. The array type fixes the number of slot values at userSlotCount.
SettingsArray settingsWith(const QString &skin, const std::array<QString, userSlotCount> &slotLines)
{
    SettingsArray settings;
    settings[SettingsLine::skin] = skin;
    for (int i = 0; i < userSlotCount; ++i) {
        settings[SettingsLine::user_skin_1 + i] = slotLines[std::size_t(i)];
    }
    return settings;
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void slotsInOrder()
    {
        const auto &all = colourSlots();
        for (int i = 0; i < colourSlotCount; ++i) {
            // The table is indexed from 0 and the slots are numbered from 1: entry 0 must describe
            // slot 1 and entry 22 slot 23.
            QCOMPARE(int(all[std::size_t(i)].slot), i + 1);
            QVERIFY(!all[std::size_t(i)].role.isEmpty());
        }
        QCOMPARE(all[0].editorLabel, u"Barva hlavního menu:");
        QCOMPARE(all[1].editorLabel, u"Barva vybrané položky hl. menu::");
        QCOMPARE(all[21].editorLabel, u"Barva písma panelu data::");
        QCOMPARE(all[22].editorLabel, u"Vedlejší barva ciferníku hodin:");
    }

    // Applying a skin runs all seven operations: each slot must be taken by exactly one.
    void everySlotIsColouredOnce()
    {
        // Built-in and user skins apply their operations in orders of their own, and both orders
        // must cover the slots in the same way.
        for (const auto &order : {builtInSkinOperationOrder(), userSkinOperationOrder()}) {
            QList<int> taken;
            for (const ColouringOperation operation : order) {
                for (const ColourSlot slot : operationSlots(operation)) {
                    taken.append(int(slot));
                }
            }
            // Sorting makes the order of the operations irrelevant. The result must then be 1 to
            // 23: a slot left out makes the list shorter and a slot taken twice makes it longer.
            std::sort(taken.begin(), taken.end());
            // The list is created at full size first, because iota fills existing elements and
            // adds none.
            QList<int> all(colourSlotCount);
            std::iota(all.begin(), all.end(), 1);
            QCOMPARE(taken, all);
        }
        // Here the order inside the operation counts too. DialSecondary is slot 23, the last
        // number, yet it stands second, right after DialMain.
        const auto clock = operationSlots(ColouringOperation::barva_hodiny);
        QCOMPARE(QList<ColourSlot>(clock.begin(), clock.end()),
                 QList<ColourSlot>({ColourSlot::DialMain, ColourSlot::DialSecondary, ColourSlot::Digits,
                                    ColourSlot::Outline, ColourSlot::Centre, ColourSlot::SecondHand,
                                    ColourSlot::MinuteHand, ColourSlot::HourHand}));
    }

    // Each list names seven or eight slots in which the skin is checked, not its whole scheme. The
    // loop at the end adds the eight slots that have the same colour in all the built-in skins.
    void builtInColours_data()
    {
        QTest::addColumn<BuiltInSkin>("skin");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");

        // Adds one row per pair, named after the skin and the slot, such as "Classic 1", so a
        // failure points to a single colour.
        const auto add = [](const char *name, BuiltInSkin skin, std::initializer_list<std::pair<int, QString>> texts) {
            for (const auto &[slot, text] : texts) {
                QTest::addRow("%s %d", name, slot) << skin << slot << text;
            }
        };
        add("Classic", BuiltInSkin::Classic,
            {{1, "clBtnFace"},
             {2, "$00EFD3C6"},
             {7, "clBtnFace"},
             {10, "clMaroon"},
             {11, "clNavy"},
             {14, "$0012C09D"},
             {21, "$00F2F2F2"},
             {23, "$009EF5E4"}});
        add("Navy", BuiltInSkin::Navy,
            {{1, "$00C56A31"},
             {2, "clSkyBlue"},
             {5, "$008B4A23"},
             {6, "$00F7BE9F"},
             {7, "$00F29766"},
             {9, "clWhite"},
             {14, "$004AFFFF"},
             {23, "$00E1FFFF"}});
        add("Sky", BuiltInSkin::Sky,
            {{2, "clGradientActiveCaption"},
             {5, "$00FACA67"},
             {6, "$00B08948"},
             {8, "$00FBC759"},
             {10, "$0000003C"},
             {14, "$007E93E2"},
             {21, "$00C6F3FF"},
             {23, "$00E7EBFA"}});
        add("Sun", BuiltInSkin::Sun,
            {{1, "$000080FF"},
             {2, "$0091C8FF"},
             {7, "$004080FF"},
             {9, "clBlack"},
             {10, "clRed"},
             {11, "$00AE0000"},
             {13, "$0080FFFF"}});
        add("Grass", BuiltInSkin::Grass,
            {{1, "clGreen"},
             {2, "$0022CA4D"},
             {6, "$0058B000"},
             {7, "$0000C100"},
             {8, "$0080FFF9"},
             {10, "$000000AA"},
             {12, "clGreen"},
             {14, "$0009ADF4"}});
        add("Gold", BuiltInSkin::Gold,
            {{1, "$000E91B1"},
             {2, "$0064C1D9"},
             {6, "$0000D2D2"},
             {7, "$00109BAF"},
             {14, "$00D6B674"},
             {21, "$00FFF9F2"},
             {23, "$00F4EDDD"}});
        add("Evening", BuiltInSkin::Evening,
            {{2, "$0075C192"},
             {5, "clBlack"},
             {6, "$008FCD96"},
             {8, "$000A1F13"},
             {10, "$006F6FFF"},
             {11, "$0080FFFF"},
             {13, "clBlack"}});
        add("Dark", BuiltInSkin::Dark,
            {{1, "$005F5F5F"},
             {2, "clSilver"},
             {6, "clGray"},
             {7, "clSilver"},
             {8, "$00232323"},
             {9, "clWhite"},
             {12, "$005F5F5F"},
             {23, "$006FF2FD"}});
        // the slots every skin shares
        for (const BuiltInSkinInfo &info : builtInSkins()) {
            // The bytes are kept in a variable because add receives a bare pointer into them,
            // which must stay valid while the rows are added. The caption gives names like
            // "Classic skin 3", which do not clash with "Classic 1" from above.
            const QByteArray name = info.caption.toString().toLatin1();
            add(name.constData(), info.skin,
                {{3, "clBlack"},
                 {15, "clBlack"},
                 {16, "clBlack"},
                 {17, "clBlack"},
                 {18, "clBlack"},
                 {19, "clBlack"},
                 {20, "clWhite"},
                 {22, "clBlack"}});
        }
    }

    void builtInColours()
    {
        QFETCH(BuiltInSkin, skin);
        QFETCH(int, slot);
        QFETCH(QString, text);
        // Comparing texts tells a named colour from its plain number: clBtnFace must come back as
        // that name, not as the value it has on some system.
        QCOMPARE(colourToText(builtInSkin(skin).look.colours[slotNumber(slot)]), text);
    }

    // The four texts of a skin are independent of each other and cannot be derived from its enum
    // name. The menu item is "sky" for one skin and "Sunskin1" for another.
    void builtInLooks_data()
    {
        QTest::addColumn<BuiltInSkin>("skin");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("classicLook");

        QTest::newRow("Classic") << BuiltInSkin::Classic << "Klasickskin1"
                                 << "Classic skin"
                                 << "classic"
                                 << "$00C66931" << true;
        QTest::newRow("Navy") << BuiltInSkin::Navy << "Modra1"
                              << "Navy skin"
                              << "navy"
                              << "$00C66931" << false;
        QTest::newRow("Sky") << BuiltInSkin::Sky << "sky"
                             << "Sky skin"
                             << "sky"
                             << "$00C66931" << false;
        QTest::newRow("Sun") << BuiltInSkin::Sun << "Sunskin1"
                             << "Sun skin"
                             << "sun"
                             << "clMaroon" << false;
        QTest::newRow("Grass") << BuiltInSkin::Grass << "grass"
                               << "Grass skin"
                               << "grass"
                               << "clGreen" << false;
        QTest::newRow("Gold") << BuiltInSkin::Gold << "Goldskin1"
                              << "Gold skin"
                              << "gold"
                              << "$000E91B1" << false;
        QTest::newRow("Evening") << BuiltInSkin::Evening << "evening"
                                 << "Evening skin"
                                 << "evening"
                                 << "$00289569" << false;
        // The settings word for this skin is "black" although its caption says Dark, so the word
        // has to be taken from the table and not from the caption.
        QTest::newRow("Dark writes black") << BuiltInSkin::Dark << "Blackskin1"
                                           << "Dark skin"
                                           << "black"
                                           << "clBlack" << false;
    }

    // Only Classic has 3D tabs, raised clock panels and the other windows' colours closed.
    void builtInLooks()
    {
        QFETCH(BuiltInSkin, skin);
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, word);
        QFETCH(QString, frame);
        QFETCH(bool, classicLook);

        const BuiltInSkinInfo &info = builtInSkin(skin);
        // The entry found must carry the skin it was asked for, which would fail if the table and
        // the enum were ordered differently.
        QCOMPARE(info.skin, skin);
        QCOMPARE(info.menuItem, menuItem);
        QCOMPARE(info.caption, caption);
        QCOMPARE(info.settingsWord, word);
        QCOMPARE(colourToText(info.look.menuFrameColour), frame);
        QCOMPARE(info.look.threeDTabs, classicLook);
        QCOMPARE(info.look.clockPanelBevel, classicLook ? ClockPanelBevel::Raised : ClockPanelBevel::None);
        QCOMPARE(info.look.otherWindowColoursEnabled, !classicLook);
        // The way back: the word stored for a skin must lead to the same skin, so a saved choice
        // survives a restart.
        QCOMPARE(builtInSkinForSettingsWord(word), std::optional<BuiltInSkin>(skin));
    }

    // No trimming and no folding of letter case: "grass" is a word, while "Grass" and "grass " are
    // not. A slot number such as "1" belongs to the user skins and finds nothing here either.
    void settingsWordsCompareExactly_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<std::optional<BuiltInSkin>>("skin");

        QTest::newRow("black") << "black" << std::optional<BuiltInSkin>(BuiltInSkin::Dark);
        QTest::newRow("dark is no word") << "dark" << std::optional<BuiltInSkin>();
        QTest::newRow("capital G") << "Grass" << std::optional<BuiltInSkin>();
        QTest::newRow("space after") << "grass " << std::optional<BuiltInSkin>();
        QTest::newRow("user slot") << "1" << std::optional<BuiltInSkin>();
        QTest::newRow("empty") << "" << std::optional<BuiltInSkin>();
    }

    void settingsWordsCompareExactly()
    {
        QFETCH(QString, word);
        QFETCH(std::optional<BuiltInSkin>, skin);
        QCOMPARE(builtInSkinForSettingsWord(word), skin);
    }

    void userSkinLook()
    {
        // The samples hold two skins, so index 1 exists and the optional may be dereferenced.
        const ColourScheme colours = *UserSkinList::samples().colours(1);
        // The namespace is needed because the test method has the same name and would hide the
        // function.
        const SkinLook look = denovka::userSkinLook(colours);
        QCOMPARE(look.colours, colours);
        // The frame colour comes from the skin's own colours: $00B873F0 is the value of slots 1, 4
        // and 12 in this sample.
        QCOMPARE(colourToText(look.menuFrameColour), "$00B873F0");
        QVERIFY(!look.threeDTabs);
        QCOMPARE(look.clockPanelBevel, ClockPanelBevel::None);
        QVERIFY(look.otherWindowColoursEnabled);
    }

    // Before the first store there is no scheme: colours() is empty and text() gives an empty
    // string. After clear(), colours() must be empty again.
    void currentScheme()
    {
        CurrentScheme current;
        QCOMPARE(current.colours(), std::nullopt);
        QCOMPARE(current.text(ColourSlot::MenuBar), QString());

        const ColourScheme classic = builtInSkin(BuiltInSkin::Classic).look.colours;
        current.store(classic);
        QCOMPARE(current.text(ColourSlot::MenuBar), "clBtnFace");
        QCOMPARE(current.text(ColourSlot::SelectedMenuItem), "$00EFD3C6");
        QCOMPARE(current.colours(), std::optional<ColourScheme>(classic));

        // This overload replaces one slot of the stored scheme. The rest stays, so colours() can
        // still return a complete scheme.
        current.store(ColourSlot::HourHand, Colour{0x00AE0000});
        QCOMPARE(current.text(ColourSlot::HourHand), "$00AE0000");
        QCOMPARE(current.colours()->operator[](ColourSlot::HourHand), Colour{0x00AE0000});

        current.clear();
        QCOMPARE(current.colours(), std::nullopt);
    }

    // Each named system colour is the value its colour text names.
    void systemColours()
    {
        for (int number = 0; number <= 30; ++number) {
            // A system colour has 0xFF in the top byte and its number below. The numbers 0 to 30
            // are tried, and 25 is the one gap: it has no name, and its text does not begin with
            // "cl".
            const Colour colour{0xFF000000u | quint32(number)};
            const std::optional<SystemColour> named = namedSystemColour(colour);
            QCOMPARE(named.has_value(), number != 25);
            QCOMPARE(colourToText(colour).startsWith("cl"), number != 25);
            if (named) {
                QCOMPARE(systemColour(*named), colour);
            }
        }
        QCOMPARE(colourToText(systemColour(SystemColour::clBtnFace)), "clBtnFace");
        QCOMPARE(colourToText(systemColour(SystemColour::cl3DDkShadow)), "cl3DDkShadow");
        QCOMPARE(namedSystemColour(Colour{0x00C0C0C0}), std::nullopt);
        QCOMPARE(namedSystemColour(Colour{Colour::noneValue}), std::nullopt);
        // The whole value must match, not only the low byte. 0xFF00010F ends in 0F, which is the
        // valid number 15, but has a further bit set; 0xFF00001F is 31, one past the last number.
        QCOMPARE(namedSystemColour(Colour{0xFF00010F}), std::nullopt);
        QCOMPARE(namedSystemColour(Colour{0xFF00001F}), std::nullopt);
    }

    void startSkin_data()
    {
        QTest::addColumn<QString>("line4");
        QTest::addColumn<QString>("slotLine"); // settings lines 22..26 all hold it
        QTest::addColumn<std::optional<BuiltInSkin>>("builtIn");
        QTest::addColumn<int>("userSlot");
        QTest::addColumn<QString>("line4After");

        // The empty optional needs its full type here, since a row value must have exactly the
        // type of its column.
        const auto none = std::optional<BuiltInSkin>();
        QTest::newRow("black") << "black"
                               << "-1" << std::optional(BuiltInSkin::Dark) << 0 << "black";
        QTest::newRow("Grass matches nothing") << "Grass"
                                               << "-1" << none << 0 << "Grass";
        QTest::newRow("unknown word") << "plaid"
                                      << "0" << none << 0 << "plaid";
        QTest::newRow("empty") << ""
                               << "0" << none << 0 << "";
        QTest::newRow("slot 2 with a skin") << "2"
                                            << "1" << none << 2 << "2";
        QTest::newRow("slot 3 empty") << "3"
                                      << "-1" << std::optional(BuiltInSkin::Grass) << 0 << "grass";
        QTest::newRow("slot 1 below -1") << "1"
                                         << "-4" << std::optional(BuiltInSkin::Grass) << 0 << "grass";
        // The samples have the indexes 0 and 1, so "2" names no skin although it is a well-formed
        // number.
        QTest::newRow("slot 5 names no skin") << "5"
                                              << "2" << std::optional(BuiltInSkin::Grass) << 0 << "grass";
        QTest::newRow("no sixth slot") << "6"
                                       << "0" << none << 0 << "6";
        QTest::newRow("slot with a leading zero") << "01"
                                                  << "0" << none << 0 << "01";
    }

    void startSkin()
    {
        QFETCH(QString, line4);
        QFETCH(QString, slotLine);
        QFETCH(std::optional<BuiltInSkin>, builtIn);
        QFETCH(int, userSlot);
        QFETCH(QString, line4After);

        SettingsArray settings = settingsWith(line4, {slotLine, slotLine, slotLine, slotLine, slotLine});
        // The settings are passed as a changeable object, because the fallback rewrites the skin
        // line. This is why the last comparison reads them again after the call.
        const StartSkin start = chooseStartSkin(settings, UserSkinList::samples());
        QCOMPARE(start.builtIn, builtIn);
        QCOMPARE(start.userSlot, userSlot);
        // For a user skin the expected index is the number in the slot line: slot 2 holding "1"
        // gives userSlot 2 and userSkin 1. Slot 0 means that no user slot was chosen.
        QCOMPARE(start.userSkin, userSlot ? std::optional<int>(slotLine.toInt()) : std::nullopt);
        QCOMPARE(start.none(), !builtIn && userSlot == 0);
        QCOMPARE(settings[SettingsLine::skin], line4After);
    }

    void userSlotCaptions()
    {
        // A caption is the name of the skin the slot points to: "1" gives the second sample and
        // "0" the first. The values -1, -5 and the index 2 past the end give an empty caption.
        const SettingsArray settings = settingsWith("grass", {"1", "-1", "0", "-5", "2"});
        const std::array<QString, userSlotCount> expected{"Růžovááááá", "", "Omalovánky", "", ""};
        QCOMPARE(denovka::userSlotCaptions(settings, UserSkinList::samples()), expected);
        QCOMPARE(userSlotSettingsWord(4), "4");
    }
};

QTEST_GUILESS_MAIN(TestSkins)
#include "test_skins.moc"
