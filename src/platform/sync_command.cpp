/*
 * Runs one calendar sync from the command line and returns its exit code. Once the set-up proves
 * usable, the single-instance lock is taken and held until the function returns, so that no
 * running copy writes the records between their loading and saving. Records, the head of the
 * stored state and the password go to the client that SyncModule loads; what comes back is written
 * to disk, records before state. The summary goes to one stream, everything that went wrong to the
 * other.
 */
#include "platform/sync_command.h"

#include "core/app/data_files.h"
#include "core/ical/calendar_file.h"
#include "core/records/record_files.h"
#include "core/sync/sync_setup.h"
#include "platform/loaded_sync.h"
#include "platform/locale_formats.h"
#include "platform/single_instance.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace denovka {

namespace {

// Checked before anything is sent: a damaged file could otherwise pass for one whose records were
// deleted.
template<class Record>
bool loaded(const RecordLoad<Record> &load, const QString &path, QTextStream &errors)
{
    if (load.damaged || !load.error.isEmpty()) {
        errors << QStringLiteral("Soubor %1 je poškozený nebo nečitelný; synchronizace neproběhla.").arg(path)
               << Qt::endl;
        return false;
    }
    return true;
}

// Stops at the first file that fails, and the files before it stay written: if the anniversaries
// fail, the tasks are already saved and the plans untouched.
bool saveRecords(const DataFiles &files, const LocalRecords &records, QTextStream &errors)
{
    QString error;
    if (!saveTaskFile(files.tasks, records.tasks, &error) ||
        !saveAnniversaryFile(files.anniversaries, records.anniversaries, &error) ||
        !savePlanFile(files.plans, records.plans, &error)) {
        errors << QStringLiteral("Záznamy nelze zapsat: ") << error << Qt::endl;
        return false;
    }
    return true;
}

// A store that shows an unlock prompt nobody answers must not hold a script for ever.
constexpr std::chrono::seconds secretStoreWait(30);

// The password the desktop's secret store keeps for the set-up; empty when it keeps none, or
// did not answer in time.
QString storedPassword(CalendarSyncClient &client, const SyncSetup &setup)
{
    // Shared with the store's answer, which may come after this gave up waiting.
    auto answer = std::make_shared<std::optional<SecretRead>>();
    QEventLoop loop;
    // The loop is the timer's context, so an early answer that ends this function also drops the
    // timer.
    QTimer::singleShot(secretStoreWait, &loop, &QEventLoop::quit);
    client.readPassword(setup, [answer, loop = QPointer(&loop)](const SecretRead &read) {
        *answer = read;
        // Null once the wait was given up and the loop is gone; a late answer then only fills the
        // shared value.
        if (loop) {
            loop->quit();
        }
    });
    // The answer may already have come during the call. Its quit() had no running loop to end, so
    // exec() would then wait out the full 30 seconds.
    if (!answer->has_value()) {
        loop.exec();
    }
    return answer->has_value() ? (*answer)->password : QString();
}

const QString noPasswordText =
    QStringLiteral("Heslo k serveru není uloženo; zadejte je na standardní vstup s --password-stdin.");

} // namespace

// Returns 0 for success, 1 when the lock, a file, the module or the sync fails, 2 when the set-up
// or the password is missing or unusable, and 3 when another copy holds the lock.
int syncCommand(const QString &executablePath, QTextStream *passwordInput, QTextStream &out, QTextStream &errors)
{
    const DataFiles files = DataFiles::forExecutable(executablePath);
    const QString setupPath = syncSetupPath(files);
    const QString statePath = syncStatePath(files);
    QString error;
    const std::optional<SyncSetup> setup = loadSyncSetup(setupPath, &error);
    if (!setup) {
        errors << error << Qt::endl;
        return 2;
    }
    if (!setup->configured()) {
        errors << QStringLiteral("Synchronizace s kalendářem není nastavena (Funkce, Synchronizace s kalendářem...).")
               << Qt::endl;
        return 2;
    }
    QString password = passwordInput ? passwordInput->readLine() : QString();

    // The program writes the same files: the sync runs only while no copy of it does.
    SingleInstance instance(QStringLiteral("DenovkaBrenk"), files.withExtension(QStringLiteral(".lock")),
                            {SingleInstance::runtimeDirectory(), files.dataDirectory});
    switch (instance.acquire()) {
    case SingleInstance::Acquisition::Acquired:
        break;
    case SingleInstance::Acquisition::HeldByAnotherCopy:
        errors << QStringLiteral("Denovka právě běží; synchronizujte v ní (Funkce, Synchronizace s kalendářem...).")
               << Qt::endl;
        return 3;
    case SingleInstance::Acquisition::Failed:
        errors << instance.failureText() << Qt::endl;
        return 1;
    }

    const SystemFormats formats = systemFormatsFromLocale(QLocale::system());
    // One moment serves the loading of records and state and the sync itself, so they cannot
    // disagree about the time.
    const QDateTime now = QDateTime::currentDateTime();
    const RecordLoad<Upominka> tasks = loadTaskFile(files.tasks, formats, now);
    const RecordLoad<RVyroci> anniversaries = loadAnniversaryFile(files.anniversaries, formats, now);
    const RecordLoad<RPlan> plans = loadPlanFile(files.plans, formats, now);
    if (!loaded(tasks, files.tasks, errors) || !loaded(anniversaries, files.anniversaries, errors) ||
        !loaded(plans, files.plans, errors)) {
        return 1;
    }
    const SyncStateLoad head = loadSyncStateHead(statePath);
    if (!head.error.isEmpty()) {
        errors << head.error << Qt::endl;
        return 1;
    }

    SyncModule module(QFileInfo(executablePath).absolutePath());
    CalendarSyncClient *client = module.client();
    if (!client) {
        errors << module.failure() << Qt::endl;
        return 1;
    }
    if (!passwordInput) {
        // The store is reached through the client, so this has to wait until the module is loaded.
        password = storedPassword(*client, *setup);
        if (password.isEmpty()) {
            errors << noPasswordText << Qt::endl;
            return 2;
        }
    }
    // The head is passed ready, the full state as a function that loads it when called. That
    // function refers to local variables, so it is valid only during this call.
    const SyncOutcome outcome = client->sync({*setup,
                                              password,
                                              head.state,
                                              [&statePath, &now] { return loadSyncState(statePath, now); },
                                              syncRecordsOf({tasks.records, anniversaries.records, plans.records}),
                                              {formats, now, localTimeZoneId()}});
    if (!outcome.stateNotice.isEmpty()) {
        errors << outcome.stateNotice << Qt::endl;
    }
    if (outcome.writable) {
        // Records go first: if saving them fails, the old state stays on disk and does not
        // describe records that were never written.
        if (outcome.localChanged && !saveRecords(files, localRecordsOf(outcome.local), errors)) {
            return 1;
        }
        if (!outcome.stateUnchanged && !saveSyncState(statePath, outcome.state, &error)) {
            errors << QStringLiteral("Stav synchronizace nelze zapsat: ") << error << Qt::endl;
            return 1;
        }
        for (const UnsyncedEvent &event : outcome.report.unsynced) {
            errors << QStringLiteral("Nesynchronizováno: %1 (%2)").arg(event.summary, event.reason) << Qt::endl;
        }
        out << syncSummaryText(outcome.report) << Qt::endl;
    }
    // An error can accompany a writable outcome: what was achieved is then saved and summed up
    // above, yet the exit code is still 1.
    if (!outcome.error.isEmpty()) {
        errors << outcome.error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace denovka
