#pragma once

#include "platform/notifier.h"

#include <memory>

namespace denovka {

// The desktop's notification service where the build has a way to reach one (D-Bus); elsewhere a
// notifier that always leaves the notification to the caller.
std::unique_ptr<Notifier> makeSystemNotifier();

} // namespace denovka
