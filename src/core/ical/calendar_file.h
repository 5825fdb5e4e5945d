#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace denovka {

// The zone of the system clock, by its IANA name ("Europe/Prague"), in which tasks fall due.
QString localTimeZoneId();

// An iCalendar file read whole; a file larger than an import takes is not read at all. The error
// is in Czech.
std::optional<QByteArray> readCalendarFile(const QString &path, QString *error);

// The file written at once, atomically: on failure the old one stays as it was.
[[nodiscard]] bool writeCalendarFile(const QString &path, const QByteArray &bytes, QString *error);

// What `--export-ics` and the menu report: "Zapsáno 21 událostí do souboru denovka.ics."
QString exportDoneText(qsizetype events, const QString &path);

} // namespace denovka
