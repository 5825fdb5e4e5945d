#pragma once

#include "platform/beeper.h"
#include "platform/media_player.h"

#include <QStringList>

namespace denovka::test {

// A player that plays until told to stop; the test decides when a sound has ended.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    bool open(const QString &path) override
    {
        m_opened.append(path);
        return m_openable;
    }
    void play() override
    {
        m_playing = true;
        ++m_plays;
    }
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }

    const QStringList &opened() const { return m_opened; }
    int plays() const { return m_plays; }
    void finish() { m_playing = false; }
    // As if the sound file had vanished.
    void refuseFiles() { m_openable = false; }

private:
    QStringList m_opened;
    int m_plays = 0;
    bool m_playing = false;
    bool m_openable = true;
};

class FakeBeeper final : public Beeper
{
public:
    void beep() override { ++m_beeps; }
    int beeps() const { return m_beeps; }

private:
    int m_beeps = 0;
};

} // namespace denovka::test
