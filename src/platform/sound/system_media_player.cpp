#include "platform/sound/system_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace denovka {

SystemMediaPlayer::SystemMediaPlayer() = default;

SystemMediaPlayer::~SystemMediaPlayer() = default;

void SystemMediaPlayer::setEvents(Events events)
{
    m_events = std::move(events);
}

void SystemMediaPlayer::start()
{
    // The media framework costs a noticeable start-up time and memory: it starts with the first sound.
    m_failed = false;
    m_player.reset();
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_events.completed) {
            m_events.completed();
        }
    });
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred,
                     [this](QMediaPlayer::Error error, const QString &text) {
                         if (error == QMediaPlayer::NoError) {
                             return;
                         }
                         // The framework may still call it playing, and does not always play the next
                         // file after an error: the next file gets a new player.
                         m_player->stop();
                         m_failed = true;
                         if (m_events.failed) {
                             m_events.failed(text);
                         }
                     });
}

bool SystemMediaPlayer::open(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    if (!m_player || m_failed) {
        start();
    }
    // The same name may stand for a new file now (another sound stored under the same extension):
    // the source is set anew, not kept.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(path));
    // The file is read as it plays; what fails then is reported as failed. The player's error is
    // not asked here: it still tells of an earlier file.
    return true;
}

void SystemMediaPlayer::play()
{
    if (m_player) {
        m_player->play();
    }
}

void SystemMediaPlayer::pause()
{
    if (m_player) {
        m_player->pause();
    }
}

void SystemMediaPlayer::stop()
{
    if (m_player) {
        m_player->stop();
        // A sound that played to its end is stopped already, but at its end.
        if (m_player->position() != 0) {
            m_player->setPosition(0);
        }
    }
}

void SystemMediaPlayer::seek(qint64 position)
{
    if (m_player) {
        m_player->setPosition(position);
    }
}

qint64 SystemMediaPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

qint64 SystemMediaPlayer::length() const
{
    return m_player ? m_player->duration() : 0;
}

bool SystemMediaPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

bool SystemMediaPlayer::isPaused() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PausedState;
}

} // namespace denovka
