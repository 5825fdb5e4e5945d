#pragma once

#include "platform/beeper.h"
#include "platform/media_player.h"

#include <QLibrary>

#include <memory>

namespace denovka {

// The sound module beside the executable, loaded when a sound is first wanted.
class SoundModule final
{
public:
    MediaPlayer *mediaPlayer();
    Beeper *beeper();

private:
    bool load();

    QLibrary m_library;
    bool m_tried = false;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<Beeper> m_beeper;
};

// The real player and beeper, reached through the module; without the module a sound file cannot
// be opened and the beep is the toolkit's own.
class LoadedMediaPlayer final : public MediaPlayer
{
public:
    explicit LoadedMediaPlayer(SoundModule &module)
        : m_module(module)
    { }
    bool open(const QString &path) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;

private:
    SoundModule &m_module;
    MediaPlayer *m_player = nullptr; // set by the first open
};

class LoadedBeeper final : public Beeper
{
public:
    explicit LoadedBeeper(SoundModule &module)
        : m_module(module)
    { }
    void beep() override;

private:
    SoundModule &m_module;
};

} // namespace denovka
