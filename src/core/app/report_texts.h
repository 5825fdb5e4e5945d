#pragma once

#include <QString>

namespace denovka {

struct RecordLoadReport;

// The texts of the boxes by which the main window reports on its data files and on another start
// of the program. A file is named by its file name alone.

// A record file that could not be read or, missing, could not be created; the program ends after
// the box.
QString unreadableRecordFileText(const RecordLoadReport &load);
// A data file that could not be written, with the system's error.
QString unwrittenFileText(const QString &path, const QString &error);

// The box of a second start: shown by the running copy as it comes forward, or by the later start
// itself when the running copy does not answer, so that a second start is never left unnoticed.
QString secondStartText();
QString secondStartCaption();

} // namespace denovka
