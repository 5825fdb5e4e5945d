/*
 * Gives the fuzz targets their common ground: raw input becomes a file in one temporary directory,
 * the results of a loader are checked there, and a fixed clock and chosen formats keep a run
 * repeatable. A target writes its file, runs the loader, inspects the directory and clears it
 * last. Clearing matters to the next input, because the check for kept copies counts files by name
 * and would count a leftover too.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace denovka::fuzz {

namespace {

// Created on first use and shared by the whole process. `std::abort` in `fail` runs no static
// destructors, so after a failed check the directory stays on disk.
QTemporaryDir &scratch()
{
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/denovka-fuzz-XXXXXX"));
    if (!directory.isValid()) {
        fail("no scratch directory");
    }
    return directory;
}

QStringList scratchEntries()
{
    // Hidden and system files are asked for explicitly, as `entryList` would otherwise leave them
    // out of clearing and counting.
    return QDir(scratch().path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

void fail(const char *what)
{
    std::fprintf(stderr, "denovka fuzz check failed: %s\n", what);
    std::abort();
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString scratchPath(const QString &fileName)
{
    return scratch().filePath(fileName);
}

QString writeScratchFile(const QString &fileName, const QByteArray &bytes)
{
    const QString path = scratchPath(fileName);
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    require(file.write(bytes) == bytes.size(), "short write of the input file");
    // Leaving the function closes the file and flushes it, before a loader opens the path.
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "cannot read a file back");
    return file.readAll();
}

void clearScratch()
{
    QDir directory(scratch().path());
    for (const QString &name : scratchEntries()) {
        require(directory.remove(name), "cannot empty the scratch directory");
    }
}

void requireKeptAside(const QString &path, const QByteArray &bytes)
{
    require(!QFileInfo::exists(path), "a damaged file stayed in place");
    const QString prefix = QFileInfo(path).fileName() + QStringLiteral(".damaged-");
    int copies = 0;
    for (const QString &name : scratchEntries()) {
        if (name.startsWith(prefix)) {
            ++copies;
            require(readFile(scratchPath(name)) == bytes, "the kept copy differs from the damaged file");
        }
    }
    require(copies == 1, "a damaged file was not kept exactly once");
}

QDateTime fixedNow()
{
    return QDateTime(QDate(2023, 6, 15), QTime(10, 30, 0));
}

SystemFormats formatsFor(unsigned choice)
{
    static const std::array<QString, 4> dates{QStringLiteral("d.M.yyyy"), QStringLiteral("dd.MM.yyyy"),
                                              QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")};
    SystemFormats formats = SystemFormats::czech();
    // Only the low three bits count: 6 gives M/d/yyyy (6 & 3 = 2) with the AM/PM time (6 & 4).
    formats.shortDate = dates[choice & 3];
    if (choice & 4) {
        formats.longTime = QStringLiteral("h:mm:ss AP");
        formats.amText = QStringLiteral("AM");
        formats.pmText = QStringLiteral("PM");
    }
    return formats;
}

} // namespace denovka::fuzz
