/*
 * Fills a temporary directory with the program, its two modules and a sync set-up, runs that copy
 * for one sync, and reads task names back from the directory's task file. install() has to succeed
 * before sync(), which starts the copy it made.
 */
#include "program_directory.h"

#include "core/records/record_files.h"
#include "core/sync/sync_setup.h"
#include "radicale_server.h"

#include <QFile>
#include <QProcess>

namespace denovka::test {

bool ProgramDirectory::install(const QString &serverAddress)
{
    const QString source = QStringLiteral(DENOVKA_PROGRAM_DIR);
    for (const QString &name :
         {QStringLiteral("denovka"), QStringLiteral("denovka_ical.so"), QStringLiteral("denovka_sync.so")}) {
        // QFile::copy() does not overwrite, so a second install into the same directory returns
        // false here.
        if (!QFile::copy(source + u'/' + name, path(name))) {
            return false;
        }
    }
    // sync() can start the copy only with the owner's execute right.
    QFile::setPermissions(path(QStringLiteral("denovka")), QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    SyncSetup setup;
    setup.server = serverAddress;
    setup.user = RadicaleServer::user();
    QString error;
    return saveSyncSetup(path(QStringLiteral("denovka.caldav")), setup, &error);
}

std::tuple<int, QString, QString> ProgramDirectory::sync(const QString &password) const
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the run puts in its runtime directory stays inside the temporary one; the rest of
    // the environment is inherited.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    program.setProcessEnvironment(environment);
    program.start(path(QStringLiteral("denovka")), {QStringLiteral("--sync"), QStringLiteral("--password-stdin")});
    // The password goes through standard input and so stays off the command line; closing the
    // channel then gives the program its end of input.
    program.write((password + u'\n').toUtf8());
    program.closeWriteChannel();
    program.waitForFinished(120000);
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(program.readAllStandardError()).trimmed()};
}

QStringList ProgramDirectory::taskNames() const
{
    QStringList names;
    for (const Upominka &task :
         loadTaskFile(path(QStringLiteral("denovka.zyu")), SystemFormats::czech(), QDateTime::currentDateTime())
             .records) {
        names.append(task.name);
    }
    // Sorted, so that a test can compare the names whatever order the file holds them in.
    names.sort();
    return names;
}

} // namespace denovka::test
