#include "platform/loaded_sound.h"

#include <QApplication>

namespace denovka {

bool SoundModule::load()
{
    if (!m_tried) {
        m_tried = true;
        m_library.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/denovka_sound"));
        if (!m_library.load()) {
            qWarning("Denovka: no sound module: %s", qPrintable(m_library.errorString()));
        }
    }
    return m_library.isLoaded();
}

MediaPlayer *SoundModule::mediaPlayer()
{
    using Create = MediaPlayer *(*)();
    if (!m_player && load()) {
        if (const auto create = reinterpret_cast<Create>(m_library.resolve("denovkaCreateMediaPlayer"))) {
            m_player.reset(create());
        }
    }
    return m_player.get();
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

bool LoadedMediaPlayer::open(const QString &path)
{
    m_player = m_module.mediaPlayer();
    return m_player && m_player->open(path);
}

void LoadedMediaPlayer::play()
{
    if (m_player) {
        m_player->play();
    }
}

void LoadedMediaPlayer::stop()
{
    if (m_player) {
        m_player->stop();
    }
}

bool LoadedMediaPlayer::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void LoadedBeeper::beep()
{
    if (Beeper *beeper = m_module.beeper()) {
        beeper->beep();
    } else {
        QApplication::beep();
    }
}

} // namespace denovka
