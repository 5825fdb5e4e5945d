/*
 * Passes each save on to the record or settings store and turns the result that comes back into a
 * success or a failure noted under the file's path. What a load found is told at once through the
 * prompter, while save failures go to the write failure reports, which closing then asks to show
 * what still waits. attach() has to come before writeAtClosing(), ini_nacti() and zapsat_cas(),
 * since these use the two pointers it sets without testing them.
 */
#include "gui/app/frame_files.h"

#include "core/app/report_texts.h"
#include "core/app/settings_store.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/start_up_pass.h"
#include "gui/app/write_failure_reports.h"
#include "gui/tasks/task_alerts.h"

namespace denovka {

FrameFiles::FrameFiles(RecordStore &records, SettingsStore &settings, Services &services, RecordPages &pages,
                       WriteFailureReports &failures)
    : m_records(records)
    , m_settings(settings)
    , m_services(services)
    , m_pages(pages)
    , m_failures(failures)
{ }

// Only the addresses are kept, so both objects must live as long as the writers are called.
void FrameFiles::attach(TaskAlerts &alerts, StartUpPass &startUp)
{
    m_alerts = &alerts;
    m_startUp = &startUp;
}

bool FrameFiles::report(const RecordLoadReport &load)
{
    for (const QString &warning : load.warnings) {
        m_services.prompter.warn(warning);
    }
    // An error takes the place of the message: with both set, only the unreadable-file text is
    // shown.
    if (!load.error.isEmpty()) {
        m_services.prompter.inform(unreadableRecordFileText(load));
    } else if (!load.message.isEmpty()) {
        m_services.prompter.inform(load.message);
    }
    return load.ends();
}

// A status that is neither Saved nor failed reports nothing, so what was noted for that path
// before is left as it was.
void FrameFiles::report(const RecordSave &save)
{
    if (save.status == RecordSave::Status::Saved) {
        m_failures.succeeded(save.path);
    } else if (save.failed()) {
        m_failures.failed(save.path, unwrittenFileText(save.path, save.error));
    }
}

void FrameFiles::report(const SettingsSave &save)
{
    const QString &path = m_records.files().settings;
    // Unchanged counts as a success too.
    if (save.status == SettingsSave::Status::Saved || save.status == SettingsSave::Status::Unchanged) {
        m_failures.succeeded(path);
    } else if (save.failed()) {
        m_failures.failed(path, unwrittenFileText(path, save.error));
    }
}

void FrameFiles::writeAtClosing()
{
    if (m_writtenAtClosing) {
        return;
    }
    // The window goes: no tab is shown for these writes.
    ulozit_up(TabAfterWrite::Keep);
    ulozit_vyr(TabAfterWrite::Keep);
    ulozit_plan(TabAfterWrite::Keep);
    ulozit_pozn();
    m_alerts->writeLedger();
    zapsat_cas();
    m_writtenAtClosing = true;
    // The event loop may end with the window: what failed at closing is said now.
    m_failures.showWaiting();
}

void FrameFiles::ini_nacti()
{
    m_startUp->ini_nacti();
}

void FrameFiles::ini_uloz()
{
    report(m_settings.ini_uloz());
}

void FrameFiles::zapsat_cas()
{
    // The moment is worked out once, so the alerts are told exactly the one that went to the
    // settings. After a failed save they are not told.
    const Moment lastRun = m_alerts->lastRunMoment(m_services.clock.now());
    const SettingsSave save = m_settings.zapsat_cas(lastRun, m_services.formats);
    if (save.status == SettingsSave::Status::Saved || save.status == SettingsSave::Status::Unchanged) {
        m_alerts->lastRunWritten(lastRun);
    }
    report(save);
}

// A writer that has nothing to do under the no-save flag leaves the tabs as they are.
void FrameFiles::ulozit_up(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        m_pages.showTab(RecordPages::TaskPage);
    }
    report(m_records.ulozit_up());
}

void FrameFiles::ulozit_vyr(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        m_pages.showTab(RecordPages::AnniversaryPage);
    }
    report(m_records.ulozit_vyr());
}

void FrameFiles::ulozit_plan(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        m_pages.showTab(RecordPages::PlanPage);
    }
    report(m_records.ulozit_plan());
}

void FrameFiles::ulozit_pozn()
{
    report(m_records.ulozit_pozn());
}

} // namespace denovka
