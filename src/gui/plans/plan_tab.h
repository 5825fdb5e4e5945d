#pragma once

#include "core/plans/plan_panel.h"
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
class Tnovy_plan;
class Tplan_uprav;
struct Services;

// The tab "Plánovač": the plan list `lvPlan`, the details of the selected plan, the progress
// panel `Panel5` with its arrows and the link back to the anniversaries, and the plan commands of
// the menu.
class PlanTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanTab)

public:
    PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            MainWindowCommands &commands);

    void setDialogs(Tnovy_plan *newPlan, Tplan_uprav *editPlan);

    // The progress panel's caption: empty exactly while it shows a plan or the link.
    QString panelCaption() const;
    const PlanPanel &progress() const { return m_progress; }
    // The row that edit and delete act on; -1 before any was selected.
    int SelectedPlan() const { return m_selectedPlan; }

    // The list shows the store's plans again, nothing selected, the details empty.
    void refreshPlanList();
    // The tab to the front with the focus on its list, nothing selected, the details empty.
    void focusPlanList();
    // The progress panel made afresh for today, on its first plan.
    void zkus_plan();

    void lvPlanClick();
    // Nothing selected, the details empty, edit and delete disabled.
    void lvPlanExit();
    void SpeedButton6Click(); // left arrow
    void SpeedButton4Click(); // right arrow
    void Label34Click(); // the link to the anniversaries
    void Novpln1Click();
    void upravit3Click();
    void vymazat3Click();

    // The page, its details, its texts and the progress panel in the skin's colours; `panelText`
    // is the colour of the progress texts on the panel.
    void setColours(const RecordTabColours &colours);

private:
    void buildDetails(QWidget *details);
    void clearDetails();
    void showProgress();
    // The store's plans changed: the list shows them again, the panels follow once they are shown.
    void plansChanged(const RecordChange &change);
    // The anniversaries changed: the panel follows once it is shown.
    void anniversariesChanged();

    MainMenu &m_menu;
    RecordStore &m_records;
    Services &m_services;
    MainWindowCommands &m_commands;
    Tnovy_plan *m_newPlan = nullptr;
    Tplan_uprav *m_editPlan = nullptr;
    int m_selectedPlan = -1;
    // Made on the first tick; before it no change of records makes the panel.
    bool m_panelShown = false;
    PlanPanel m_progress;

    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_name = nullptr;
    QList<QLabel *> m_captions; // "Text:", "První den:", "Poslední den:"
    QList<QLabel *> m_values; // text, first day, last day: each beside its caption
    QLabel *m_textCut = nullptr;
    QLabel *m_panel = nullptr;
    MessagePanel *m_panelLines = nullptr;
};

} // namespace denovka
