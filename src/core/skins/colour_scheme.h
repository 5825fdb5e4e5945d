#pragma once

#include "core/skins/colour.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace denovka {

// The 23 colour slots of the main window, numbered 1..23 in the order a user skin lists them.
enum class ColourSlot : int {
    MenuBar = 1,
    SelectedMenuItem,
    SelectedMenuItemText,
    TabPanelMain,
    TabPanelSecondary,
    InactiveTabMain,
    InactiveTabSecondary,
    MessagePanel,
    BaseText,
    TaskAlertText,
    AnniversaryAlertText, // also the plan message panel's texts
    ClockPanelMain,
    ClockPanelSecondary,
    DialMain,
    Digits,
    Outline,
    HourHand,
    SecondHand,
    MinuteHand,
    Centre,
    DatePanel,
    DatePanelText,
    DialSecondary,
};
constexpr int colourSlotCount = 23;

constexpr int slotIndex(ColourSlot slot)
{
    return int(slot) - 1;
}

struct ColourSlotInfo
{
    ColourSlot slot;
    QStringView role; // what the slot colours, in English
    QStringView editorLabel; // its label in the colour editor
};

// Every slot in order, slot 1 first.
const std::array<ColourSlotInfo, colourSlotCount> &colourSlots();

// One colour for each slot.
struct ColourScheme
{
    std::array<Colour, colourSlotCount> colours{};

    constexpr Colour operator[](ColourSlot slot) const { return colours[std::size_t(slotIndex(slot))]; }
    constexpr Colour &operator[](ColourSlot slot) { return colours[std::size_t(slotIndex(slot))]; }
    friend constexpr bool operator==(const ColourScheme &, const ColourScheme &) = default;
};

// The seven operations that colour the main window, each taking its slots in the order of its
// arguments (`barva_hodiny` takes the dial's two colours first and the hands last).
enum class ColouringOperation {
    barva_hl_menu,
    barva_panel_ukol,
    barva_panel_hlasky,
    barva_ukol_pismo,
    barva_panel_hodiny,
    barva_hodiny,
    barva_panel_data,
};
constexpr int colouringOperationCount = 7;

std::span<const ColourSlot> operationSlots(ColouringOperation operation);
// The order in which a built-in skin and a user skin run the seven operations.
const std::array<ColouringOperation, colouringOperationCount> &builtInSkinOperationOrder();
const std::array<ColouringOperation, colouringOperationCount> &userSkinOperationOrder();

// The colour texts of the scheme last applied with storing on: what a preview is undone to and
// what the menu bar is coloured from on every tick. Empty until the first skin is applied.
class CurrentScheme final
{
public:
    void clear();
    void store(ColourSlot slot, Colour colour);
    void store(const ColourScheme &scheme);
    QString text(ColourSlot slot) const { return m_texts[std::size_t(slotIndex(slot))]; }
    // The scheme's colours; nothing while a slot is empty, as before any skin was applied.
    std::optional<ColourScheme> colours() const;

private:
    std::array<QString, colourSlotCount> m_texts;
};

} // namespace denovka
