#pragma once

#include "core/records/records.h"
#include "gui/app/services.h"
#include "gui/widgets/info_window_pass.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <QList>

class QLabel;
class QMenu;

namespace denovka {

class RecordStore;
class Tplan_uprav;
class WindowHost;

// A plan as the calendar hands it to the info window: its fields and its row in the plan list.
struct PlanCopy
{
    RPlan plan;
    int row = -1;
};

// The information window of the plans of a calendar week, one at a time, with the options to edit
// or delete each.
//
// The caller's pass: clearCopies(), addCopy() for every plan of the week with its row in the plan
// list, then showCopy() once for each copy from the highest row down, so that a deletion moves no
// row still to come. The window changes the plan list itself and writes nothing: when
// optionsUsed() afterwards, the caller sorts the plans, writes them and refreshes both panels, once.
class Thint_plan final : public LazyDialog, public InfoWindowPass<RPlan>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_plan)

public:
    Thint_plan(QWidget *parent, RecordStore &records, WindowHost &host, Services &services);

    void setEditDialog(const LazyWindow<Tplan_uprav> &editPlan);

    // The hidden list `ListView1` of the copies to present.
    void clearCopies();
    void addCopy(const RPlan &plan, int row);
    const QList<PlanCopy> &copies() const { return m_copies; }

    // Shows the copy at `position` (0-based) of the copies, the plans of the week `week` of `year`,
    // modally and centred on the mouse pointer; returns when the window closes.
    void showCopy(qsizetype position, int week, int year);
    qsizetype shownPosition() const { return m_shownPosition; }

    // The options mark: set once "Možnosti" was pressed, as the plan list may have changed since.
    bool optionsUsed() const { return m_optionsUsed; }

    // The same pass as the calendar window makes it, with the caller's caption and heading.
    void clearOptionsMark() override { m_optionsUsed = false; }
    bool optionsMark() const override { return m_optionsUsed; }
    void setEntries(const QList<InfoEntry<RPlan>> &entries) override;
    void showEntry(qsizetype position, const QString &caption, const QString &heading) override;

    void BitBtn1Click(); // OK
    void BitBtn2Click(); // "Možnosti"
    void uprav_planClick(); // "Upravit plán..."
    void smazat_planClick(); // "Smazat plán"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void FormShow();
    // The shown copy while its row still holds the plan it copies, else nothing.
    const PlanCopy *listedCopy() const;

    RecordStore &m_records;
    WindowHost &m_host;
    Services &m_services;
    LazyWindow<Tplan_uprav> m_editPlan;
    QList<PlanCopy> m_copies;
    qsizetype m_shownPosition = -1;
    bool m_optionsUsed = false;

    QLabel *m_heading = nullptr;
    QList<QLabel *> m_captions; // "Název plánu:", "Text plánu:", "Počátek plánu:", "Konec plánu:"
    QList<QLabel *> m_values; // name, text, first day, last day
    QLabel *m_nameCut = nullptr;
    QLabel *m_textCut = nullptr;
    QMenu *m_options = nullptr;
};

} // namespace denovka
