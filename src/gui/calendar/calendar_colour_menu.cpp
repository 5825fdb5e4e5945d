/*
 * Builds the calendar window's colour menu and moves colours between three places: the grid, the
 * colour dialog and the settings lines. The Slot number ties them together, as it indexes the menu
 * captions, the original colours and the settings lines alike. Reading goes from settings to grid
 * in applySettings, while a choice or a restore goes to the grid and then to the settings. The
 * grid's colour setters do not repaint, so each of these paths ends its colour changes with an
 * update of the grid.
 */
#include "gui/calendar/calendar_colour_menu.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/calendar/calendar_texts.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/flat_menu_bar.h"
#include "platform/colour_picker.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <optional>

namespace denovka {

namespace {

struct SlotItem
{
    const char *name;
    const char *caption;
};

// Indexed by Slot, so the rows must keep the order of that enum; otherwise an item would change
// another item's colour.
constexpr SlotItem slotItems[CalendarColourMenu::slotCount]{
    {"Barvavro1", "Barva výročí..."},
    {"Barvaupomnek1", "Barva upomínek..."},
    {"Barvazhlavtdne1", "Barva záhlaví týdne..."},
    {"Barvaneaktivnhotdne1", "Barva neaktivního týdne..."},
    {"Barvaaktivnhotdne1", "Barva aktivního týdne..."},
};

int settingsLine(CalendarColourMenu::Slot slot)
{
    return int(SettingsLine::calendar_anniversary_colour) + int(slot);
}

} // namespace

CalendarColourMenu::CalendarColourMenu(QWidget *window, TCalendarByBrenk_update &grid, SettingsStore &settings,
                                       ColourPicker &picker)
    : QObject(window)
    , m_grid(grid)
    , m_settings(settings)
    , m_picker(picker)
{
    m_bar = new FlatMenuBar(window);
    m_bar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // Keeps the bar inside the window on platforms that would otherwise move it to a global menu
    // bar.
    m_bar->setNativeMenuBar(false);
    QMenu *menu = m_bar->addMenu(QStringLiteral("Barvy kalendáře"));
    menu->setObjectName(QStringLiteral("Barvykalende1"));
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = Slot(i);
        m_items[i] = menu->addAction(QString::fromUtf8(slotItems[i].caption));
        m_items[i]->setObjectName(QString::fromLatin1(slotItems[i].name));
        connect(m_items[i], &QAction::triggered, this, [this, slot] { chooseColour(slot); });
    }
    menu->addSeparator();
    m_restore = menu->addAction(QStringLiteral("Obnovit původní"));
    m_restore->setObjectName(QStringLiteral("Obnovitpvodn1"));
    connect(m_restore, &QAction::triggered, this, &CalendarColourMenu::Obnovitpvodn1Click);
}

void CalendarColourMenu::applySettings()
{
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = Slot(i);
        // A line that does not read as a colour leaves the grid's present colour for that slot as
        // it is.
        if (const std::optional<Colour> stored = colourFromText(m_settings.getpole_lb3(settingsLine(slot)))) {
            setColour(slot, toQColor(*stored));
        }
    }
    m_grid.update();
}

void CalendarColourMenu::chooseColour(Slot slot)
{
    // The dialog starts from the colour the grid shows now, not from the stored text.
    const QColor chosen = m_picker.pickColour(colour(slot));
    if (!chosen.isValid()) {
        return;
    }
    setColour(slot, chosen);
    m_grid.update();
    m_settings.setPole_lb3(settingsLine(slot), colourToText(fromQColor(chosen)));
}

void CalendarColourMenu::Obnovitpvodn1Click()
{
    const std::array<Colour, 5> original = originalCalendarColours();
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = Slot(i);
        // The array is read by slot number, so originalCalendarColours must list its colours in
        // Slot order. The settings are overwritten too, or the next applySettings would bring the
        // old colours back.
        setColour(slot, toQColor(original[std::size_t(i)]));
        m_settings.setPole_lb3(settingsLine(slot), colourToText(original[std::size_t(i)]));
    }
    m_grid.update();
}

void CalendarColourMenu::setColour(Slot slot, const QColor &colour)
{
    switch (slot) {
    case AnniversaryDays:
        m_grid.setCellColor_one(colour);
        break;
    case TaskDays:
        m_grid.setCellColor_two(colour);
        break;
    case WeekHeader:
        m_grid.setCellWeek_top(colour);
        break;
    case InactiveWeek:
        m_grid.setCellWeek_usual(colour);
        break;
    case ActiveWeek:
        m_grid.setCellWeek_color(colour);
        break;
    // Not a colour, only the number of them; it is listed so that the switch covers the whole enum
    // without a default.
    case slotCount:
        break;
    }
}

QColor CalendarColourMenu::colour(Slot slot) const
{
    switch (slot) {
    case AnniversaryDays:
        return m_grid.CellColor_one();
    case TaskDays:
        return m_grid.CellColor_two();
    case WeekHeader:
        return m_grid.CellWeek_top();
    case InactiveWeek:
        return m_grid.CellWeek_usual();
    case ActiveWeek:
        return m_grid.CellWeek_color();
    case slotCount:
        break;
    }
    return {};
}

} // namespace denovka
