#pragma once

#include "core/records/records.h"
#include "gui/tasks/task_info_pass.h"
#include "gui/widgets/info_window_pass.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <memory>

class QLabel;

namespace denovka {

class InfoWindowForm;
class RecordStore;
struct Services;
class Tuprav;
class WindowHost;

// The information window of one task, shown for each task of a calendar day or of a schedule
// cell; its options menu edits the task with the edit dialog or deletes it from the main list.
class Thint_upom final : public LazyDialog, public InfoWindowPass<Upominka>, public TaskInfoPass
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_upom)

public:
    Thint_upom(QWidget *parent, RecordStore &records, WindowHost &host, Services &services,
               const LazyWindow<Tuprav> &editTask);
    ~Thint_upom() override;

    void clearOptionsMark() override { m_optionsMark = false; }
    bool optionsMark() const override { return m_optionsMark; }
    void setEntries(const QList<InfoEntry<Upominka>> &entries) override { m_entries = entries; }
    void showEntry(qsizetype position, const QString &caption, const QString &heading) override;
    // One task of the main list, for the schedule's pass over a cell.
    bool showTaskInfo(int row, const QString &heading, const QString &caption) override;

    void BitBtn2Click(); // Možnosti
    void Upravitupomnku1Click();
    void Smazatupomnku1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    InfoWindowForm &form();
    void FormShow();
    const InfoEntry<Upominka> *shownEntry() const;

    RecordStore &m_records;
    WindowHost &m_host;
    Services &m_services;
    LazyWindow<Tuprav> m_editTask;
    QList<InfoEntry<Upominka>> m_entries;
    qsizetype m_shown = -1;
    bool m_optionsMark = false;

    std::unique_ptr<InfoWindowForm> m_form;
    QLabel *m_name = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_retro = nullptr;
};

} // namespace denovka
