/*
 * Colours the main window from skin colours. Each colouring operation hands its colours to the
 * parts' setters and, with storing on, writes them to the Current scheme; applyLook() and
 * vrat_barvy() run a whole list of operations. The record tabs share m_tabColours, which several
 * operations fill in pieces, so those two hold back the tabs until the pieces are in. A preview
 * takes the same path with storing off, and vrat_barvy() undoes it from the Current scheme and the
 * stored style.
 */
#include "gui/skins/main_window_colours.h"

#include "core/app/settings_store.h"
#include "core/skins/skin_store.h"
#include "gui/anniversaries/anniversary_tab.h"
#include "gui/app/clock_panel.h"
#include "gui/app/date_panel.h"
#include "gui/app/main_menu.h"
#include "gui/notes/note_tab.h"
#include "gui/plans/plan_tab.h"
#include "gui/skins/other_window_colours.h"
#include "gui/tasks/task_tab.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/gradient_tab_widget.h"

#include <QAction>

namespace denovka {

MainWindowColours::MainWindowColours(QObject *parent, SkinStore &skins, const SettingsStore &settings, Parts parts)
    : QObject(parent)
    , m_skins(skins)
    , m_settings(settings)
    , m_parts(parts)
{ }

// Writes the pairs to the Current scheme, the source vrat_barvy() reads; without storing, a
// preview leaves no trace there.
void MainWindowColours::store(bool storing, std::initializer_list<std::pair<ColourSlot, Colour>> colours)
{
    if (!storing) {
        return;
    }
    for (const auto &[slot, colour] : colours) {
        m_skins.currentScheme().store(slot, colour);
    }
}

// Sends the shared tab colours to the four record tabs. While a whole skin is being applied it
// only notes the request, as three of the seven operations end here.
void MainWindowColours::colourTabs()
{
    if (m_tabsDeferred) {
        m_tabsToColour = true;
        return;
    }
    // The anniversary and plan tabs differ from the other two in the panel text alone.
    RecordTabColours anniversaryColours = m_tabColours;
    anniversaryColours.panelText = m_anniversaryAlertText;
    m_parts.anniversaryTab.setColours(anniversaryColours);
    m_parts.taskTab.setColours(m_tabColours);
    m_parts.planTab.setColours(anniversaryColours);
    m_parts.noteTab.setColours(m_tabColours);
}

// Calls must not nest: the end of an inner one would lift the deferral while the outer one is
// still colouring. m_tabsToColour starts false, so a list without a tab operation leaves the tabs
// alone.
void MainWindowColours::colourTabsOnceAfter(const std::function<void()> &colouring)
{
    m_tabsDeferred = true;
    m_tabsToColour = false;
    colouring();
    m_tabsDeferred = false;
    if (m_tabsToColour) {
        colourTabs();
    }
}

void MainWindowColours::barva_hl_menu(Colour menuBar, Colour selectedItem, Colour selectedItemText, bool storing)
{
    // Starts from the present bar colours, so the frame, set by setMenuFrameColour(), survives.
    MenuBarColours colours = m_parts.menu.barColours();
    colours.base = toQColor(menuBar);
    colours.selected = toQColor(selectedItem);
    colours.selectedText = toQColor(selectedItemText);
    m_parts.menu.setBarColours(colours);
    store(storing,
          {{ColourSlot::MenuBar, menuBar},
           {ColourSlot::SelectedMenuItem, selectedItem},
           {ColourSlot::SelectedMenuItemText, selectedItemText}});
}

void MainWindowColours::barva_panel_ukol(Colour tabPanelMain, Colour tabPanelSecondary, Colour inactiveTabMain,
                                         Colour inactiveTabSecondary, bool storing)
{
    // tabPanelMain goes both to the tab widget and to the record pages; tabPanelSecondary goes to
    // the pages only.
    m_parts.pages.setTabColours({toQColor(tabPanelMain), toQColor(inactiveTabMain), toQColor(inactiveTabSecondary)});
    m_tabColours.pageMain = toQColor(tabPanelMain);
    m_tabColours.pageSecondary = toQColor(tabPanelSecondary);
    colourTabs();
    store(storing,
          {{ColourSlot::TabPanelMain, tabPanelMain},
           {ColourSlot::TabPanelSecondary, tabPanelSecondary},
           {ColourSlot::InactiveTabMain, inactiveTabMain},
           {ColourSlot::InactiveTabSecondary, inactiveTabSecondary}});
}

void MainWindowColours::barva_panel_hlasky(Colour messagePanel, bool storing)
{
    m_tabColours.panel = toQColor(messagePanel);
    colourTabs();
    store(storing, {{ColourSlot::MessagePanel, messagePanel}});
}

// The task alert colour is the panel text of the task and note tabs, the anniversary one that of
// the anniversary and plan tabs; the base text also colours the clock's plain digits.
void MainWindowColours::barva_ukol_pismo(Colour baseText, Colour taskAlertText, Colour anniversaryAlertText,
                                         bool storing)
{
    m_tabColours.text = toQColor(baseText);
    m_tabColours.panelText = toQColor(taskAlertText);
    m_anniversaryAlertText = toQColor(anniversaryAlertText);
    colourTabs();
    m_parts.clock.setPlainDigitColour(toQColor(baseText));
    store(storing,
          {{ColourSlot::BaseText, baseText},
           {ColourSlot::TaskAlertText, taskAlertText},
           {ColourSlot::AnniversaryAlertText, anniversaryAlertText}});
}

void MainWindowColours::barva_panel_hodiny(Colour clockPanelMain, Colour clockPanelSecondary, bool storing)
{
    m_parts.clock.setPanelColours(toQColor(clockPanelMain), toQColor(clockPanelSecondary));
    store(storing,
          {{ColourSlot::ClockPanelMain, clockPanelMain}, {ColourSlot::ClockPanelSecondary, clockPanelSecondary}});
}

void MainWindowColours::barva_hodiny(Colour dialMain, Colour dialSecondary, Colour digits, Colour outline,
                                     Colour centre, Colour secondHand, Colour minuteHand, Colour hourHand, bool storing)
{
    // Filled by position: the order here has to match the members of the dial's colours.
    m_parts.clock.setDialColours({toQColor(dialMain), toQColor(dialSecondary), toQColor(digits), toQColor(outline),
                                  toQColor(centre), toQColor(secondHand), toQColor(minuteHand), toQColor(hourHand)});
    store(storing,
          {{ColourSlot::DialMain, dialMain},
           {ColourSlot::DialSecondary, dialSecondary},
           {ColourSlot::Digits, digits},
           {ColourSlot::Outline, outline},
           {ColourSlot::Centre, centre},
           {ColourSlot::SecondHand, secondHand},
           {ColourSlot::MinuteHand, minuteHand},
           {ColourSlot::HourHand, hourHand}});
}

void MainWindowColours::barva_panel_data(Colour datePanel, Colour datePanelText, bool storing)
{
    m_parts.datePanel.setColours(toQColor(datePanel), toQColor(datePanelText));
    store(storing, {{ColourSlot::DatePanel, datePanel}, {ColourSlot::DatePanelText, datePanelText}});
}

void MainWindowColours::apply(ColouringOperation operation, const ColourScheme &c, bool storing)
{
    using enum ColourSlot;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new operation without a case.
    switch (operation) {
    case ColouringOperation::barva_hl_menu:
        barva_hl_menu(c[MenuBar], c[SelectedMenuItem], c[SelectedMenuItemText], storing);
        return;
    case ColouringOperation::barva_panel_ukol:
        barva_panel_ukol(c[TabPanelMain], c[TabPanelSecondary], c[InactiveTabMain], c[InactiveTabSecondary], storing);
        return;
    case ColouringOperation::barva_panel_hlasky:
        barva_panel_hlasky(c[MessagePanel], storing);
        return;
    case ColouringOperation::barva_ukol_pismo:
        barva_ukol_pismo(c[BaseText], c[TaskAlertText], c[AnniversaryAlertText], storing);
        return;
    case ColouringOperation::barva_panel_hodiny:
        barva_panel_hodiny(c[ClockPanelMain], c[ClockPanelSecondary], storing);
        return;
    case ColouringOperation::barva_hodiny:
        barva_hodiny(c[DialMain], c[DialSecondary], c[Digits], c[Outline], c[Centre], c[SecondHand], c[MinuteHand],
                     c[HourHand], storing);
        return;
    case ColouringOperation::barva_panel_data:
        barva_panel_data(c[DatePanel], c[DatePanelText], storing);
        return;
    }
}

void MainWindowColours::applyLook(const SkinLook &look, std::span<const ColouringOperation> order, bool storing)
{
    const Style style{look.threeDTabs, look.clockPanelBevel, look.otherWindowColoursEnabled};
    if (storing) {
        // Kept only when storing, so a chain of previews cannot replace the style that
        // vrat_barvy() gives back.
        m_storedStyle = style;
    }
    applyStyle(style);
    // The tab panel, message panel and text operations each ask for the tabs; these are coloured
    // once, with all their colours in place.
    colourTabsOnceAfter([&] {
        for (const ColouringOperation operation : order) {
            apply(operation, look.colours, storing);
        }
    });
    // barva_hl_menu() keeps the old frame, so the look's own frame colour is set apart from the
    // operations.
    setMenuFrameColour(look.menuFrameColour);
    vykresli_nove_barvy_hned();
}

void MainWindowColours::applyStyle(const Style &style)
{
    m_parts.pages.setThreeD(style.threeDTabs);
    m_parts.clock.setRaisedBevel(style.clockPanelBevel == ClockPanelBevel::Raised);
    m_parts.menu.Barvyostatnchoken1->setEnabled(style.otherWindowColoursEnabled);
}

void MainWindowColours::setMenuFrameColour(Colour colour)
{
    MenuBarColours colours = m_parts.menu.barColours();
    colours.frame = toQColor(colour);
    m_parts.menu.setBarColours(colours);
}

void MainWindowColours::cifernik_barva()
{
    m_parts.clock.cifernik_barva();
}

void MainWindowColours::vykresli_nove_barvy_hned()
{
    m_parts.clock.vykresli_nove_barvy_hned();
}

void MainWindowColours::vrat_barvy()
{
    const std::optional<ColourScheme> current = m_skins.currentScheme().colours();
    if (!current) {
        return;
    }
    // A preview of a user skin turns Classic's 3D look off and the other windows' colours on: both
    // go back with the colours.
    if (m_storedStyle) {
        applyStyle(*m_storedStyle);
    }
    colourTabsOnceAfter([&] {
        for (const ColouringOperation operation : userSkinOperationOrder()) {
            // Storing writes the same colours back to the scheme they came from; `current` is a
            // copy, so reading and writing do not mix.
            apply(operation, *current, true);
        }
    });
    setMenuFrameColour((*current)[ColourSlot::MenuBar]);
    vykresli_nove_barvy_hned();
    // A tick while the skin manager is open would otherwise bring back the previewed bar colour.
    m_previewMenuColour = m_skins.currentScheme().text(ColourSlot::MenuBar);
}

void MainWindowColours::obarvit_hlavni_panel(const QString &menuBar, const QString &selectedItem,
                                             const QString &selectedItemText)
{
    if (m_settings.getpole_lb3(SettingsLine::alert_sound).isEmpty()) {
        return;
    }
    // All three texts are read before anything is coloured, so one that is no colour leaves the
    // whole bar as it was.
    const std::optional<Colour> bar = colourFromText(menuBar);
    const std::optional<Colour> selected = colourFromText(selectedItem);
    const std::optional<Colour> selectedText = colourFromText(selectedItemText);
    if (!bar || !selected || !selectedText) {
        return;
    }
    barva_hl_menu(*bar, *selected, *selectedText, false);
}

void MainWindowColours::recolourMenuBar()
{
    const CurrentScheme &current = m_skins.currentScheme();
    obarvit_hlavni_panel(current.text(ColourSlot::MenuBar), current.text(ColourSlot::SelectedMenuItem),
                         current.text(ColourSlot::SelectedMenuItemText));
}

void MainWindowColours::recolourMenuBarOnTick()
{
    const CurrentScheme &current = m_skins.currentScheme();
    QString bar = current.text(ColourSlot::MenuBar);
    // The editor's swatch goes before the skin manager's preview, and both before the Current
    // scheme; with the manager closed neither counts. The selected item's two colours come from
    // the Current scheme in every case.
    if (m_skinManagerOpen) {
        bar = m_editorMenuColour.isEmpty() ? m_previewMenuColour : m_editorMenuColour;
    }
    obarvit_hlavni_panel(bar, current.text(ColourSlot::SelectedMenuItem),
                         current.text(ColourSlot::SelectedMenuItemText));
}

// Empty while the bar has no valid base colour, instead of the text of some default colour.
QString MainWindowColours::menuBarColourText() const
{
    const QColor base = m_parts.menu.barColours().base;
    return base.isValid() ? colourToText(fromQColor(base)) : QString();
}

// Built from the colours last put on the window, so during a preview it gives the previewed ones.
MainWindowLook MainWindowColours::look() const
{
    return {m_tabColours.pageMain,     m_tabColours.pageSecondary, m_tabColours.text,
            m_parts.menu.barColours(), m_parts.pages.tabColours(), m_parts.pages.threeD()};
}

} // namespace denovka
