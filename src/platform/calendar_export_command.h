#pragma once

#include <QString>
#include <QTextStream>

namespace denovka {

// `denovka --export-ics FILE`: the records beside the executable written as iCalendar, without a
// window and without touching the data files. Returns the exit code; what went wrong goes to
// `errors`, in Czech.
int exportCalendarCommand(const QString &executablePath, const QString &target, QTextStream &errors);

} // namespace denovka
