#pragma once

#include "core/text/system_formats.h"

#include <QLocale>

namespace denovka {

// The formats as a Windows system of that locale shows them: a four-digit year and no time
// zone; Czech and the C locale give d.M.yyyy and H:mm:ss.
SystemFormats systemFormatsFromLocale(const QLocale &locale);

} // namespace denovka
