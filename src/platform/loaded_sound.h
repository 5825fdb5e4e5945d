#pragma once

#include "platform/beeper.h"
#include "platform/media_playback.h"
#include "platform/media_player.h"

#include <QLibrary>

#include <memory>

namespace denovka {

// The sound module, loaded when a sound is first wanted; it lies beside the executable unless
// another directory is given.
class SoundModule final
{
public:
    explicit SoundModule(QString directory = {});

    MediaPlayback *mediaPlayback();
    Beeper *beeper();

private:
    bool load();

    QString m_directory;
    QLibrary m_library;
    bool m_tried = false;
    std::unique_ptr<MediaPlayback> m_playback;
    std::unique_ptr<Beeper> m_beeper;
};

// The real player and beeper, reached through the module; without the module a sound file cannot
// be opened and the beep is the toolkit's own.
class LoadedMediaPlayer final : public MediaPlayer
{
    Q_OBJECT

public:
    explicit LoadedMediaPlayer(SoundModule &module)
        : m_module(module)
    { }
    ~LoadedMediaPlayer() override;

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
    SoundModule &m_module;
    MediaPlayback *m_playback = nullptr; // set by the first open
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
