#pragma once

#include "core/anniversaries/anniversary_panel.h"
#include "core/records/record_change.h"
#include "gui/widgets/record_tab_page.h"

#include <QList>
#include <QObject>

class QLabel;
class QTabWidget;

namespace denovka {

class MainMenu;
class MainWindowCommands;
class MessagePanel;
class RecordList;
class RecordStore;
class Tnove_vyr;
class Tvyr_uprav;
struct Services;

// The tab "Výročí": the anniversary list `lvVyroci`, the details of the selected anniversary, the
// countdown panel `Panel3` with its arrows and the link to the planner, and the anniversary
// commands of the menu.
class AnniversaryTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnniversaryTab)

public:
    AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                   MainWindowCommands &commands);

    void setDialogs(Tnove_vyr *newAnniversary, Tvyr_uprav *editAnniversary);

    // The countdown panel's caption: empty exactly while it shows an anniversary or the link.
    QString panelCaption() const;
    const AnniversaryPanel &countdown() const { return m_countdown; }
    // The row that edit and delete act on; -1 before any was selected.
    int SelectedAnniversary() const { return m_selectedAnniversary; }

    // The list shows the store's anniversaries again, nothing selected, the details empty.
    void refreshAnniversaryList();
    // The tab to the front with the focus on its list, nothing selected, the details empty.
    void focusAnniversaryList();
    // The countdown made afresh for today, on its first entry.
    void zkus_vyroci();

    void lvVyrociClick();
    void lvVyrociExit();
    void SpeedButton3Click(); // left arrow
    void SpeedButton2Click(); // right arrow
    void Label31Click(); // the link to the planner
    void vytvor2Click();
    void uprav2Click();
    void vymaz2Click();

    // The page, its details, its texts and the countdown panel in the skin's colours; `panelText`
    // is the colour of the countdown's texts on the panel.
    void setColours(const RecordTabColours &colours);

private:
    void buildDetails(QWidget *details);
    void clearDetails();
    void showCountdown();
    // The store's anniversaries changed: the list shows them again, the panels follow once they are shown.
    void anniversariesChanged(const RecordChange &change);
    // The plans changed: the panel follows once it is shown.
    void plansChanged();

    MainMenu &m_menu;
    RecordStore &m_records;
    Services &m_services;
    MainWindowCommands &m_commands;
    Tnove_vyr *m_newAnniversary = nullptr;
    Tvyr_uprav *m_editAnniversary = nullptr;
    int m_selectedAnniversary = -1;
    // Made on the first tick; before it no change of records makes the panel.
    bool m_panelShown = false;
    AnniversaryPanel m_countdown;

    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_name = nullptr;
    QList<QLabel *> m_captions; // "Text:", "Datum:", the days-ahead caption, "Použít: "
    QList<QLabel *> m_values; // text, date, days ahead, usage: each beside its caption
    QLabel *m_textCut = nullptr;
    QLabel *m_panel = nullptr;
    MessagePanel *m_panelLines = nullptr;
};

} // namespace denovka
