#pragma once

#include "core/skins/colour.h"

#include <QColor>

namespace denovka {

// The colour as drawn: RGB as it is, a system colour from the application palette, clNone as an
// invalid QColor (nothing is painted) and clDefault as the window colour.
QColor toQColor(Colour colour);

// An invalid QColor gives clNone; any other its RGB value.
Colour fromQColor(const QColor &colour);

} // namespace denovka
