#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <tuple>

namespace denovka::test {

// A data directory with its own copy of the program, as an installation has it.
struct ProgramDirectory
{
    QTemporaryDir dir;

    // The program, its modules and a sync set-up for the server at this address.
    bool install(const QString &serverAddress);
    QString path(const QString &name) const { return dir.filePath(name); }
    // Exit code, standard output and error of `denovka --sync --password-stdin`.
    std::tuple<int, QString, QString> sync(const QString &password) const;
    // The names of the tasks in its task file, sorted.
    QStringList taskNames() const;
};

} // namespace denovka::test
