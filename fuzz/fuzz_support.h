#pragma once

#include "core/text/system_formats.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace denovka::fuzz {

// Stops the run with a report that libFuzzer records as a crash, input included.
[[noreturn]] void fail(const char *what);
inline void require(bool condition, const char *what)
{
    if (!condition) {
        fail(what);
    }
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size);

// A directory of this process's own, emptied after every input: the loaders move damaged files
// aside beside the original, and a million of those would fill the disk.
QString scratchPath(const QString &fileName);
QString writeScratchFile(const QString &fileName, const QByteArray &bytes);
QByteArray readFile(const QString &path);
void clearScratch();

// After a loader called the file damaged: the original is gone and a copy beside it holds
// exactly the bytes that were read.
void requireKeptAside(const QString &path, const QByteArray &bytes);

// The moment the loaders run at; a common year, so that "29.2" has to be accepted as written.
QDateTime fixedNow();

// One of the short date formats d.M.yyyy, dd.MM.yyyy, M/d/yyyy, yyyy-MM-dd (choice & 3), with
// H:mm:ss or h:mm:ss AP (choice & 4).
SystemFormats formatsFor(unsigned choice);

} // namespace denovka::fuzz
