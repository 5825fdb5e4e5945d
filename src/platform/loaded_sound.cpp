/*
 * Reaches the sound code in a library loaded at run time. LoadedMediaPlayer and LoadedBeeper hold
 * a reference to a SoundModule, which loads the library on the first request, creates the playback
 * object and the beeper through exported functions and owns both, so it must outlive its users.
 * Until an open has obtained the playback object, the player's controls do nothing and its queries
 * give 0 or false.
 */
#include "platform/loaded_sound.h"

#include <QApplication>

namespace denovka {

SoundModule::SoundModule(QString directory)
    : m_directory(std::move(directory))
{ }

bool SoundModule::load()
{
    // Set before the attempt, the flag makes a failure final: later calls neither search nor warn
    // again.
    if (!m_tried) {
        m_tried = true;
        const QString directory = m_directory.isEmpty() ? QCoreApplication::applicationDirPath() : m_directory;
        // QLibrary tries the platform's prefix and suffix itself, as in libdenovka_sound.so on
        // Linux.
        m_library.setFileName(directory + QStringLiteral("/denovka_sound"));
        if (!m_library.load()) {
            qWarning("Denovka: no sound module: %s", qPrintable(m_library.errorString()));
        }
    }
    return m_library.isLoaded();
}

MediaPlayback *SoundModule::mediaPlayback()
{
    using Create = MediaPlayback *(*)();
    if (!m_playback && load()) {
        // resolve finds the function by its plain C name and gives an untyped address, so the
        // library's signature must match Create exactly.
        if (const auto create = reinterpret_cast<Create>(m_library.resolve("denovkaCreateMediaPlayback"))) {
            m_playback.reset(create());
        }
    }
    return m_playback.get();
}

Beeper *SoundModule::beeper()
{
    using Create = Beeper *(*)();
    if (!m_beeper && load()) {
        if (const auto create = reinterpret_cast<Create>(m_library.resolve("denovkaCreateBeeper"))) {
            m_beeper.reset(create());
        }
    }
    return m_beeper.get();
}

LoadedMediaPlayer::~LoadedMediaPlayer()
{
    // The module's player may outlive this one; it must not call back into it.
    if (m_playback) {
        m_playback->setEvents({});
    }
}

bool LoadedMediaPlayer::open(const QString &path)
{
    // The callbacks are set once, when the playback object is first obtained. Without the module
    // the pointer stays null and the next open asks again.
    if (!m_playback) {
        m_playback = m_module.mediaPlayback();
        if (!m_playback) {
            return false;
        }
        // The module's events arrive on this thread, from the media framework's event loop.
        m_playback->setEvents({[this] { emit completed(); }, [this](const QString &error) { emit failed(error); }});
    }
    return m_playback->open(path);
}

void LoadedMediaPlayer::play()
{
    if (m_playback) {
        m_playback->play();
    }
}

void LoadedMediaPlayer::pause()
{
    if (m_playback) {
        m_playback->pause();
    }
}

void LoadedMediaPlayer::stop()
{
    if (m_playback) {
        m_playback->stop();
    }
}

void LoadedMediaPlayer::seek(qint64 position)
{
    if (m_playback) {
        m_playback->seek(position);
    }
}

qint64 LoadedMediaPlayer::position() const
{
    return m_playback ? m_playback->position() : 0;
}

qint64 LoadedMediaPlayer::length() const
{
    return m_playback ? m_playback->length() : 0;
}

bool LoadedMediaPlayer::isPlaying() const
{
    return m_playback && m_playback->isPlaying();
}

bool LoadedMediaPlayer::isPaused() const
{
    return m_playback && m_playback->isPaused();
}

void LoadedBeeper::beep()
{
    // Asking only here keeps the library unloaded until the first beep.
    if (Beeper *beeper = m_module.beeper()) {
        beeper->beep();
    } else {
        QApplication::beep();
    }
}

} // namespace denovka
