#pragma once

#include "core/anniversaries/anniversary_panel.h"
#include "gui/app/record_tab.h"
#include "gui/widgets/lazy_window.h"

namespace denovka {

class FileWriters;
class MainMenu;
class RecordStore;
class Tnove_vyr;
class Tvyr_uprav;

// The tab "Výročí": the anniversary list `lvVyroci`, the details of the selected anniversary, the
// countdown panel `Panel3` with its arrows and the link to the planner, and the anniversary
// commands of the menu (`vytvor2`, `uprav2`, `vymaz2`).
class AnniversaryTab final : public RecordTab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnniversaryTab)

public:
    AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                   CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    void setDialogs(const LazyWindow<Tnove_vyr> &newAnniversary, const LazyWindow<Tvyr_uprav> &editAnniversary);

    const AnniversaryPanel &countdown() const { return m_countdown; }
    // The countdown made afresh for today, on its first entry.
    void zkus_vyroci() { refreshPanel(); }

private:
    int recordCount() const override;
    QString recordName(int row) const override;
    DetailTexts detailTexts(int row, const QDate &today) override;
    void makePanel(const QDate &today) override;
    PanelView panelView() const override { return m_countdown.view(); }
    void walkPanel(bool forward) override;
    QString deleteQuestion(int row) const override;
    void removeRecord(int row) override;
    void writeRecords() override;
    QDialog *newDialog() const override;
    QDialog *editDialog(int row) override;

    RecordStore &m_records;
    Services &m_services;
    FileWriters &m_writers;
    LazyWindow<Tnove_vyr> m_newAnniversary;
    LazyWindow<Tvyr_uprav> m_editAnniversary;
    AnniversaryPanel m_countdown;
};

} // namespace denovka
