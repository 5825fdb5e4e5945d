#pragma once

#include <QIcon>

namespace denovka {

// The program's icon in the sizes window managers and notification areas ask for; each is read
// only when first wanted.
QIcon programIcon();

} // namespace denovka
