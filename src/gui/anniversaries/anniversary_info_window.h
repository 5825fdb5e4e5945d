#pragma once

#include "core/records/records.h"
#include "gui/widgets/info_window_pass.h"
#include "gui/widgets/lazy_dialog.h"

#include <functional>
#include <memory>

class QLabel;

namespace denovka {

class InfoWindowForm;
class RecordStore;
struct Services;
class WindowHost;

// The information window of one anniversary, shown for each anniversary of a calendar day; its
// options menu edits the anniversary with the edit dialog or deletes it from the main list.
class Thint_vyr final : public LazyDialog, public InfoWindowPass<RVyroci>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_vyr)

public:
    // Opens the anniversary edit dialog on `row` of the main list, filled from the copy, modally and
    // centred on the main window.
    using Editor = std::function<void(qsizetype row, const RVyroci &copy)>;

    Thint_vyr(QWidget *parent, RecordStore &records, WindowHost &host, Services &services);
    ~Thint_vyr() override;

    // Without an editor the edit item stays disabled.
    void setEditor(Editor editor);

    void clearOptionsMark() override { m_optionsMark = false; }
    bool optionsMark() const override { return m_optionsMark; }
    void setEntries(const QList<InfoEntry<RVyroci>> &entries) override { m_entries = entries; }
    void showEntry(qsizetype position, const QString &caption, const QString &heading) override;

    void BitBtn2Click(); // Možnosti
    void uprav_vyrClick();
    void smazat_vyrClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    InfoWindowForm &form();
    const InfoEntry<RVyroci> *shownEntry() const;

    RecordStore &m_records;
    WindowHost &m_host;
    Services &m_services;
    Editor m_editor;
    QList<InfoEntry<RVyroci>> m_entries;
    qsizetype m_shown = -1;
    bool m_optionsMark = false;

    std::unique_ptr<InfoWindowForm> m_form;
    QLabel *m_name = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_daysAhead = nullptr;
    QLabel *m_usage = nullptr;
};

} // namespace denovka
