/*
 * Checks the rules behind the skin manager and the colour editor on plain data, without any
 * window. Small helpers build skin lists and slot settings whose contents are easy to trace; the
 * tests then rename, sort, delete, link or recolour and compare the outcome. Two numberings meet
 * here: the settings lines hold a zero-based skin index with -1 for none, while the slot lists
 * hold that index plus one with 0 for none. Sorting and deleting change the list, the manager
 * state and the settings together, so the tests compare them side by side after one call.
 */
#include "core/skins/colour_editor_rules.h"
#include "core/skins/skin_manager_rules.h"

#include <QTest>

using namespace denovka;

namespace {

// A skin whose colours all carry its number, so a block moved with the wrong name shows.
ColourScheme numbered(int number)
{
    // The slot index goes into the green part, so two slots of one scheme differ as well. A colour
    // that lands in the wrong slot is noticed, not only one from the wrong skin.
    ColourScheme colours;
    for (int slot = 0; slot < colourSlotCount; ++slot) {
        colours.colours[std::size_t(slot)] = Colour::fromRgb(number, slot, 7);
    }
    return colours;
}

UserSkinList skinsNamed(const QStringList &names)
{
    // Skin i gets numbered(i), so after a reorder the colours still tell where the skin stood when
    // the list was built.
    UserSkinList skins;
    for (int i = 0; i < names.size(); ++i) {
        skins.append(names.at(i), numbered(i));
    }
    return skins;
}

// Needs at least userSlotCount entries, because at() asserts on a missing one. The slot lines are
// taken to follow one another from user_skin_1.
SettingsArray slotLines(const QStringList &lines)
{
    SettingsArray settings;
    for (int slot = 0; slot < userSlotCount; ++slot) {
        settings[SettingsLine::user_skin_1 + slot] = lines.at(slot);
    }
    return settings;
}

QStringList slotLinesOf(const SettingsArray &settings)
{
    QStringList lines;
    for (int slot = 0; slot < userSlotCount; ++slot) {
        lines.append(settings[SettingsLine::user_skin_1 + slot]);
    }
    return lines;
}

} // namespace

class TestSkinManagerRules : public QObject
{
    Q_OBJECT

private slots:
    void listChanges()
    {
        // The samples bring two skins. A skin takes 25 lines (a separator, the name and 23
        // colours) after one count line, so three skins give 1 + 3 * 25 = 76 lines, and the third
        // skin starts with its empty separator at 1 + 2 * 25 = 51.
        UserSkinList skins = UserSkinList::samples();
        skins.append("Třetí", numbered(3));
        QCOMPARE(skins.count(), 3);
        QCOMPARE(skins.lines().size(), 76);
        QCOMPARE(skins.lines().first(), "3");
        QCOMPARE(skins.lines().at(51), QString());
        QCOMPARE(skins.name(2), "Třetí");
        QCOMPARE(skins.colours(2), std::optional(numbered(3)));

        skins.setName(0, "Jiné");
        skins.setColours(1, numbered(9));
        QCOMPARE(skins.names(), QStringList({"Jiné", "Růžovááááá", "Třetí"}));
        QCOMPARE(skins.colours(1), std::optional(numbered(9)));
        QCOMPARE(skins.colours(2), std::optional(numbered(3)));

        // The later skins move down by one: the colours set at index 1 above are now found at
        // index 0, and the count line is rewritten to match the 1 + 2 * 25 = 51 lines.
        skins.remove(0);
        QCOMPARE(skins.lines().first(), "2");
        QCOMPARE(skins.lines().size(), 51);
        QCOMPARE(skins.names(), QStringList({"Růžovááááá", "Třetí"}));
        QCOMPARE(skins.colours(0), std::optional(numbered(9)));
        // An index past the end changes nothing.
        skins.remove(5);
        QCOMPARE(skins.count(), 2);
    }

    // "Uložit" without a change writes back exactly what was read.
    void unchangedColoursWriteBackTheSameLines()
    {
        // The list keeps colours as text, some as names such as "clSkyBlue" and some as
        // "$00C56A31". Reading them to values and setting them again must give the same spelling,
        // or saving an untouched skin would alter its lines.
        UserSkinList skins = UserSkinList::samples();
        for (int index = 0; index < skins.count(); ++index) {
            skins.setColours(index, *skins.colours(index));
        }
        QCOMPARE(skins, UserSkinList::samples());
    }

    void slotPositionsFromTheSettings()
    {
        // Line "1" names the second skin, so its position is 2. The other four become 0: two are
        // negative, "2" is past the two samples, and "jedna" is no number.
        const SettingsArray settings = slotLines({"1", "-1", "-2", "2", "jedna"});
        QCOMPARE(slotPositions(settings, UserSkinList::samples()), (SlotPositions{2, 0, 0, 0, 0}));
        SettingsArray stored;
        // The way back subtracts one: position 2 is stored as "1", position 1 as "0", and 0 as
        // "-1".
        storeSlotPositions(stored, {0, 2, 1, 0, 0});
        QCOMPARE(slotLinesOf(stored), QStringList({"-1", "1", "0", "-1", "-1"}));
    }

    // The expected value is true when no skin sits in two slots. Position 0 means an empty slot
    // and may repeat. The clashing rows cover both the ends and neighbours, so a check of adjacent
    // slots alone would not pass.
    void repeatedSlots_data()
    {
        QTest::addColumn<SlotPositions>("positions");
        QTest::addColumn<bool>("unique");

        QTest::newRow("all none") << SlotPositions{0, 0, 0, 0, 0} << true;
        QTest::newRow("all different") << SlotPositions{5, 4, 3, 2, 1} << true;
        QTest::newRow("some none") << SlotPositions{1, 0, 2, 0, 0} << true;
        QTest::newRow("first and last the same") << SlotPositions{3, 0, 0, 0, 3} << false;
        QTest::newRow("neighbours the same") << SlotPositions{0, 1, 1, 0, 0} << false;
    }

    void repeatedSlots()
    {
        QFETCH(SlotPositions, positions);
        QFETCH(bool, unique);
        QCOMPARE(zkontroluj_opakovani(positions), unique);
    }

    // The order is that of the Windows-1250 bytes, not of a Czech dictionary: "Z" (0x5A) comes
    // before "Č" (0xC8), although Czech sorts them the other way round.
    void namesCompareOnTheirBytes_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");

        QTest::newRow("upper case first") << "Modrý"
                                          << "modrý";
        QTest::newRow("a prefix first") << "Modr"
                                        << "Modrý";
        QTest::newRow("ASCII before Czech letters") << "Zelený"
                                                    << "Červený";
        QTest::newRow("Č (0xC8) before č (0xE8)") << "Čas"
                                                  << "čas";
        QTest::newRow("á (0xE1) before ů (0xF9)") << "á"
                                                  << "ů";
        QTest::newRow("empty first") << ""
                                     << "A";
    }

    void namesCompareOnTheirBytes()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        // Sorting needs a strict order: exactly one direction holds for two different names, and a
        // name is not less than itself.
        QVERIFY(skinNameLess(left, right));
        QVERIFY(!skinNameLess(right, left));
        QVERIFY(!skinNameLess(left, left));
    }

    // A rename that belongs elsewhere in the order: the list, the selection, the preview, the slot
    // lists and the slot lines all follow the skins.
    void sortingKeepsEverythingOnTheSameSkins()
    {
        UserSkinList skins = skinsNamed({"Alfa", "Beta", "Gama", "Delta"});
        skins.setName(0, "Omega");
        // The state holds the selected index, the previewed index and the five slot positions.
        // Sorting by name moves the old indexes 0, 1, 2, 3 to 3, 0, 2, 1.
        SkinManagerState state{0, 2, {1, 4, 0, 3, 2}};
        SettingsArray settings = slotLines({"0", "3", "-1", "2", "-2"});

        serad_skiny(skins, state, settings);
        QCOMPARE(skins.names(), QStringList({"Beta", "Delta", "Gama", "Omega"}));
        QCOMPARE(skins.colours(0), std::optional(numbered(1)));
        QCOMPARE(skins.colours(1), std::optional(numbered(3)));
        QCOMPARE(skins.colours(2), std::optional(numbered(2)));
        QCOMPARE(skins.colours(3), std::optional(numbered(0)));
        // Selection 0 becomes 3, and preview 2 stays. In the slot lists, position 1 (index 0)
        // becomes 4, 4 becomes 2, 2 becomes 1, and 3 and the empty 0 stay.
        QCOMPARE(state, (SkinManagerState{3, 2, {4, 2, 0, 3, 1}}));
        // The lines follow the same moves without the offset: "0" becomes "3" and "3" becomes "1".
        // An empty slot written as "-2" comes back as "-1".
        QCOMPARE(slotLinesOf(settings), QStringList({"3", "1", "-1", "2", "-1"}));
    }

    // The sort has to be stable. The two skins named "a" stood at 1 and 3 and keep that order, as
    // do the "b" skins from 0 and 2; the colours are what tells equal names apart.
    void equalNamesKeepTheirOrder()
    {
        UserSkinList skins = skinsNamed({"b", "a", "b", "a"});
        SkinManagerState state;
        SettingsArray settings = slotLines({"-1", "-1", "-1", "-1", "-1"});
        serad_skiny(skins, state, settings);
        QCOMPARE(skins.names(), QStringList({"a", "a", "b", "b"}));
        QCOMPARE(skins.colours(0), std::optional(numbered(1)));
        QCOMPARE(skins.colours(1), std::optional(numbered(3)));
        QCOMPARE(skins.colours(2), std::optional(numbered(0)));
        QCOMPARE(skins.colours(3), std::optional(numbered(2)));
    }

    // The columns give the deleted and the previewed index, then the state and slot lines expected
    // afterwards. What pointed at the deleted skin becomes none, what pointed behind it drops by
    // one, and the selection ends at -1 in these rows.
    void deletingASkin_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("previewed");
        QTest::addColumn<SkinManagerState>("state");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("previewDeleted");

        // Skins A B C D E; slots 1..5 show C, E, A, none, B; the lines name A, D, C, none, E.
        QTest::newRow("the skin of slot 3, before the preview")
            << 2 << 4 << SkinManagerState{-1, 3, {0, 4, 1, 0, 2}} << QStringList({"0", "2", "-1", "-1", "3"}) << false;
        QTest::newRow("the first skin, after the preview")
            << 0 << 2 << SkinManagerState{-1, 1, {2, 4, 0, 0, 1}} << QStringList({"-1", "2", "1", "-1", "3"}) << false;
        // Slot list 1 showed the preview; it shows slot 1's own skin again.
        QTest::newRow("the previewed skin")
            << 1 << 1 << SkinManagerState{-1, -1, {1, 4, 1, 0, 0}} << QStringList({"0", "2", "1", "-1", "3"}) << true;
        // Here the first line named the deleted skin itself. It becomes "-1" first, so the first
        // list falls back to 0 and not to the skin that moved into index 0.
        QTest::newRow("the previewed skin of slot 1")
            << 0 << 0 << SkinManagerState{-1, -1, {0, 4, 0, 0, 1}} << QStringList({"-1", "2", "1", "-1", "3"}) << true;
    }

    void deletingASkin()
    {
        QFETCH(int, deleted);
        QFETCH(int, previewed);
        QFETCH(SkinManagerState, state);
        QFETCH(QStringList, lines);
        QFETCH(bool, previewDeleted);

        UserSkinList skins = skinsNamed({"A", "B", "C", "D", "E"});
        // The same start serves all rows; only the deleted and previewed indexes vary. Lists and
        // lines differ on purpose, so a mix-up between the two shows in the result.
        SkinManagerState now{deleted, previewed, {3, 5, 1, 0, 2}};
        SettingsArray settings = slotLines({"0", "3", "2", "-1", "4"});
        const SkinDeletion deletion = deleteUserSkin(skins, deleted, now, settings);
        QCOMPARE(deletion.previewDeleted, previewDeleted);
        QCOMPARE(now, state);
        QCOMPARE(slotLinesOf(settings), lines);
        QCOMPARE(skins.count(), 4);
        QCOMPARE(skins.lines().first(), "4");
        QVERIFY(!skins.names().contains(QString(QChar(u'A' + deleted))));
    }

    // Each name is judged twice, as a new skin and as a rename of the first one, "MySkin". The
    // answers part only where the name is the skin's own: a rename may keep it, a new skin may not
    // take it.
    void skinNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SkinNameProblem>("asNew");
        QTest::addColumn<SkinNameProblem>("asRenameOfTheFirst");

        QTest::newRow("empty") << "" << SkinNameProblem::Empty << SkinNameProblem::Empty;
        QTest::newRow("taken") << "MySkin" << SkinNameProblem::Taken << SkinNameProblem::None;
        QTest::newRow("another's") << "Druhý" << SkinNameProblem::Taken << SkinNameProblem::Taken;
        QTest::newRow("letter case counts") << "myskin" << SkinNameProblem::None << SkinNameProblem::None;
        QTest::newRow("new") << "Nový" << SkinNameProblem::None << SkinNameProblem::None;
        // The skins file would write "?" for these: "A☺" and "A☻" would become one name there.
        QTest::newRow("a character without a byte")
            << "Zk☺" << SkinNameProblem::NotHoldable << SkinNameProblem::NotHoldable;
        QTest::newRow("an emoji") << "Druhý\U0001F600" << SkinNameProblem::NotHoldable << SkinNameProblem::NotHoldable;
        QTest::newRow("a line break") << "My\nSkin" << SkinNameProblem::NotHoldable << SkinNameProblem::NotHoldable;
        QTest::newRow("every Czech letter")
            << "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž" << SkinNameProblem::None << SkinNameProblem::None;
    }

    void skinNames()
    {
        QFETCH(QString, name);
        QFETCH(SkinNameProblem, asNew);
        QFETCH(SkinNameProblem, asRenameOfTheFirst);
        const UserSkinList skins = skinsNamed({"MySkin", "Druhý"});
        QCOMPARE(checkNewSkinName(skins, name), asNew);
        QCOMPARE(checkSkinRename(skins, 0, name), asRenameOfTheFirst);
    }

    // Creating and renaming word the empty name differently but share the text for a taken one.
    // The strings are compared character by character, punctuation included.
    void nameMessages()
    {
        QCOMPARE(newSkinNameMessage(SkinNameProblem::Empty), "Zadané jméno skinu není platné, zadejte jiný název..");
        QCOMPARE(renameSkinMessage(SkinNameProblem::Empty), "Zadaný název skinu není platný, zadejte jiný název.");
        QCOMPARE(newSkinNameMessage(SkinNameProblem::Taken),
                 "Skin se zadaným jménem již existuje, zadejte jiný název.");
        QCOMPARE(renameSkinMessage(SkinNameProblem::Taken), "Skin se zadaným jménem již existuje, zadejte jiný název.");
        QCOMPARE(renameSkinMessage(SkinNameProblem::NotHoldable),
                 "Jméno skinu obsahuje znaky, které soubor skinů neuloží, zadejte jiný název.");
    }

    void swatchesShowEverySlotOnce()
    {
        // The set counts distinct slots, so a slot left out of the swatches makes it smaller than
        // colourSlotCount.
        QSet<int> shown;
        int right = 0;
        for (const EditorSwatch &swatch : editorSwatches()) {
            shown.insert(int(swatch.slot));
            right += swatch.rightColumn ? 1 : 0;
        }
        QCOMPARE(shown.size(), colourSlotCount);
        QCOMPARE(right, 12);
        // A swatch's name does not follow from its place: the fifth is Shape6 and the fifteenth is
        // Shape5. The pairs are pinned so that reordering the table cannot quietly swap two
        // colours.
        QCOMPARE(editorSwatches()[4].name, u"Shape6");
        QCOMPARE(editorSwatches()[4].slot, ColourSlot::TabPanelSecondary);
        QCOMPARE(editorSwatches()[14].name, u"Shape5");
        QCOMPARE(editorSwatches()[14].slot, ColourSlot::DialSecondary);
    }

    // Slot 1 and slot 12 both follow slot 4: its label stays bold until both are unlinked.
    void bothLinksOnTheTabPanelColour()
    {
        ColourScheme swatches = numbered(1);
        EditorLinks links;
        // Linking copies the source colour into the dependent swatch at once and reports only the
        // group of the dependent, since the source itself has not changed.
        QCOMPARE(linkEditorSwatch(swatches, links, EditorLink::MenuBar).groups,
                 std::vector{ColouringOperation::barva_hl_menu});
        QCOMPARE(linkEditorSwatch(swatches, links, EditorLink::ClockPanelMain).groups,
                 std::vector{ColouringOperation::barva_panel_hodiny});
        QCOMPARE(swatches[ColourSlot::MenuBar], swatches[ColourSlot::TabPanelMain]);
        QVERIFY(links.sourceBold(ColourSlot::TabPanelMain));
        QVERIFY(!links.dependentEnabled(ColourSlot::MenuBar));
        QVERIFY(!links.dependentEnabled(ColourSlot::ClockPanelMain));

        const Colour chosen = Colour::fromRgb(1, 2, 3);
        // Choosing the source colour carries it to both linked swatches, so three groups need a
        // new preview. The secondary clock panel colour is not linked and stays as numbered(1)
        // made it.
        const EditorPreview preview = chooseEditorColour(swatches, links, ColourSlot::TabPanelMain, chosen);
        QCOMPARE(preview.groups,
                 (std::vector{ColouringOperation::barva_hl_menu, ColouringOperation::barva_panel_hodiny,
                              ColouringOperation::barva_panel_ukol}));
        QVERIFY(!preview.drawClockAtOnce);
        QCOMPARE(swatches[ColourSlot::MenuBar], chosen);
        QCOMPARE(swatches[ColourSlot::ClockPanelMain], chosen);
        QCOMPARE(swatches[ColourSlot::ClockPanelSecondary], numbered(1)[ColourSlot::ClockPanelSecondary]);

        // Unlinking one dependent enables it again, but the source label stays bold while the
        // other link holds.
        links.set(EditorLink::MenuBar, false);
        QVERIFY(links.sourceBold(ColourSlot::TabPanelMain));
        QVERIFY(links.dependentEnabled(ColourSlot::MenuBar));
        links.set(EditorLink::ClockPanelMain, false);
        QVERIFY(!links.sourceBold(ColourSlot::TabPanelMain));
        // With both links off, the new colour reaches only its own group, and the menu bar keeps
        // the last colour it received while linked.
        QCOMPARE(chooseEditorColour(swatches, links, ColourSlot::TabPanelMain, Colour{}).groups,
                 std::vector{ColouringOperation::barva_panel_ukol});
        QCOMPARE(swatches[ColourSlot::MenuBar], chosen);
    }

    void theHourHandFollowsTheMinuteHand()
    {
        ColourScheme swatches = numbered(2);
        EditorLinks links;
        // Both hands belong to the same group, so a linked change names barva_hodiny once,
        // although two swatches get the colour.
        const EditorPreview linked = linkEditorSwatch(swatches, links, EditorLink::HourHand);
        QCOMPARE(linked.groups, std::vector{ColouringOperation::barva_hodiny});
        QCOMPARE(swatches[ColourSlot::HourHand], swatches[ColourSlot::MinuteHand]);
        QVERIFY(links.sourceBold(ColourSlot::MinuteHand));

        const Colour chosen = Colour::fromRgb(200, 0, 0);
        QCOMPARE(chooseEditorColour(swatches, links, ColourSlot::MinuteHand, chosen).groups,
                 std::vector{ColouringOperation::barva_hodiny});
        QCOMPARE(swatches[ColourSlot::HourHand], chosen);
        // Other clock colours follow nothing; the dial is drawn at once.
        QVERIFY(chooseEditorColour(swatches, links, ColourSlot::DialSecondary, chosen).drawClockAtOnce);
        QVERIFY(!chooseEditorColour(swatches, links, ColourSlot::SecondHand, Colour{}).drawClockAtOnce);
        QCOMPARE(swatches[ColourSlot::HourHand], chosen);
    }

    // Checks that previewOperation inverts operationSlots. A slot listed under two operations
    // would fail, because it can preview only one of them.
    void eachSlotPreviewsItsGroup()
    {
        for (int i = 0; i < colouringOperationCount; ++i) {
            const auto operation = ColouringOperation(i);
            for (const ColourSlot slot : operationSlots(operation)) {
                QCOMPARE(previewOperation(slot), operation);
            }
        }
    }
};

// Runs under QCoreApplication, as nothing here needs a window. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSkinManagerRules)
#include "test_skin_manager_rules.moc"
