#include "gui/app/start_up_pass.h"

#include "core/app/settings_store.h"
#include "core/records/record_store.h"
#include "core/skins/skin_store.h"
#include "core/tasks/old_records.h"
#include "core/text/text_file.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/program_end.h"
#include "gui/app/services.h"
#include "gui/skins/skin_menu.h"
#include "gui/tasks/task_alerts.h"

#include <QAction>
#include <QFileInfo>

namespace denovka {

StartUpPass::StartUpPass(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
                         FileWriters &writers, ProgramEnd &programEnd, Parts parts)
    : QObject(parent)
    , m_records(records)
    , m_settings(settings)
    , m_services(services)
    , m_writers(writers)
    , m_programEnd(programEnd)
    , m_parts(std::move(parts))
{ }

void StartUpPass::ini_nacti()
{
    const SettingsRead read = m_settings.ini_nacti(m_services.clock.now(), m_services.formats);
    switch (read.status) {
    case SettingsRead::Status::Read:
    case SettingsRead::Status::Created:
        m_records.setNoSave(false);
        break;
    case SettingsRead::Status::Damaged:
        m_records.setNoSave(true);
        m_settingsDamaged = true;
        m_services.prompter.inform(read.message);
        // Closing from inside the first showing must wait for the event loop, or the loop
        // would start with no window left to end it.
        m_parts.closeWindow();
        break;
    case SettingsRead::Status::Failed:
        // The second reading of the first showing finds what the first found: one message is enough.
        if (!m_settingsFailureShown) {
            m_services.prompter.warn(read.message);
        }
        m_settingsFailureShown = true;
        break;
    }
}

void StartUpPass::writeBackRepairedPlans()
{
    // Plans mended as their file was read go back to it once, so that their warnings show at one
    // start only; what was found is kept aside first, and nothing is written while saving is off.
    if (!m_records.plansUnsaved() || m_records.noSave()) {
        return;
    }
    const QString &path = m_records.files().plans;
    QString note = setDamagedFileAside(path, m_startMoment);
    // A file that could not be kept aside is not replaced.
    if (!QFileInfo::exists(path)) {
        const RecordSave save = m_records.ulozit_plan();
        if (save.failed()) {
            note += QStringLiteral("\nSoubor %1 nelze uložit: %2").arg(QFileInfo(path).fileName(), save.error);
        }
    }
    m_services.prompter.inform(note);
}

void StartUpPass::run()
{
    m_startMoment = m_services.clock.now();
    // A program that is ending reads no more files; a settings file found damaged while the
    // windows were created is not read again either: the program writes nothing but the notes.
    if (m_programEnd.ending()) {
        return;
    }
    loadUserSkins();
    ini_nacti();
    // The program ends without showing anything it could not record.
    if (m_settingsDamaged || m_programEnd.ending()) {
        return;
    }
    writeBackRepairedPlans();
    // Defaults in place of a file that could not be read need no check, and give no last-run moment.
    if (!m_settings.unusable()) {
        applySettingsCheck();
    }
    m_parts.skinMenu.applyStartSkin();
    po_vytvor_smaz_stare();
    // The first tick scans from the start moment on, so nothing falls between this pass and the
    // timer; the notices of the check show once the event loop runs, the timer already going.
    if (!m_parts.alerts.startUp(m_lastRun, m_startMoment)) {
        return;
    }
    m_parts.startTimer();
    // A list that the pass left as it was loaded is not written again: at start that is most of the
    // start-up time with thousands of tasks.
    if (m_records.tasksUnsaved() || !QFileInfo::exists(m_records.files().tasks)) {
        m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
    }
    m_writers.zapsat_cas();
    if (m_closeAtEnd) {
        m_parts.closeWindow();
    }
}

void StartUpPass::loadUserSkins()
{
    const UserSkinsLoad load = m_parts.skins.skiny_nahraj(m_records.files().userSkins, m_services.clock.now());
    for (const QString &message : load.messages) {
        m_services.prompter.inform(message);
    }
    if (!load.error.isEmpty()) {
        m_services.prompter.warn(load.error);
    }
}

void StartUpPass::applySettingsCheck()
{
    const DataFiles &files = m_records.files();
    // The slots of the user skins are checked against the skins just loaded.
    const SettingsCheckContext context{files.settings,      files.executable,
                                       files.dataDirectory, m_services.clock.now().date(),
                                       m_services.formats,  m_parts.skins.userSkins().lines()};
    SettingsCheck check = checkSettings(m_settings.lines(), context);
    if (check.fatal()) {
        check.messages[check.closingMessage] += u'\n' + m_settings.setAsideAsFound(m_services.clock.now());
    } else if (!check.messages.isEmpty()) {
        // The repaired lines reach the file with the next recording of the last-run moment; what
        // was found is kept beside it first, and the last message says where.
        check.messages.last() += u'\n' + m_settings.keepCopyAsFound(m_services.clock.now());
    }
    for (const QString &message : check.messages) {
        m_services.prompter.inform(message);
    }
    m_parts.menu.traybar->setChecked(check.trayMinimise);
    m_parts.menu.minimalizovat->setChecked(check.minimiseAfterStart);
    if (check.clockStyle) {
        m_parts.selectClockStyle(*check.clockStyle);
    }
    // The pass goes on to its end (old records are deleted); the window closes after it.
    if (check.fatal()) {
        m_closeAtEnd = true;
    } else {
        m_lastRun = Moment(check.lastRunDate, check.lastRunTime);
    }
}

void StartUpPass::po_vytvor_smaz_stare()
{
    const DeletionSettings settings = deletionSettings(m_settings.lines());
    const QList<OldRecord> old = findOldRecords(m_records.tasks(), m_records.anniversaries(), m_records.plans(),
                                                m_services.clock.now().date(), settings.days, m_services.formats);
    const auto deleteConfirmed = [&](const OldRecord &record) {
        return !settings.ask ||
            m_services.prompter.ask(Prompt{record.question, QStringLiteral("Denovka"), QMessageBox::Information,
                                           QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
    };
    for (const OldRecord &record : old) {
        if (record.kind == OldRecordKind::Task && deleteConfirmed(record)) {
            m_records.removeTask(record.row);
            m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
        }
    }
    // A list from which nothing went is not written again.
    for (const OldRecordKind kind : {OldRecordKind::Anniversary, OldRecordKind::Plan}) {
        bool deleted = false;
        for (const OldRecord &record : old) {
            if (record.kind != kind || !deleteConfirmed(record)) {
                continue;
            }
            if (kind == OldRecordKind::Anniversary) {
                m_records.removeAnniversary(record.row);
            } else {
                m_records.removePlan(record.row);
            }
            deleted = true;
        }
        if (deleted && kind == OldRecordKind::Anniversary) {
            m_writers.ulozit_vyr(FileWriters::TabAfterWrite::Show);
        } else if (deleted) {
            m_writers.ulozit_plan(FileWriters::TabAfterWrite::Show);
        }
    }
}

} // namespace denovka
