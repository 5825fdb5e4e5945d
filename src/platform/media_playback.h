#pragma once

#include <QString>

#include <functional>

namespace denovka {

// The player inside the sound module: the operations of MediaPlayer, with plain callbacks in
// place of its signals, as the module and the program share no Qt meta-object code.
class MediaPlayback
{
public:
    struct Events
    {
        std::function<void()> completed;
        std::function<void(const QString &error)> failed;
    };

    virtual ~MediaPlayback() = default;
    virtual void setEvents(Events events) = 0;
    virtual bool open(const QString &path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 position) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
};

} // namespace denovka
