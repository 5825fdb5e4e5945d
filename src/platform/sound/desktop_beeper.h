#pragma once

#include "platform/beeper.h"

#include <QElapsedTimer>

struct ca_context;

namespace denovka {

// Plays the sound theme's "dialog-information" event, or the toolkit's beep where the desktop
// has no sound service. Beeps that come together (the alerts of one second) sound as one: each
// play decodes the sound anew, and thousands of them would hold the window for seconds.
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
    QElapsedTimer m_sincePlayed;
};

} // namespace denovka
