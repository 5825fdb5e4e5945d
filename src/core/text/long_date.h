#pragma once

#include "core/text/system_formats.h"

#include <QDate>
#include <QString>

namespace denovka {

// The day without a leading zero, a dot and the locale's full month name: "15.březen".
QString longDayMonthText(const QDate &date, const SystemFormats &formats);
// The same with a space and the four-digit year: "15.březen 2008".
QString longDateText(const QDate &date, const SystemFormats &formats);

} // namespace denovka
