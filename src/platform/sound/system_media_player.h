/*
 * Plays one local file at a time through Qt Multimedia. The player is built by the first open(),
 * not by the constructor; until then play(), pause(), stop() and seek() do nothing and the queries
 * answer 0 or false.
 */
#pragma once

#include "platform/media_playback.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace denovka {

class SystemMediaPlayer final : public MediaPlayback
{
public:
    SystemMediaPlayer();
    ~SystemMediaPlayer() override;
    SystemMediaPlayer(const SystemMediaPlayer &) = delete;
    SystemMediaPlayer &operator=(const SystemMediaPlayer &) = delete;

    void setEvents(Events events) override;
    bool open(const QString &path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 position) override;
    qint64 position() const override;
    qint64 length() const override;
    bool isPlaying() const override;
    bool isPaused() const override;

private:
    void start();

    Events m_events;
    std::unique_ptr<QAudioOutput> m_output;
    // Declared after m_output, so it is destroyed first, while the output it plays into still
    // exists.
    std::unique_ptr<QMediaPlayer> m_player;
    // Set by a playback error; the next open() then builds a new player.
    bool m_failed = false;
};

} // namespace denovka
