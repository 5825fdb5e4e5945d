/*
 * Turns the lines of a name-day file into a language, names and holidays by walking them two at a
 * time, with one marker pair switching from names to holidays.
 */
#include "core/calendar/name_day_file.h"

#include "core/text/text_file.h"

namespace denovka {

std::optional<NameDayFile> readNameDayFile(const QString &path, QString *error)
{
    std::optional<QStringList> lines = readLines(path, error);
    if (!lines) {
        return std::nullopt;
    }

    NameDayFile calendar;
    bool inNames = true;
    bool firstPair = true;
    for (qsizetype i = 0; i < lines->size(); i += 2) {
        QString a = std::move((*lines)[i]);
        // An odd last line stands for a pair whose line B is empty.
        QString b = i + 1 < lines->size() ? std::move((*lines)[i + 1]) : QString();
        if (a.isEmpty() && b == u"[Statni]") {
            inNames = false;
        }
        // The switch already holds for the marker pair itself, which therefore becomes the first
        // holiday.
        if (!inNames) {
            calendar.holidays.append({std::move(a), std::move(b)});
        } else if (firstPair) {
            // Line B of the first pair is dropped.
            calendar.language = std::move(a);
        } else {
            calendar.names.append({std::move(a), std::move(b)});
        }
        firstPair = false;
    }
    return calendar;
}

} // namespace denovka
