#pragma once

#include <QStringList>

namespace denovka {

// Sorts the note blocks of the line list ascending by title, whole blocks at a time. Titles are
// compared by their Windows-1250 bytes as unsigned codes, so letter case counts and Czech letters
// fall where their codes put them; notes with equal titles keep their order. A last block that
// lacks its empty line gets it first, so that it can move in front of another.
void setrid_pozn(QStringList &lines);

} // namespace denovka
