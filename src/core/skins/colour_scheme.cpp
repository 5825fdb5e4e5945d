/*
 * Holds the fixed tables that tie the 23 colour slots to the operations using them, and keeps the
 * applied scheme as texts. An operation order gives the sequence, operationSlots() gives the slots
 * of one operation in argument order, and each slot then indexes a ColourScheme. CurrentScheme
 * works on texts instead: store() writes colours as text, and colours() reads them back as a
 * complete scheme or gives nothing.
 */
#include "core/skins/colour_scheme.h"

namespace denovka {

namespace {

using enum ColourSlot;

// Between them the seven lists name each of the 23 slots once (3 + 4 + 1 + 3 + 2 + 8 + 2). A slot
// missing here would belong to no operation.
constexpr std::array menuSlots{MenuBar, SelectedMenuItem, SelectedMenuItemText};
constexpr std::array tabSlots{TabPanelMain, TabPanelSecondary, InactiveTabMain, InactiveTabSecondary};
constexpr std::array messagePanelSlots{MessagePanel};
constexpr std::array textSlots{BaseText, TaskAlertText, AnniversaryAlertText};
constexpr std::array clockPanelSlots{ClockPanelMain, ClockPanelSecondary};
// Follows the arguments, not the slot numbers: DialSecondary is slot 23 yet stands second, and the
// hands run 18, 19, 17. Sorting this list would give colours to the wrong parts of the clock.
constexpr std::array clockSlots{DialMain, DialSecondary, Digits, Outline, Centre, SecondHand, MinuteHand, HourHand};
constexpr std::array datePanelSlots{DatePanel, DatePanelText};

} // namespace

// Row i must hold slot i + 1, so that slotIndex() also gives the row: HourHand is slot 17 and
// stands at index 16. A new slot needs its row at the matching place.
const std::array<ColourSlotInfo, colourSlotCount> &colourSlots()
{
    static const std::array<ColourSlotInfo, colourSlotCount> all{{
        {MenuBar, u"Menu bar colour", u"Barva hlavního menu:"},
        {SelectedMenuItem, u"Selected menu item colour", u"Barva vybrané položky hl. menu::"},
        {SelectedMenuItemText, u"Selected menu item text colour", u"Barva textu vybrané položky hl. menu::"},
        {TabPanelMain, u"Tab panel main colour", u"Hlavní barva panelu úkolníčku:"},
        {TabPanelSecondary, u"Tab panel secondary colour", u"Vedlejší barva panelu úkolníčku"},
        {InactiveTabMain, u"Inactive tab main colour", u"Hlavní barva neaktivních záložek:"},
        {InactiveTabSecondary, u"Inactive tab secondary colour", u"Vedlejší barva neaktivních záložek:"},
        {MessagePanel, u"Message panel colour", u"Barva panelu hlášek úkolníčku:"},
        {BaseText, u"Base text colour", u"Základní barva písma úkolníčku"},
        {TaskAlertText, u"Task alert text colour", u"Barva písma upozornění upomínek"},
        {AnniversaryAlertText, u"Anniversary alert text colour", u"Barva písma upozornění výročí"},
        {ClockPanelMain, u"Clock panel main colour", u"Hlavní barva panelu hodin:"},
        {ClockPanelSecondary, u"Clock panel secondary colour", u"Vedlejší barva panelu hodin:"},
        {DialMain, u"Dial main colour", u"Hlavní barva ciferníku hodin:"},
        {Digits, u"Digit colour", u"Barva číslic hodin:"},
        {Outline, u"Outline colour", u"Barva obrysů hodin:"},
        {HourHand, u"Hour hand colour", u"Barva hodinové ručičky:"},
        {SecondHand, u"Second hand colour", u"Barva sekundové ručičky:"},
        {MinuteHand, u"Minute hand colour", u"Barva minutové ručičky:"},
        {Centre, u"Centre colour", u"Barva středu hodin:"},
        {DatePanel, u"Date panel colour", u"Barva podkladu panelu data:"},
        {DatePanelText, u"Date panel text colour", u"Barva písma panelu data::"},
        {DialSecondary, u"Dial secondary colour", u"Vedlejší barva ciferníku hodin:"},
    }};
    return all;
}

// The span points into the constant lists above, which last for the whole run, so callers may keep
// it without a copy.
std::span<const ColourSlot> operationSlots(ColouringOperation operation)
{
    switch (operation) {
    case ColouringOperation::barva_hl_menu:
        return menuSlots;
    case ColouringOperation::barva_panel_ukol:
        return tabSlots;
    case ColouringOperation::barva_panel_hlasky:
        return messagePanelSlots;
    case ColouringOperation::barva_ukol_pismo:
        return textSlots;
    case ColouringOperation::barva_panel_hodiny:
        return clockPanelSlots;
    case ColouringOperation::barva_hodiny:
        return clockSlots;
    // Leaves the switch for the return below it, so that every path returns a list.
    case ColouringOperation::barva_panel_data:
        break;
    }
    return datePanelSlots;
}

const std::array<ColouringOperation, colouringOperationCount> &builtInSkinOperationOrder()
{
    using enum ColouringOperation;
    // Here barva_hodiny runs third, before barva_panel_hodiny; the user skin order runs it sixth,
    // right after that panel.
    static constexpr std::array order{barva_hl_menu,      barva_panel_ukol, barva_hodiny,    barva_panel_hlasky,
                                      barva_panel_hodiny, barva_ukol_pismo, barva_panel_data};
    return order;
}

const std::array<ColouringOperation, colouringOperationCount> &userSkinOperationOrder()
{
    using enum ColouringOperation;
    static constexpr std::array order{barva_hl_menu,      barva_panel_ukol, barva_panel_hlasky, barva_ukol_pismo,
                                      barva_panel_hodiny, barva_hodiny,     barva_panel_data};
    return order;
}

void CurrentScheme::clear()
{
    m_texts.fill(QString());
}

void CurrentScheme::store(ColourSlot slot, Colour colour)
{
    // Replaces one text and leaves the other 22 as they were.
    m_texts[std::size_t(slotIndex(slot))] = colourToText(colour);
}

void CurrentScheme::store(const ColourScheme &scheme)
{
    for (int i = 0; i < colourSlotCount; ++i) {
        m_texts[std::size_t(i)] = colourToText(scheme.colours[std::size_t(i)]);
    }
}

std::optional<ColourScheme> CurrentScheme::colours() const
{
    ColourScheme scheme;
    for (int i = 0; i < colourSlotCount; ++i) {
        // One text that does not read gives up the whole result, so a caller gets 23 colours or
        // nothing, not a partly filled scheme.
        const std::optional<Colour> colour = colourFromText(m_texts[std::size_t(i)]);
        if (!colour) {
            return std::nullopt;
        }
        scheme.colours[std::size_t(i)] = *colour;
    }
    return scheme;
}

} // namespace denovka
