#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace denovka {

// Nothing at all is at the path. A link that cannot be resolved is there: it is reported when read,
// never replaced by a new file.
bool fileIsMissing(const QString &path);

// Reads a Windows-1250 text file as lines; CR LF and LF both end a line, and a
// final line end does not start another line. Fails with the reason (fileErrorText()), or
// with "Není to obyčejný soubor" for a directory, FIFO, device or socket, which is never opened.
std::optional<QStringList> readLines(const QString &path, QString *error = nullptr);

// The whole file as it is on disk; fails as readLines() does. Every reading of a file goes through here.
std::optional<QByteArray> readFileBytes(const QString &path, QString *error = nullptr);

// The lines of a text's bytes, one after the other, each without its line end; split as
// readLines() splits them.
class LineSplitter
{
public:
    explicit LineSplitter(QByteArrayView bytes);

    qsizetype count() const;
    // The next line, or an empty one after the last.
    QByteArrayView next();

private:
    QByteArrayView m_bytes;
    qsizetype m_start = 0;
};

// Replaces the file atomically with the lines, each ended by CR LF. On failure the
// old file is untouched and error holds the reason.
[[nodiscard]] bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);
// Replaces the file atomically with the bytes, as writeLines() does with its lines' bytes.
[[nodiscard]] bool writeFileBytes(const QString &path, QByteArrayView bytes, QString *error = nullptr);

// Creates an empty file where none is; a file already there is left as it is.
[[nodiscard]] bool createEmptyFile(const QString &path, QString *error = nullptr);

// Moves a damaged file aside as "<file>.damaged-<yyyyMMdd-HHmmss>" so that nothing is lost.
// Returns the new path, or nothing (with error) when the move failed.
std::optional<QString> keepDamagedCopy(const QString &path, const QDateTime &now, QString *error = nullptr);
// Keeps the damaged file aside and returns the line that tells the user where it went
// ("Poškozený soubor byl uschován jako …") or why it could not be kept.
QString setDamagedFileAside(const QString &path, const QDateTime &now);
// Writes `found`, what a file held when it was read, beside it under the same name as a damaged
// file kept aside, and returns the same line; the file itself stays where it is, to be repaired.
QString keepFoundCopyAside(const QString &path, const QByteArray &found, const QDateTime &now);

} // namespace denovka
