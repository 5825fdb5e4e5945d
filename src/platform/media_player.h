#pragma once

#include <QString>

namespace denovka {

// Playback of the stored alert sound.
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;
    // False when the file cannot be opened.
    virtual bool open(const QString &path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace denovka
