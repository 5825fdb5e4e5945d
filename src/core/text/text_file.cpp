#include "core/text/text_file.h"

#include "core/text/file_error_text.h"
#include "core/text/packed_texts.h"
#include "core/text/windows1250.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstring>

namespace denovka {

namespace {

void setError(QString *error, const QString &text)
{
    if (error) {
        *error = text;
    }
}

} // namespace

bool fileIsMissing(const QString &path)
{
    // A link that leads nowhere (to a missing file, or round in a loop) is an entry all the same.
    const QFileInfo entry(path);
    return !entry.exists() && !entry.isSymLink();
}

std::optional<QByteArray> readFileBytes(const QString &path, QString *error)
{
    // Opening a FIFO waits for a writer and reading a device may never end: only a regular file is
    // opened, and this is known before open(). A missing file is left to open() and its own error.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        setError(error, QStringLiteral("Není to obyčejný soubor"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, fileErrorText(file));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, fileErrorText(file));
        return std::nullopt;
    }
    return bytes;
}

namespace {

// Eight bytes at a time, as a file of thousands of records is counted before it is read:
// QByteArrayView::count() matches each byte as a string.
qsizetype lineFeedCount(QByteArrayView bytes)
{
    constexpr quint64 lineFeeds = 0x0A0A0A0A0A0A0A0A;
    constexpr quint64 lowBits = 0x7F7F7F7F7F7F7F7F;
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, bytes.data() + i, sizeof chunk);
        // A byte of `zeroAt` is 0 exactly where the chunk holds a line feed; its top bit marks the others.
        const quint64 zeroAt = chunk ^ lineFeeds;
        const quint64 nonZero = ((zeroAt & lowBits) + lowBits) | zeroAt;
        count += std::popcount(~nonZero & ~lowBits);
    }
    return count + std::count(bytes.begin() + i, bytes.end(), '\n');
}

} // namespace

LineSplitter::LineSplitter(QByteArrayView bytes)
    : m_bytes(bytes)
{ }

qsizetype LineSplitter::count() const
{
    const qsizetype ends = lineFeedCount(m_bytes);
    return m_bytes.endsWith('\n') || m_bytes.isEmpty() ? ends : ends + 1;
}

QByteArrayView LineSplitter::next()
{
    if (m_start >= m_bytes.size()) {
        return {};
    }
    qsizetype end = m_bytes.indexOf('\n', m_start);
    const bool ended = end >= 0;
    if (!ended) {
        end = m_bytes.size();
    }
    qsizetype length = end - m_start;
    // Only a CR before the LF belongs to the line end.
    if (ended && length > 0 && m_bytes[end - 1] == '\r') {
        --length;
    }
    const QByteArrayView line = m_bytes.sliced(m_start, length);
    m_start = end + 1;
    return line;
}

std::optional<QStringList> readLines(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    // Each line is decoded on its own, so a large file is never held decoded twice.
    LineSplitter splitter(*bytes);
    const qsizetype count = splitter.count();
    QStringList lines;
    lines.reserve(count);
    PackedTexts packed;
    for (qsizetype i = 0; i < count; ++i) {
        lines.append(packed.decode(splitter.next()));
    }
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    qsizetype size = 0;
    for (const QString &line : lines) {
        size += line.size() + 2;
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &line : lines) {
        appendWindows1250(bytes, line);
        bytes += "\r\n";
    }
    return writeFileBytes(path, bytes, error);
}

bool writeFileBytes(const QString &path, QByteArrayView bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered, so that a full disk shows in write() with its own error text: in Qt 6.4 a failure of
    // the final buffered flush is neither reported with a text nor stops commit() from replacing the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, fileErrorText(file));
        return false;
    }
    // A short write is retried; the retry is the call that reports why the disk took no more.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            setError(error, fileErrorText(file));
            return false;
        }
        written += count;
    }
    if (!file.commit()) {
        setError(error, fileErrorText(file));
        return false;
    }
    return true;
}

bool createEmptyFile(const QString &path, QString *error)
{
    // An empty file holds nothing to lose: no temporary copy, no wait for the disk.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.exists()) {
        return true;
    }
    setError(error, fileErrorText(file));
    return false;
}

namespace {

// "<file>.damaged-<yyyyMMdd-HHmmss>", with a number after it when a copy of that second is there.
QString freeDamagedPath(const QString &path, const QDateTime &now)
{
    const QString base = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int suffix = 2; QFileInfo::exists(target); ++suffix) {
        target = base + u'-' + QString::number(suffix);
    }
    return target;
}

QString keptAsText(const QString &kept)
{
    return QStringLiteral("Poškozený soubor byl uschován jako ") + QFileInfo(kept).fileName() + u'.';
}

QString notKeptText(const QString &error)
{
    return QStringLiteral("Poškozený soubor se nepodařilo uschovat: ") + error;
}

} // namespace

std::optional<QString> keepDamagedCopy(const QString &path, const QDateTime &now, QString *error)
{
    const QString target = freeDamagedPath(path, now);
    QFile file(path);
    if (!file.rename(target)) {
        setError(error, fileErrorText(file));
        return std::nullopt;
    }
    return target;
}

QString setDamagedFileAside(const QString &path, const QDateTime &now)
{
    QString error;
    if (const std::optional<QString> kept = keepDamagedCopy(path, now, &error)) {
        return keptAsText(*kept);
    }
    return notKeptText(error);
}

QString keepFoundCopyAside(const QString &path, const QByteArray &found, const QDateTime &now)
{
    const QString target = freeDamagedPath(path, now);
    QString error;
    if (writeFileBytes(target, found, &error)) {
        return keptAsText(target);
    }
    return notKeptText(error);
}

} // namespace denovka
