#pragma once

#include "platform/beeper.h"
#include "platform/media_player.h"

#include <QStringList>

#include <functional>

namespace denovka::test {

// A player that plays until told otherwise: the test moves the position and decides when a sound
// has ended or failed. Every file has the length given to it, 0 until then.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    bool open(const QString &path) override
    {
        m_opened.append(path);
        m_state = State::Stopped;
        m_position = 0;
        return m_openable;
    }
    void play() override
    {
        m_state = State::Playing;
        ++m_plays;
    }
    void pause() override
    {
        if (m_state == State::Playing) {
            m_state = State::Paused;
        }
    }
    void stop() override
    {
        m_state = State::Stopped;
        m_position = 0;
    }
    void seek(qint64 position) override
    {
        m_position = position;
        m_seeks.append(position);
    }
    qint64 position() const override { return m_position; }
    qint64 length() const override { return m_length; }
    bool isPlaying() const override { return m_state == State::Playing; }
    bool isPaused() const override { return m_state == State::Paused; }

    const QStringList &opened() const { return m_opened; }
    int plays() const { return m_plays; }
    // The positions sought, in order.
    const QList<qint64> &seeks() const { return m_seeks; }
    void setLength(qint64 length) { m_length = length; }
    // As if playback had come so far.
    void advanceTo(qint64 position) { m_position = position; }
    // The sound plays to its end and says so.
    void finish()
    {
        m_position = m_length;
        m_state = State::Stopped;
        emit completed();
    }
    void fail(const QString &error)
    {
        m_state = State::Stopped;
        emit failed(error);
    }
    // As if the sound file had vanished.
    void refuseFiles() { m_openable = false; }

private:
    enum class State { Stopped, Playing, Paused };

    QStringList m_opened;
    QList<qint64> m_seeks;
    int m_plays = 0;
    State m_state = State::Stopped;
    qint64 m_position = 0;
    qint64 m_length = 0;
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
