#pragma once

#include "platform/beeper.h"
#include "platform/media_player.h"

#include <QStringList>

#include <functional>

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

// Counts the beeps; a test that needs to see each one (what the alert panel shows then) is told.
class FakeBeeper final : public Beeper
{
public:
    void beep() override
    {
        ++m_beeps;
        if (m_onBeep) {
            m_onBeep();
        }
    }
    int beeps() const { return m_beeps; }
    void onBeep(std::function<void()> heard) { m_onBeep = std::move(heard); }

private:
    int m_beeps = 0;
    std::function<void()> m_onBeep;
};

} // namespace denovka::test
