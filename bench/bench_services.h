#pragma once

#include "gui/app/services.h"

namespace denovka::bench {

// A clock that moves only when the benchmark says so, a second per tick.
class SteppingClock final : public Clock
{
public:
    explicit SteppingClock(const QDateTime &now)
        : m_now(now)
    { }

    QDateTime now() const override { return m_now; }
    void step() { m_now = m_now.addSecs(1); }

private:
    QDateTime m_now;
};

// Every box is answered with OK at once, so no tick ever waits on one.
class OkPrompter final : public Prompter
{
public:
    QMessageBox::StandardButton ask(const Prompt &) override { return QMessageBox::Ok; }
};

class CancellingFilePicker final : public FilePicker
{
public:
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
};

class SilentMediaPlayer final : public MediaPlayer
{
public:
    bool open(const QString &) override { return false; }
    void play() override { }
    void stop() override { }
    bool isPlaying() const override { return false; }
};

class SilentBeeper final : public Beeper
{
public:
    void beep() override { }
};

} // namespace denovka::bench
