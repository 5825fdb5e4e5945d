/*
 * Reads and writes whole files for tests and occupies names with dangling links. The functions
 * that change the disk report a failure twice, as a failed test and as a false result, while
 * reading stays quiet.
 */
#include "support/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace denovka::test {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> crlfLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A final '\n' leaves an empty last piece: "a\r\nb\r\n" splits into "a\r", "b\r" and "". Only
    // that piece goes; blank lines before it stay.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray &line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
    }
    return lines;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // write() may only fill QFile's buffer, so a full disk can first show in flush().
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        return true;
    }
    QTest::qFail(qPrintable(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString())), __FILE__, __LINE__);
    return false;
}

bool blockName(const QString &name)
{
    const QFileInfo link(name);
    const QString nowhere =
        link.absolutePath() + QStringLiteral("/no-such-directory-") + link.fileName() + u'/' + link.fileName();
    if (QFile::link(nowhere, name)) {
        return true;
    }
    QTest::qFail(qPrintable(QStringLiteral("Cannot block %1").arg(name)), __FILE__, __LINE__);
    return false;
}

} // namespace denovka::test
