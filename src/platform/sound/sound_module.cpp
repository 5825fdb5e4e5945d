#include "platform/sound/desktop_beeper.h"
#include "platform/sound/system_media_player.h"

// The entry points by which the program loads its sound on first use.
extern "C" Q_DECL_EXPORT denovka::MediaPlayback *denovkaCreateMediaPlayback()
{
    return new denovka::SystemMediaPlayer;
}

extern "C" Q_DECL_EXPORT denovka::Beeper *denovkaCreateBeeper()
{
    return new denovka::DesktopBeeper;
}
