#pragma once

#include <QByteArray>
#include <QString>

namespace denovka::test {

// The whole file, or nothing when it cannot be read (missing, or a directory in its place).
QByteArray readBytes(const QString &path);

// The lines of a file's bytes without their line ends (CR LF or LF).
QList<QByteArray> crlfLines(const QByteArray &bytes);
// Writes the file as it stands, byte for byte. A file that cannot be written fails the running
// test; the result says whether it was written, for a test that must stop there.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Takes `name` so that nothing can be created or renamed to it, whoever runs the test, while it
// still looks free to QFileInfo::exists(): a symbolic link into a directory that does not exist,
// beside it.
bool blockName(const QString &name);

} // namespace denovka::test
