/*
 * Plays short generated WAV files through LoadedMediaPlayer and checks the length, position, state
 * and signals it reports. init() gives each test a fresh module and player, while sound() writes
 * the files into one temporary directory that all the tests share. Length, progress and the end of
 * a sound come some time after open() and play(), so the tests wait for them with the event loop
 * running. Steps within a test build on each other: each starts from the state the last one left.
 */
#include "platform/loaded_sound.h"
#include "support/files.h"
#include "support/sound_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

// The real player of the sound module over the media framework: it plays without a sound card too.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void playsToTheEnd();
    void pausesSeeksAndStops();
    void opensAFileAnewUnderTheSameName();
    void unplayableFilesAreReported();

private:
    QString sound(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_directory.filePath(name);
        test::writeBytes(path, bytes);
        return path;
    }

    QTemporaryDir m_directory;
    // The player is built on this module, so it is declared after it and destroyed before it.
    std::unique_ptr<SoundModule> m_module;
    std::unique_ptr<LoadedMediaPlayer> m_player;
};

void TestMediaPlayer::init()
{
    m_module = std::make_unique<SoundModule>(QStringLiteral(SOUND_MODULE_DIR));
    m_player = std::make_unique<LoadedMediaPlayer>(*m_module);
}

void TestMediaPlayer::cleanup()
{
    // The order matters: the player holds on to the module it was made from.
    m_player.reset();
    m_module.reset();
}

void TestMediaPlayer::playsToTheEnd()
{
    QSignalSpy completed(m_player.get(), &MediaPlayer::completed);
    QVERIFY(m_player->open(sound(QStringLiteral("tone.wav"), test::toneWav(600))));
    // Opening alone must not start the sound.
    QVERIFY(!m_player->isPlaying());
    m_player->play();
    QVERIFY(m_player->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(m_player->length(), 600, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 0, 5000);
    QVERIFY(completed.wait(5000));
    QCOMPARE(completed.size(), 1);
    QVERIFY(!m_player->isPlaying());
    m_player->stop();
    // The sound has already ended here, so this checks that stop() also rewinds.
    QCOMPARE(m_player->position(), 0);

    // Played again from the start, it ends again.
    m_player->play();
    QVERIFY(completed.wait(5000));
    // The spy keeps counting, so 2 means exactly one more signal for the second run.
    QCOMPARE(completed.size(), 2);
}

void TestMediaPlayer::pausesSeeksAndStops()
{
    QSignalSpy completed(m_player.get(), &MediaPlayer::completed);
    QVERIFY(m_player->open(sound(QStringLiteral("long.wav"), test::toneWav(4000))));
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 0, 5000);

    m_player->pause();
    QVERIFY(m_player->isPaused());
    QVERIFY(!m_player->isPlaying());
    const qint64 paused = m_player->position();
    QTest::qWait(300);
    // A player that ran on would have moved about 300 ms in this wait, far beyond the 50 ms
    // allowed.
    QVERIFY(qAbs(m_player->position() - paused) < 50);

    // The seek is made while paused and must take effect before play(): 4000 - 3000 leaves 1000
    // ms, which fits the 2500 ms wait below, while a start from 0 would not.
    m_player->seek(3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= 3000, 5000);
    m_player->play();
    QVERIFY(m_player->isPlaying());
    // From near the end, the sound ends in about a second, not four.
    QVERIFY(completed.wait(2500));

    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > 0, 5000);
    // Stopped in mid-sound this time, so neither playing nor paused may remain.
    m_player->stop();
    QVERIFY(!m_player->isPlaying());
    QVERIFY(!m_player->isPaused());
    QCOMPARE(m_player->position(), 0);
}

void TestMediaPlayer::opensAFileAnewUnderTheSameName()
{
    const QString path = sound(QStringLiteral("denovka.wav"), test::toneWav(300));
    QVERIFY(m_player->open(path));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->length(), 300, 5000);
    // Another sound stored under the same name.
    sound(QStringLiteral("denovka.wav"), test::toneWav(900));
    QVERIFY(m_player->open(path));
    // A length remembered for this path would stay at 300 and run into the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(m_player->length(), 900, 5000);
}

void TestMediaPlayer::unplayableFilesAreReported()
{
    QVERIFY(!m_player->open(m_directory.filePath(QStringLiteral("missing.wav"))));
    QVERIFY(!m_player->open(m_directory.path()));

    QSignalSpy failed(m_player.get(), &MediaPlayer::failed);
    // A readable file is accepted whatever it holds; that it is no sound shows only later, through
    // failed(), whose first argument is the error text.
    QVERIFY(m_player->open(sound(QStringLiteral("noise.mp3"), QByteArray(5000, 'x'))));
    m_player->play();
    QVERIFY(failed.wait(5000));
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(!m_player->isPlaying());

    // A good file plays after a bad one.
    QSignalSpy completed(m_player.get(), &MediaPlayer::completed);
    QVERIFY(m_player->open(sound(QStringLiteral("tone.wav"), test::toneWav(300))));
    m_player->play();
    QVERIFY(completed.wait(5000));
}

// The waits need only the event loop of a core application, so no display is required.
QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
