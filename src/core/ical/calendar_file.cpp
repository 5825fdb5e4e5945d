/*
 * Reads and writes calendar files whole and words the outcome in Czech. The error pointer is
 * written without a null check, so callers must pass a string.
 */
#include "core/ical/calendar_file.h"

#include "core/ical/calendar_codec.h"
#include "core/text/text_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTimeZone>

namespace denovka {

QString localTimeZoneId()
{
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

std::optional<QByteArray> readCalendarFile(const QString &path, QString *error)
{
    // A file of exactly 33554432 bytes is still read. A missing file has size 0 here and gets its
    // error from the read below.
    if (QFileInfo(path).size() > largestCalendarFile) {
        *error = QStringLiteral("Soubor je příliš velký (více než %1 MB); nic nebylo načteno.")
                     .arg(largestCalendarFile / (1024 * 1024));
        return std::nullopt;
    }
    QString systemError;
    std::optional<QByteArray> bytes = readFileBytes(path, &systemError);
    if (!bytes) {
        *error =
            QStringLiteral("Soubor ") + QFileInfo(path).fileName() + QStringLiteral(" nelze přečíst: ") + systemError;
    }
    return bytes;
}

bool writeCalendarFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // The steps stop at the first failure, and a short write counts as one; only the commit puts
    // the new file in place of the old.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("Soubor ") + QFileInfo(path).fileName() + QStringLiteral(" nelze zapsat: ") +
            file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString exportDoneText(qsizetype events, const QString &path)
{
    return QStringLiteral("Zapsáno %1 událostí do souboru %2.").arg(events).arg(QFileInfo(path).fileName());
}

} // namespace denovka
