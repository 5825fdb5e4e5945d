#pragma once

#include "platform/autorun.h"

#include <memory>

namespace denovka {

// The start-up entry of the system the program runs on: the Run key on Windows, the XDG autostart
// directory elsewhere.
std::unique_ptr<Autorun> makeSystemAutorun();

} // namespace denovka
