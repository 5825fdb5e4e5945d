#pragma once

#include "core/plans/plan_panel.h"
#include "gui/app/record_tab.h"
#include "gui/widgets/lazy_window.h"

namespace denovka {

class FileWriters;
class MainMenu;
class RecordStore;
class Tnovy_plan;
class Tplan_uprav;

// The tab "Plánovač": the plan list `lvPlan`, the details of the selected plan, the progress
// panel `Panel5` with its arrows and the link back to the anniversaries, and the plan commands of
// the menu (`Novpln1`, `upravit3`, `vymazat3`).
class PlanTab final : public RecordTab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanTab)

public:
    PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    void setDialogs(const LazyWindow<Tnovy_plan> &newPlan, const LazyWindow<Tplan_uprav> &editPlan);

    const PlanPanel &progress() const { return m_progress; }
    // The progress panel made afresh for today, on its first plan.
    void zkus_plan() { refreshPanel(); }

private:
    int recordCount() const override;
    QString recordName(int row) const override;
    DetailTexts detailTexts(int row, const QDate &today) override;
    void makePanel(const QDate &today) override;
    PanelView panelView() const override { return m_progress.view(); }
    void walkPanel(bool forward) override;
    QString deleteQuestion(int row) const override;
    void removeRecord(int row) override;
    void writeRecords() override;
    QDialog *newDialog() const override;
    QDialog *editDialog(int row) override;

    RecordStore &m_records;
    Services &m_services;
    FileWriters &m_writers;
    LazyWindow<Tnovy_plan> m_newPlan;
    LazyWindow<Tplan_uprav> m_editPlan;
    PlanPanel m_progress;
};

} // namespace denovka
