#pragma once

#include "core/text/system_formats.h"

#include <QDate>
#include <QString>

namespace denovka {

// The format in which a yearly anniversary stores its day: the short date format's day and month
// fields, each one or two letters wide as there, joined by its date separator, day first where the
// format puts the day before the month and month first otherwise. For the sixteen usual formats
// (d/M/yyyy .. MM/dd/yy) this is the format without its last separator and year: d.M.yyyy gives d.M,
// MM/dd/yy gives MM/dd. A year-first format gives month and day (yyyy-MM-dd gives MM-dd), and any
// other format the same two fields (d. M. yyyy gives d.M): the forms the date reader takes for that
// day in the current year.
QString yearlessFormat(const SystemFormats &formats);

// The day and month of `date` in the yearless format.
QString formatYearless(const QDate &date, const SystemFormats &formats);

} // namespace denovka
