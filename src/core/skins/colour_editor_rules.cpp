/*
 * Decides what changes in the colour editor when a colour is chosen or two swatches are linked.
 * Constant tables pair swatches with colour slots and describe which slot can follow which.
 * Choosing a colour writes it to the slot and its linked followers, then returns the drawing
 * groups to preview, in order. Linking copies the source's colour to the follower and returns that
 * follower's group. The caller owns the scheme and the link states, and both are changed in place.
 */
#include "core/skins/colour_editor_rules.h"

#include <algorithm>

namespace denovka {

using enum ColourSlot;

const std::array<EditorSwatch, colourSlotCount> &editorSwatches()
{
    // The position is not the slot number: MessagePanel comes after the three text colours, and
    // Shape5 stands between Shape15 and Shape16. Find a swatch by its slot, not by its index.
    static const std::array<EditorSwatch, colourSlotCount> swatches{{
        {u"Shape1", false, MenuBar},
        {u"Shape2", false, SelectedMenuItem},
        {u"Shape3", false, SelectedMenuItemText},
        {u"Shape4", false, TabPanelMain},
        {u"Shape6", false, TabPanelSecondary},
        {u"Shape7", false, InactiveTabMain},
        {u"Shape8", false, InactiveTabSecondary},
        {u"Shape9", false, BaseText},
        {u"Shape10", false, TaskAlertText},
        {u"Shape11", false, AnniversaryAlertText},
        {u"Shape12", false, MessagePanel},
        {u"Shape13", true, ClockPanelMain},
        {u"Shape14", true, ClockPanelSecondary},
        {u"Shape15", true, DialMain},
        {u"Shape5", true, DialSecondary},
        {u"Shape16", true, Digits},
        {u"Shape17", true, Outline},
        {u"Shape18", true, Centre},
        {u"Shape19", true, SecondHand},
        {u"Shape20", true, MinuteHand},
        {u"Shape21", true, HourHand},
        {u"Shape22", true, DatePanel},
        {u"Shape23", true, DatePanelText},
    }};
    return swatches;
}

const std::array<EditorLinkInfo, editorLinkCount> &editorLinks()
{
    // The order must match the EditorLink enumerators, which editorLink() uses as indexes. No slot
    // is a follower in one link and a source in another, so a colour never has to be passed on
    // twice.
    static const std::array<EditorLinkInfo, editorLinkCount> links{{
        {EditorLink::MenuBar, u"BitBtn5", MenuBar, TabPanelMain,
         u"Spojit výběr barvy s hlavní barvou panelu úkolníčku (titulek bude tučně zvýrazněn)"},
        {EditorLink::ClockPanelMain, u"BitBtn3", ClockPanelMain, TabPanelMain,
         u"Spojit výběr barvy s hlavní barvou panelu úkolníčku (titulek bude tučně zvýrazněn)"},
        {EditorLink::ClockPanelSecondary, u"BitBtn4", ClockPanelSecondary, TabPanelSecondary,
         u"Spojit výběr barvy s vedlejší barvou panelu úkolníčku (titulek bude tučně zvýrazněn)"},
        {EditorLink::HourHand, u"BitBtn6", HourHand, MinuteHand,
         u"Spojit výběr barvy s barvou minutové ručičky (titulek bude tučně zvýrazněn)"},
    }};
    return links;
}

const EditorLinkInfo &editorLink(EditorLink link)
{
    return editorLinks()[std::size_t(link)];
}

bool EditorLinks::sourceBold(ColourSlot source) const
{
    // TabPanelMain is the source of two links and stays bold until both are off.
    return std::any_of(editorLinks().begin(), editorLinks().end(),
                       [&](const EditorLinkInfo &info) { return info.source == source && isOn(info.link); });
}

bool EditorLinks::dependentEnabled(ColourSlot slot) const
{
    // A slot that follows nothing is enabled whatever the links are.
    return std::none_of(editorLinks().begin(), editorLinks().end(),
                        [&](const EditorLinkInfo &info) { return info.dependent == slot && isOn(info.link); });
}

ColouringOperation previewOperation(ColourSlot slot)
{
    for (int i = 0; i < colouringOperationCount; ++i) {
        // Operations are tried in numeric order from 0 and the first that contains the slot wins,
        // so the enumerators must stay contiguous.
        const auto operation = ColouringOperation(i);
        const std::span<const ColourSlot> members = operationSlots(operation);
        if (std::find(members.begin(), members.end(), slot) != members.end()) {
            return operation;
        }
    }
    // Reached for a slot that belongs to no operation.
    return ColouringOperation::barva_hl_menu;
}

EditorPreview chooseEditorColour(ColourScheme &swatches, const EditorLinks &links, ColourSlot slot, Colour colour)
{
    EditorPreview preview;
    // The slot is written without asking dependentEnabled(). Choosing a linked follower directly
    // would leave it different from its source until the source is chosen again.
    swatches[slot] = colour;
    // The followers of a source are previewed before the source's own group.
    for (const EditorLinkInfo &info : editorLinks()) {
        if (info.source != slot || !links.isOn(info.link)) {
            continue;
        }
        swatches[info.dependent] = colour;
        const ColouringOperation group = previewOperation(info.dependent);
        // A follower in the source's own group is covered by the entry added after the loop, so
        // listing it here would preview that group twice.
        if (group != previewOperation(slot)) {
            preview.groups.push_back(group);
        }
    }
    preview.groups.push_back(previewOperation(slot));
    // The dial colours take part in no link, so testing the chosen slot alone is enough.
    preview.drawClockAtOnce = slot == DialMain || slot == DialSecondary;
    return preview;
}

EditorPreview linkEditorSwatch(ColourScheme &swatches, EditorLinks &links, EditorLink link)
{
    const EditorLinkInfo &info = editorLink(link);
    links.set(link, true);
    // The colour goes from source to follower only, so the follower's previous colour is
    // overwritten and the source needs no preview.
    swatches[info.dependent] = swatches[info.source];
    return EditorPreview{{previewOperation(info.dependent)}, false};
}

} // namespace denovka
