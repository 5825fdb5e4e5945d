/*
 * Supplies the default settings and carries the lines between memory and the settings file.
 * Reading creates a missing file from the defaults, sets one with a wrong number of lines aside,
 * and otherwise takes the values unchecked, completing only the default name-day file name. A
 * value is known by its line position alone, so reading and writing must keep the same count and
 * order.
 */
#include "core/app/settings.h"
#include "core/text/text_file.h"

#include <QFileInfo>

namespace denovka {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

SettingsArray defaultSettings(const QDateTime &now, const SystemFormats &formats, const QString &dataDirectory)
{
    const QString yes = QStringLiteral("true");
    const QString empty = QStringLiteral("-1");
    // Values fill the array by position, in the order of SettingsLine. Leaving one out would still
    // compile, but would shift the later values and leave the last line empty.
    return {
        formatDate(now.date(), formats),
        formatTime(now.time(), formats),
        QStringLiteral("none"),
        QStringLiteral("grass"),
        yes,
        QStringLiteral("false"),
        yes,
        yes,
        yes,
        yes,
        yes,
        yes,
        yes,
        yes,
        QStringLiteral("1"),
        QStringLiteral("0"),
        QStringLiteral("clGreen"),
        QStringLiteral("clYellow"),
        QStringLiteral("$00739C72"),
        QStringLiteral("clMoneyGreen"),
        QStringLiteral("clSkyBlue"),
        empty,
        empty,
        empty,
        empty,
        empty,
        dataDirectory + defaultNameDayFileName,
    };
}

SettingsRead readSettingsFile(const QString &path, const QDateTime &now, const SystemFormats &formats,
                              const QString &dataDirectory)
{
    SettingsRead result;
    if (fileIsMissing(path)) {
        result.lines = defaultSettings(now, formats, dataDirectory);
        QString error;
        if (!writeSettingsFile(path, result.lines, &error)) {
            result.status = SettingsRead::Status::Failed;
            result.message = QStringLiteral("Soubor ") + fileName(path) + QStringLiteral(" nelze vytvořit: ") + error;
            return result;
        }
        result.status = SettingsRead::Status::Created;
        return result;
    }

    QString error;
    // An empty optional means the reading failed; a file that reads as no lines at all goes on to
    // the count check instead.
    const std::optional<QStringList> lines = readLines(path, &error);
    if (!lines) {
        result.status = SettingsRead::Status::Failed;
        result.message = QStringLiteral("Soubor ") + fileName(path) + QStringLiteral(" nelze přečíst: ") + error;
        return result;
    }
    // This must come before the copy below, which takes for granted that each index exists in the
    // list.
    if (lines->size() != settingsLineCount) {
        result.status = SettingsRead::Status::Damaged;
        result.message = QStringLiteral("Soubor ") + fileName(path) +
            QStringLiteral(" je poškozen. Aby byla chyba odstraněna, bude program uzavřen.\n") +
            setDamagedFileAside(path, now);
        return result;
    }

    for (int i = 0; i < settingsLineCount; ++i) {
        result.lines[i] = lines->at(i);
    }
    // A bare name stands for the file beside the executable.
    QString &nameDayFile = result.lines[SettingsLine::name_day_file];
    // Just this exact name is completed here; another bare name is passed on as it stands.
    if (nameDayFile == defaultNameDayFileName) {
        nameDayFile = dataDirectory + defaultNameDayFileName;
    }
    result.status = SettingsRead::Status::Read;
    return result;
}

bool writeSettingsFile(const QString &path, const SettingsArray &lines, QString *error)
{
    QStringList text;
    text.reserve(settingsLineCount);
    // Each line is taken by value, so the replacements leave the caller's array unchanged.
    for (QString line : lines) {
        // A line break inside a value would shift every later line.
        line.replace(u'\r', u' ');
        // Each break character becomes one space: a value with "\r\n" in it gets two spaces and
        // stays on one line.
        line.replace(u'\n', u' ');
        text.append(line);
    }
    return writeLines(path, text, error);
}

} // namespace denovka
