#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace denovka {

struct NameDay
{
    QString name;
    QString day; // as written in the file, e.g. "28.9"
};

struct Holiday
{
    QString name; // line A
    QString day; // line B
};

struct NameDayFile
{
    QString language;
    QList<NameDay> names; // in file order
    QList<Holiday> holidays; // the marker pair ("", "[Statni]") first, then the holidays in file order
};

// Reads a name-day file (Windows-1250, pairs of lines). Day texts are taken as they come, unchecked.
// On a read failure returns nothing, with the system's error text.
std::optional<NameDayFile> readNameDayFile(const QString &path, QString *error = nullptr);

} // namespace denovka
