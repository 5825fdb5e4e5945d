#pragma once

#include "core/anniversaries/anniversary_details.h"
#include "core/anniversaries/anniversary_panel.h"
#include "gui/app/file_writers.h"
#include "gui/app/record_tab_of.h"

namespace denovka {

class MainMenu;
class Tnove_vyr;
class Tvyr_uprav;

// The anniversaries as a record tab sees them.
struct AnniversaryKind
{
    using Record = RVyroci;
    using Panel = AnniversaryPanel;
    using NewDialog = Tnove_vyr;
    using EditDialog = Tvyr_uprav;
    static constexpr auto changed = &RecordStore::anniversariesChanged;
    static constexpr auto linkedChanged = &RecordStore::plansChanged;
    static constexpr auto list = &RecordStore::anniversaries;
    static constexpr auto remove = &RecordStore::removeAnniversary;
    static constexpr auto write = &FileWriters::ulozit_vyr;
    static constexpr auto deleteQuestion = &anniversaryDeleteQuestion;
};

extern template class RecordTabOf<AnniversaryKind>;

// The tab "Výročí": the anniversary list `lvVyroci`, the details of the selected anniversary, the
// countdown panel `Panel3` with its arrows and the link to the planner, and the anniversary
// commands of the menu (`vytvor2`, `uprav2`, `vymaz2`).
class AnniversaryTab final : public RecordTabOf<AnniversaryKind>
{
    Q_DISABLE_COPY_MOVE(AnniversaryTab)

public:
    AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                   CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    // The countdown made afresh for today, on its first entry.
    void zkus_vyroci() { refreshPanel(); }

private:
    // The days-ahead caption says how its count is meant.
    DetailTexts detailTexts(int row, const QDate &today) override;
    void makePanel(const QDate &today) override;
};

} // namespace denovka
