#pragma once

#include <QString>

namespace denovka {

// The box of a second start: shown by the running copy as it comes forward, or by the later start
// itself when the running copy does not answer, so that a second start is never left unnoticed.
QString secondStartText();
QString secondStartCaption();

} // namespace denovka
