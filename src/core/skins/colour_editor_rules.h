#pragma once

#include "core/skins/colour_scheme.h"

#include <QStringView>

#include <array>
#include <vector>

namespace denovka {

// The colour editor's 23 swatches: their names, which of the two columns they stand in (top to
// bottom in this order) and the slot each shows. The swatch numbers are not the slot numbers.
struct EditorSwatch
{
    QStringView name;
    bool rightColumn;
    ColourSlot slot;
};
const std::array<EditorSwatch, colourSlotCount> &editorSwatches();

// The four links by which a swatch follows another while the user picks.
enum class EditorLink { MenuBar, ClockPanelMain, ClockPanelSecondary, HourHand };
constexpr int editorLinkCount = 4;

struct EditorLinkInfo
{
    EditorLink link;
    QStringView button; // the link button's name
    ColourSlot dependent; // the swatch the button stands beside
    ColourSlot source; // the swatch it follows while linked
    QStringView unlinkedHint;
};
const std::array<EditorLinkInfo, editorLinkCount> &editorLinks();
const EditorLinkInfo &editorLink(EditorLink link);
inline constexpr QStringView linkedHint = u"Umožnit vybrat barvu samostatně";

// Which links are on. Not part of a skin: it lasts for the run.
class EditorLinks final
{
public:
    bool isOn(EditorLink link) const { return m_on[std::size_t(link)]; }
    void set(EditorLink link, bool on) { m_on[std::size_t(link)] = on; }
    // A source's label is bold while any link follows it.
    bool sourceBold(ColourSlot source) const;
    bool dependentEnabled(ColourSlot slot) const;

private:
    std::array<bool, editorLinkCount> m_on{};
};

// The operation that previews a slot's group.
ColouringOperation previewOperation(ColourSlot slot);

// What a choice of colour asks of the main window: the groups to preview, in order, and whether the
// clock is drawn at once (the dial; the hands wait for the clock's next drawing).
struct EditorPreview
{
    std::vector<ColouringOperation> groups;
    bool drawClockAtOnce = false;
};
// The swatch of `slot` takes `colour`, and so does each swatch linked to it.
EditorPreview chooseEditorColour(ColourScheme &swatches, const EditorLinks &links, ColourSlot slot, Colour colour);
// Turning a link on: the dependent swatch takes its source's colour and its group is previewed.
EditorPreview linkEditorSwatch(ColourScheme &swatches, EditorLinks &links, EditorLink link);

} // namespace denovka
