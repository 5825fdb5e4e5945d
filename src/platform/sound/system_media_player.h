#pragma once

#include "platform/media_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace denovka {

class SystemMediaPlayer final : public MediaPlayer
{
public:
    SystemMediaPlayer();
    ~SystemMediaPlayer() override;

    bool open(const QString &path) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace denovka
