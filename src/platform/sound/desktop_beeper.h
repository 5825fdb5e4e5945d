#pragma once

#include "platform/beeper.h"

struct ca_context;

namespace denovka {

// Plays the sound theme's "dialog-information" event, or the toolkit's beep where the desktop
// has no sound service.
class DesktopBeeper final : public Beeper
{
public:
    DesktopBeeper();
    ~DesktopBeeper() override;
    DesktopBeeper(const DesktopBeeper &) = delete;
    DesktopBeeper &operator=(const DesktopBeeper &) = delete;

    void beep() override;

private:
    ca_context *m_context = nullptr;
    bool m_contextFailed = false;
};

} // namespace denovka
