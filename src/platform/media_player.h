#pragma once

#include <QObject>
#include <QString>

namespace denovka {

// Playback of one sound file at a time: the alert sound, and the sounds tried in the alert sound
// window. Positions and lengths are in milliseconds.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    // Stops what plays and loads the file, stopped at its start; false when it cannot be opened.
    virtual bool open(const QString &path) = 0;
    // From the current position.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stopped at position 0.
    virtual void stop() = 0;
    virtual void seek(qint64 position) = 0;
    virtual qint64 position() const = 0;
    // 0 until the file's length is known.
    virtual qint64 length() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;

signals:
    // The sound played to its end.
    void completed();
    // The file could not be played after all (damaged, or of a kind nothing here decodes).
    void failed(const QString &error);
};

} // namespace denovka
