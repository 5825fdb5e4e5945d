#pragma once

#include "core/skins/built_in_skins.h"
#include "gui/widgets/record_tab_page.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace denovka {

class AnniversaryTab;
class ClockPanel;
class DatePanel;
class GradientTabWidget;
class MainMenu;
class NoteTab;
class PlanTab;
class SettingsStore;
class SkinStore;
class TaskTab;
struct MainWindowLook;

// The colour scheme on the main window: the seven colouring operations, each colouring the elements
// its slots name and, with storing on, writing their colour texts into the Current scheme (storing
// off is a preview); a whole skin's look; the menu bar coloured again on every tick and restore.
// Every element is coloured through its part's own setter, which repaints only what changed, so a
// whole skin repaints the window once.
class MainWindowColours final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindowColours)

public:
    struct Parts
    {
        MainMenu &menu;
        GradientTabWidget &pages;
        ClockPanel &clock;
        DatePanel &datePanel;
        AnniversaryTab &anniversaryTab;
        TaskTab &taskTab;
        PlanTab &planTab;
        NoteTab &noteTab;
    };

    MainWindowColours(QObject *parent, SkinStore &skins, const SettingsStore &settings, Parts parts);

    void barva_hl_menu(Colour menuBar, Colour selectedItem, Colour selectedItemText, bool storing);
    void barva_panel_ukol(Colour tabPanelMain, Colour tabPanelSecondary, Colour inactiveTabMain,
                          Colour inactiveTabSecondary, bool storing);
    void barva_panel_hlasky(Colour messagePanel, bool storing);
    void barva_ukol_pismo(Colour baseText, Colour taskAlertText, Colour anniversaryAlertText, bool storing);
    void barva_panel_hodiny(Colour clockPanelMain, Colour clockPanelSecondary, bool storing);
    void barva_hodiny(Colour dialMain, Colour dialSecondary, Colour digits, Colour outline, Colour centre,
                      Colour secondHand, Colour minuteHand, Colour hourHand, bool storing);
    void barva_panel_data(Colour datePanel, Colour datePanelText, bool storing);
    // The operation with its slots taken from `colours`.
    void apply(ColouringOperation operation, const ColourScheme &colours, bool storing);

    // A skin's look: its tab and bevel style, its 23 colours by the operations in `order`, its menu
    // frame colour, the menu item "Barvy ostatních oken..." enabled or not, the clock drawn at once.
    // With storing on its style is what vrat_barvy() gives back.
    void applyLook(const SkinLook &look, std::span<const ColouringOperation> order, bool storing);
    // The frame around a selected item of the menu bar.
    void setMenuFrameColour(Colour colour);

    void cifernik_barva();
    void vykresli_nove_barvy_hned();
    // The Current scheme back on the window after a preview, with the tab and bevel style and the
    // state of "Barvy ostatních oken..." of the skin it came from; the menu frame takes the menu bar's
    // colour. Nothing while the scheme is empty.
    void vrat_barvy();
    // The menu bar in these colour texts, storing off; nothing while settings line 3 is empty or
    // when a text is no colour.
    void obarvit_hlavni_panel(const QString &menuBar, const QString &selectedItem, const QString &selectedItemText);
    // The menu bar in the Current scheme's colours, as at a restore or an alert.
    void recolourMenuBar();
    // The tick's colouring of the menu bar: as recolourMenuBar(), but while the skin manager is open
    // its bar colour is the preview menu colour.
    void recolourMenuBarOnTick();

    QString previewMenuColour() const { return m_previewMenuColour; }
    void setPreviewMenuColour(const QString &colourText) { m_previewMenuColour = colourText; }
    void setSkinManagerOpen(bool open) { m_skinManagerOpen = open; }
    bool skinManagerOpen() const { return m_skinManagerOpen; }
    // While the colour editor is shown, the tick's menu bar takes its menu bar swatch instead of the
    // preview menu colour; an empty text when it is not shown.
    void setEditorMenuColour(const QString &colourText) { m_editorMenuColour = colourText; }
    // The colour text of the menu bar's present base colour.
    QString menuBarColourText() const;

    // What the other windows take from the main window when they follow it.
    MainWindowLook look() const;

private:
    // What a look sets besides colours.
    struct Style
    {
        bool threeDTabs = false;
        ClockPanelBevel clockPanelBevel = ClockPanelBevel::None;
        bool otherWindowColoursEnabled = true;
    };

    void applyStyle(const Style &style);
    void store(bool storing, std::initializer_list<std::pair<ColourSlot, Colour>> colours);
    void colourTabs();
    // Runs `colouring`, colouring the tabs once at its end however many operations ask for it.
    void colourTabsOnceAfter(const std::function<void()> &colouring);

    SkinStore &m_skins;
    const SettingsStore &m_settings;
    Parts m_parts;
    // What the tabs show; the anniversary and plan panels' texts have a colour of their own.
    RecordTabColours m_tabColours;
    QColor m_anniversaryAlertText;
    bool m_tabsDeferred = false;
    bool m_tabsToColour = false;
    std::optional<Style> m_storedStyle; // of the look last applied with storing on
    QString m_previewMenuColour;
    QString m_editorMenuColour;
    bool m_skinManagerOpen = false;
};

} // namespace denovka
