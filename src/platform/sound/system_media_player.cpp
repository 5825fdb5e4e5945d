#include "platform/sound/system_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace denovka {

SystemMediaPlayer::SystemMediaPlayer() = default;

SystemMediaPlayer::~SystemMediaPlayer() = default;

bool SystemMediaPlayer::open(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    // The media framework costs a noticeable start-up time and memory: it starts with the first sound.
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    return m_player->error() == QMediaPlayer::NoError;
}

void SystemMediaPlayer::play()
{
    if (m_player) {
        m_player->play();
    }
}

void SystemMediaPlayer::stop()
{
    if (m_player) {
        m_player->stop();
    }
}

bool SystemMediaPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace denovka
