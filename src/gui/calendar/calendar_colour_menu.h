#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

namespace denovka {

class ColourPicker;
class FlatMenuBar;
class SettingsStore;
class TCalendarByBrenk_update;

// The calendar window's menu bar with "Barvy kalendáře": each of the grid's five colours chosen
// in the colour dialog, or all five put back with "Obnovit původní", and stored in settings lines
// 17 to 21 (written to the file by the next periodic save).
class CalendarColourMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarColourMenu)

public:
    // The grid's colours in the order of their settings lines.
    enum Slot { AnniversaryDays, TaskDays, WeekHeader, InactiveWeek, ActiveWeek, slotCount };

    CalendarColourMenu(QWidget *window, TCalendarByBrenk_update &grid, SettingsStore &settings, ColourPicker &picker);

    FlatMenuBar *bar() const { return m_bar; }
    QAction *item(Slot slot) const { return m_items[slot]; }
    QAction *restoreItem() const { return m_restore; }

    // The grid takes the colour of each of lines 17 to 21 that reads as one.
    void applySettings();
    // The colour dialog for one colour; a cancelled dialog changes nothing.
    void chooseColour(Slot slot);
    void Obnovitpvodn1Click();

private:
    void setColour(Slot slot, const QColor &colour);
    QColor colour(Slot slot) const;

    TCalendarByBrenk_update &m_grid;
    SettingsStore &m_settings;
    ColourPicker &m_picker;
    FlatMenuBar *m_bar = nullptr;
    QAction *m_items[slotCount] = {};
    QAction *m_restore = nullptr;
};

} // namespace denovka
