/*
 * Deletes records that have passed their age limit and reports alerts missed during a gap. Both
 * work on the window's record lists and finish through refreshTaskList() when tasks may have gone.
 * A damaged task row ends the program through the event loop, and timer_upozorni() stops its scan
 * on the false result.
 */
#include "core/records/record_files.h"
#include "core/tasks/old_records.h"
#include "gui/app/main_window.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/missed_alert_window.h"

#include <QCoreApplication>

namespace denovka {

void TForm1::prodlevaClick()
{
    showCentred(m_companions.autoDelete, true);
}

void TForm1::po_vytvor_smaz_stare()
{
    const DeletionSettings settings = deletionSettings(m_settings);
    // Row numbers are taken before any deletion, so records of one kind must come highest row
    // first: removing row 2 turns row 5 into row 4.
    const QList<OldRecord> old = findOldRecords(m_tasks, m_anniversaries, m_plans, m_services.clock.now().date(),
                                                settings.days, m_services.formats);
    const auto deleteConfirmed = [&](const OldRecord &record) {
        return !settings.ask ||
            m_services.prompter.ask(Prompt{record.question, QStringLiteral("Denovka"), QMessageBox::Information,
                                           QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
    };
    for (const OldRecord &record : old) {
        if (record.kind == OldRecordKind::Task && deleteConfirmed(record)) {
            m_tasks.removeAt(record.row);
            ulozit_up();
        }
    }
    // A list from which nothing went is not written again.
    for (const OldRecordKind kind : {OldRecordKind::Anniversary, OldRecordKind::Plan}) {
        bool deleted = false;
        for (const OldRecord &record : old) {
            // The kind is tested first because deleteConfirmed() may open a question.
            if (record.kind != kind || !deleteConfirmed(record)) {
                continue;
            }
            if (kind == OldRecordKind::Anniversary) {
                m_anniversaries.removeAt(record.row);
            } else {
                m_plans.removeAt(record.row);
            }
            deleted = true;
        }
        if (deleted && kind == OldRecordKind::Anniversary) {
            ulozit_vyr();
        } else if (deleted) {
            ulozit_plan();
        }
    }
    // Also clears m_tasksByTime, whose row numbers deletions make stale.
    refreshTaskList();
}

bool TForm1::reportMissedAlerts(const Moment &last, const Moment &now)
{
    const MissedAlertCheck check = checkMissedAlerts(m_tasks, last, now, m_services.formats);
    // Marked before exec() below, which runs a nested event loop.
    markMissedAlertsDone(m_tasks, check);
    m_tasksUnsaved = m_tasksUnsaved || !check.doneRows.isEmpty();
    for (const MissedAlertNotice &notice : check.notices) {
        m_companions.missedAlert->zobraz_zpet_upoz(notice);
        m_companions.missedAlert->exec();
    }
    if (!check.damagedRow) {
        return true;
    }
    // The task file is kept aside, never destroyed.
    m_services.prompter.inform(setDamagedRecordFileAside(m_files.tasks, m_services.clock.now()));
    m_tasks.clear();
    refreshTaskList();
    m_endRequested = true;
    // Queued because exit() has no effect before the event loop runs.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    return false;
}

} // namespace denovka
