/*
 * Drives the window that chooses the sound of an alert and checks what remains after OK, Storno or
 * Reset: the setting, the copy beside the executable, the player's state and the messages shown. A
 * test builds a Program, which puts the files on disk before it creates the windows, then shows
 * the dialog and presses its controls by object name or caption. Playback is mostly simulated: the
 * test moves the fake player's position and calls the timer's slot itself, so no time passes. The
 * last test plays a generated tone through a real player and waits for real ticks.
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/tasks/alert_sound_window.h"
#include "gui/widgets/track_bar.h"
#include "platform/loaded_sound.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/sound_files.h"
#include "support/test_environment.h"
#include "support/widget_drivers.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// No valid audio is needed here, since the tests compare the stored file byte by byte. The text
// differs from what sound() writes, so an overwritten copy can be told from an untouched one.
const QByteArray storedBytes("the stored sound");

// The program of an installation whose settings name `alertSound` (with its stored copy beside the
// executable unless "none"), and a folder of the user's sounds. The player is the fake one unless
// another is given.
struct Program
{
    // Declared before the windows and services, which are built from its parts, so it is destroyed
    // after both of them.
    test::TestEnvironment env;
    QTemporaryDir music;
    std::unique_ptr<ApplicationWindows> windows;

    explicit Program(const QString &alertSound = QStringLiteral("none"), MediaPlayer *player = nullptr,
                     const TaskList &tasks = {})
    {
        // The settings, the sound and the tasks have to be on disk before the windows are made
        // below, because the windows get just the services and the executable's path, not these
        // values.
        env.settingsFile(env.clock.now().addSecs(-60))
            .set(SettingsLine::alert_sound, alertSound)
            .write(env.dataFile(".ini"));
        // The setting holds an extension, not a file name: ".wav" stands for denovka.wav beside
        // the executable, and "none" for no stored sound at all.
        if (alertSound != u"none") {
            writeBytes(env.dataFile(alertSound), storedBytes);
        }
        QString error;
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        // The player is picked once, here. A test that passes its own must query that object, as
        // env.mediaPlayer then takes no part in the playback.
        services = std::make_unique<Services>(Services{env.clock, env.formats, env.prompter, env.filePicker,
                                                       player ? *player : env.mediaPlayer, env.beeper, env.shell,
                                                       env.colourPicker, env.autorun, env.notifier});
        windows = std::make_unique<ApplicationWindows>(*services, env.executable());
        windows->mainWindow().show();
    }

    TForm1 &mainWindow() const { return windows->mainWindow(); }
    TForm4 *dialog() const { return windows->alertSoundWindow; }
    // Goes through the settings of the running main window instead of reading the .ini file, so a
    // change made by the dialog is seen the way the program sees it.
    QString alertSound() const { return mainWindow().settings().getpole_lb3(SettingsLine::alert_sound); }

    // Gives null when the dialog has no such child of type T. That is also the result before the
    // first show(), since the controls do not exist yet, so the helpers below need a dialog that
    // has been shown.
    template<class T = QWidget>
    T *control(const char *name) const
    {
        return dialog()->findChild<T *>(QString::fromLatin1(name));
    }
    QToolButton *button(const char *name) const { return control<QToolButton>(name); }
    TrackBar *trackBar() const { return control<TrackBar>("TrackBar1"); }
    QTimer *timer() const { return control<QTimer>("Timer1"); }
    QString status() const { return control<QLabel>("Label1")->text(); }
    // The player's buttons that can be pressed, in their order.
    QString pressable() const
    {
        // The joined names work as a summary of the state: "pause stop" while playing, "play stop"
        // while paused, "play" when stopped, and an empty string when nothing is opened.
        QStringList names;
        for (const char *name : {"play", "pause", "stop"}) {
            if (button(name)->isEnabled()) {
                names.append(QString::fromLatin1(name));
            }
        }
        return names.join(u' ');
    }

    // A sound of the user's with bytes of its own.
    QString sound(const QString &name, const QByteArray &bytes = {}) const
    {
        const QString path = music.filePath(name);
        // Without bytes given, the content is the file's name repeated 100 times, so bell.wav gets
        // 800 bytes and differs from song.mp3. A test can therefore tell by content which source
        // was stored.
        writeBytes(path, bytes.isEmpty() ? name.toLatin1().repeated(100) : bytes);
        return path;
    }
    // What lies beside the executable under its name but the data files.
    QStringList soundFiles() const
    {
        // A file that belongs to the program itself must be listed here, or soundFiles() would
        // count it as a sound.
        static const QStringList dataFiles{"denovka.zyu", "denovka.zyv", "denovka.zyp",
                                           "denovka.zyo", "denovka.zys", "denovka.ini"};
        // AllEntries includes directories, so a directory that occupies a sound's name is reported
        // too, as are leftovers of a broken copy under denovka.*. QDir sorts by name, which makes
        // the result comparable with a fixed list.
        QStringList names = QDir(env.directory.path()).entryList({QStringLiteral("denovka.*")}, QDir::AllEntries);
        names.removeIf([](const QString &name) { return dataFiles.contains(name); });
        return names;
    }

    // A plain show() returns at once and leaves the test in control. The modal way in, through the
    // menu, has a test of its own.
    void show() const { dialog()->show(); }
    // The file chosen in the open dialog.
    void open(const QString &path)
    {
        // The answer has to be queued before the click, because the click asks the file picker
        // before it returns. An empty path stands for a cancelled open dialog.
        env.filePicker.answer(path);
        button("open")->click();
    }
    // Finds a button by its caption, unlike button(), which goes by object name. OK, Storno and
    // Reset are pressed this way.
    void press(const char *caption) const { QVERIFY(test::clickButton(dialog(), QString::fromLatin1(caption))); }

private:
    std::unique_ptr<Services> services;
};

} // namespace

// The tests share nothing: each one, and each row of a data-driven one, builds its own Program.
// QTest pairs a function with its rows through the _data suffix, so the two have to be renamed
// together.
class TestAlertSoundWindow : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreMadeAtTheFirstShowing();
    void showingStartsWithNothingOpened_data();
    void showingStartsWithNothingOpened();
    void menuShowsItModalOverAnAlertSound();
    void buttonsFollowThePlayer();
    void openCurrentPlaysTheStoredSound();
    void sliderSeeksOnlyWhenTheUserMovesIt();
    void wavThenMp3AreStored();
    void nothingChosenChangesNothing_data();
    void nothingChosenChangesNothing();
    void resetBringsBackTheBeep();
    void readOnlySourceIsStored();
    void failedCopyKeepsTheStoredSound_data();
    void failedCopyKeepsTheStoredSound();
    void unplayableFileIsNotStored();
    void realPlaybackEndsStoppedAtTheStart();
};

void TestAlertSoundWindow::controlsAreMadeAtTheFirstShowing()
{
    Program program;
    QCOMPARE(program.dialog()->windowTitle(), QStringLiteral("Změna melodie při upozornění na úkol"));
    // The window and its title exist as soon as the program starts, but its controls are still
    // missing. A lookup before show() must find nothing.
    QVERIFY(!program.control("Label1"));

    program.show();
    const QList<std::pair<const char *, QString>> hints{
        {"play", QStringLiteral("Přehrát")},
        {"pause", QStringLiteral("Pauza")},
        {"stop", QStringLiteral("Stop")},
        {"open", QStringLiteral("Otevřít soubor")},
        {"SpeedButton1", QStringLiteral("Otevřít aktuální")},
        {"BitBtn1", QStringLiteral("Potvdit změnu")},
        {"BitBtn2", QStringLiteral("Zrušit změnu")},
        {"BitBtn3", QStringLiteral("Obnovit původní nastavení")},
    };
    for (const auto &[name, hint] : hints) {
        // Existence is checked first and reported under the control's name, so a missing control
        // ends the test here instead of being dereferenced on the next line.
        QVERIFY2(program.control(name), name);
        QCOMPARE(program.control(name)->toolTip(), hint);
    }
    QVERIFY(program.control<QPushButton>("BitBtn1")->isDefault());
    QCOMPARE(program.trackBar()->tickPosition(), QSlider::NoTicks);
    QCOMPARE(program.timer()->interval(), 1000);

    program.open(QString());
    // The double semicolon is Qt's separator between the filters of a file dialog, so the user
    // gets two choices: mp3, wav and mid together, and wma by itself.
    QCOMPARE(program.env.filePicker.asked(),
             QStringList{QStringLiteral("Otevřít||Základní podporované typy (mp3, wav, mid) (*.mp3 *.wav *.mid);;"
                                        "Nestandartně podporované typy (.wma) (*.wma)")});
    // The open dialog was cancelled, so the player must not have been asked to open anything and
    // no button may become enabled.
    QCOMPARE(program.pressable(), QString());
    QVERIFY(program.env.mediaPlayer.opened().isEmpty());
}

void TestAlertSoundWindow::showingStartsWithNothingOpened_data()
{
    QTest::addColumn<QString>("alertSound");
    QTest::addColumn<bool>("openCurrent");

    // The second column says whether SpeedButton1, which plays the stored sound, is enabled. It
    // depends on the setting alone, not on what was opened during the previous showing.
    QTest::newRow("no sound") << "none" << false;
    QTest::newRow("stored sound") << ".wav" << true;
}

void TestAlertSoundWindow::showingStartsWithNothingOpened()
{
    QFETCH(QString, alertSound);
    QFETCH(bool, openCurrent);

    Program program(alertSound);
    program.show();
    QCOMPARE(program.button("SpeedButton1")->isEnabled(), openCurrent);
    QCOMPARE(program.pressable(), QString());
    QVERIFY(!program.trackBar()->sliderVisible());

    // A second showing after playing starts as empty as the first.
    program.open(program.sound(QStringLiteral("bell.wav")));
    // Storno has to stop the player as well as the timer that polls it. Otherwise bell.wav would
    // play on behind a hidden window, and its status text, buttons and handle could turn up at the
    // next showing.
    program.press("Storno");
    QVERIFY(!program.env.mediaPlayer.isPlaying());
    QVERIFY(!program.timer()->isActive());
    program.show();
    QCOMPARE(program.status(), QString());
    QCOMPARE(program.pressable(), QString());
    QVERIFY(!program.trackBar()->sliderVisible());
    QVERIFY(!program.timer()->isActive());
    QCOMPARE(program.button("SpeedButton1")->isEnabled(), openCurrent);
}

void TestAlertSoundWindow::menuShowsItModalOverAnAlertSound()
{
    Program program(QStringLiteral(".wav"));
    test::FakeMediaPlayer &player = program.env.mediaPlayer;
    // Playback is started by hand to stand for an alert that is still sounding when the user picks
    // the menu command.
    QVERIFY(player.open(program.env.dataFile(".wav")));
    player.play();

    bool shown = false;
    // trigger() does not return until the modal dialog closes, so the answerer has to exist
    // beforehand and do its work from inside. The result goes into a flag that is verified
    // afterwards, because a QVERIFY in the lambda would return from the lambda only.
    const test::ModalAnswerer answerer([&](QWidget *modal) {
        // The alert must already be silent when the dialog appears. The distance between the
        // centres is the sum of the horizontal and vertical offsets, so 2 and 2 pixels pass while
        // 3 and 2 do not.
        shown = modal == program.dialog() && !player.isPlaying() &&
            (modal->frameGeometry().center() - program.mainWindow().frameGeometry().center()).manhattanLength() <= 4;
        // Pressed whatever the check above gave, since trigger() would otherwise stay blocked.
        test::clickButton(modal, QStringLiteral("Storno"));
    });
    program.mainWindow().menu().Zmnitzvuk1->trigger();
    QVERIFY(shown);
    QVERIFY(!program.dialog()->isVisible());
    QCOMPARE(program.alertSound(), QStringLiteral(".wav"));
}

void TestAlertSoundWindow::buttonsFollowThePlayer()
{
    Program program;
    test::FakeMediaPlayer &player = program.env.mediaPlayer;
    // The length is set before the file is opened, so the track bar can take its maximum at once.
    // A length that arrives later is covered by the slider test.
    player.setLength(5000);
    program.show();

    program.open(program.sound(QStringLiteral("bell.wav")));
    QCOMPARE(player.opened(), QStringList{program.music.filePath(QStringLiteral("bell.wav"))});
    QCOMPARE(program.status(), QStringLiteral("Přehrávaný záznam: bell.wav"));
    QCOMPARE(program.control<QLabel>("Label1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(player.isPlaying());
    QCOMPARE(program.pressable(), QStringLiteral("pause stop"));
    QVERIFY(program.trackBar()->sliderVisible());
    QCOMPARE(program.trackBar()->maximum(), 5000);
    QVERIFY(program.timer()->isActive());

    program.button("pause")->click();
    QVERIFY(player.isPaused());
    QCOMPARE(program.pressable(), QStringLiteral("play stop"));
    QVERIFY(program.trackBar()->sliderVisible());

    program.button("play")->click();
    QVERIFY(player.isPlaying());
    QCOMPARE(program.pressable(), QStringLiteral("pause stop"));

    // The tick is called directly instead of waiting a second for it. It moves the handle away
    // from 0, so the value of 0 after stop shows a real reset.
    player.advanceTo(1500);
    program.dialog()->Timer1Timer();
    program.button("stop")->click();
    QVERIFY(!player.isPlaying() && !player.isPaused());
    QCOMPARE(player.position(), 0);
    QCOMPARE(program.pressable(), QStringLiteral("play"));
    QVERIFY(!program.trackBar()->sliderVisible());
    QCOMPARE(program.trackBar()->value(), 0);
    QVERIFY(!program.timer()->isActive());

    // Played to the end, it is stopped at the start again.
    program.button("play")->click();
    player.advanceTo(4000);
    program.dialog()->Timer1Timer();
    // The end comes from the player with no button pressed, and it must lead to the same state as
    // stop: position 0, only play enabled, the handle hidden and the timer idle. The status keeps
    // the name, because the file is still open.
    player.finish();
    QCOMPARE(player.position(), 0);
    QCOMPARE(program.pressable(), QStringLiteral("play"));
    QVERIFY(!program.trackBar()->sliderVisible());
    QCOMPARE(program.trackBar()->value(), 0);
    QVERIFY(!program.timer()->isActive());
    QCOMPARE(program.status(), QStringLiteral("Přehrávaný záznam: bell.wav"));
}

void TestAlertSoundWindow::openCurrentPlaysTheStoredSound()
{
    Program program(QStringLiteral(".mp3"));
    program.show();
    program.button("SpeedButton1")->click();
    QCOMPARE(program.env.mediaPlayer.opened(), QStringList{program.env.dataFile(".mp3")});
    QVERIFY(program.env.mediaPlayer.isPlaying());
    QCOMPARE(program.status(), QStringLiteral("Přehrávání uloženého záznamu"));
    QCOMPARE(program.pressable(), QStringLiteral("pause stop"));

    // A stored sound that vanished meanwhile is reported, and nothing plays.
    QFile::remove(program.env.dataFile(".mp3"));
    // The fake player now refuses to open files, which is how the missing copy shows itself to the
    // dialog. The message is expected to give the bare file name without its folder.
    program.env.mediaPlayer.refuseFiles();
    program.press("Storno");
    program.show();
    // The setting still says .mp3, so the button has to be enabled although the file is gone.
    // click() does nothing on a disabled button, and then no message would come.
    program.button("SpeedButton1")->click();
    QCOMPARE(program.env.prompter.texts(), QStringList{QStringLiteral("Soubor denovka.mp3 nelze otevřít.")});
    QCOMPARE(program.pressable(), QString());
}

void TestAlertSoundWindow::sliderSeeksOnlyWhenTheUserMovesIt()
{
    Program program;
    test::FakeMediaPlayer &player = program.env.mediaPlayer;
    program.show();
    program.open(program.sound(QStringLiteral("song.mp3")));
    // The length becomes known after playback began.
    QCOMPARE(program.trackBar()->maximum(), 0);
    // Both the length and the position reach the track bar with the next tick. Setting the handle
    // from the tick must not be taken for a move by the user, hence the check that no seek was
    // made.
    player.setLength(10'000);
    player.advanceTo(2000);
    program.dialog()->Timer1Timer();
    QCOMPARE(program.trackBar()->maximum(), 10'000);
    QCOMPARE(program.trackBar()->value(), 2000);
    QVERIFY(player.seeks().isEmpty());

    // A drag seeks, and a tick meanwhile leaves the handle under the mouse.
    TrackBar *trackBar = program.trackBar();
    trackBar->setSliderDown(true);
    trackBar->setSliderPosition(7000);
    player.advanceTo(3000);
    program.dialog()->Timer1Timer();
    QCOMPARE(trackBar->value(), 7000);
    trackBar->setSliderDown(false);
    // The whole drag gives a single seek, to 7000 where the handle was released, although a tick
    // came in between with the player at 3000.
    QCOMPARE(player.seeks(), QList<qint64>{7000});
    QVERIFY(player.isPlaying());

    // Moved while paused, it plays on from there.
    program.button("pause")->click();
    // The keyboard counts as the user as well. One page down takes the handle from 7000 to 2000,
    // and that move both seeks and ends the pause.
    QTest::keyClick(trackBar, Qt::Key_PageDown);
    QCOMPARE(player.seeks(), (QList<qint64>{7000, 2000}));
    QVERIFY(player.isPlaying());
    QCOMPARE(program.pressable(), QStringLiteral("pause stop"));
    player.advanceTo(9000);
    program.dialog()->Timer1Timer();
    QCOMPARE(trackBar->value(), 9000);
    // The tick to 9000 added no seek, so the two in the list are still the drag and the key press.
    QCOMPARE(player.seeks().size(), 2);
}

void TestAlertSoundWindow::wavThenMp3AreStored()
{
    // A task for every day at 10:00:05. It serves the end of the test, where the stored sound has
    // to be played by an alert.
    const Upominka task{QStringLiteral("Čaj"), QStringLiteral("Uvařit"), QStringLiteral("vzdy"),
                        QStringLiteral("10:00:05"), QStringLiteral("0")};
    Program program(QStringLiteral("none"), nullptr, {task});
    const QString wav = program.sound(QStringLiteral("bell.wav"));
    const QString mp3 = program.sound(QStringLiteral("song.mp3"));

    program.show();
    program.open(wav);
    program.press("OK");
    QVERIFY(!program.dialog()->isVisible());
    QCOMPARE(program.alertSound(), QStringLiteral(".wav"));
    QCOMPARE(readBytes(program.env.dataFile(".wav")), readBytes(wav));

    program.show();
    QVERIFY(program.button("SpeedButton1")->isEnabled());
    program.open(mp3);
    program.press("OK");
    QCOMPARE(program.alertSound(), QStringLiteral(".mp3"));
    QCOMPARE(readBytes(program.env.dataFile(".mp3")), readBytes(mp3));
    // Storing another type must remove the previous copy. The .mp3 does not overwrite denovka.wav,
    // as the names differ, so the old file would otherwise stay behind.
    QCOMPARE(program.soundFiles(), QStringList{QStringLiteral("denovka.mp3")});
    QVERIFY(program.env.prompter.texts().isEmpty());
    QVERIFY(!program.env.mediaPlayer.isPlaying());

    // The next alert plays it.
    program.env.clock.set(QDateTime(program.env.clock.now().date(), QTime(10, 0, 5)));
    // This is the main window's own timer slot, not the dialog's. With the clock at the task's
    // exact second it raises the alert, which must use the stored copy rather than the user's
    // file, and must not beep.
    program.mainWindow().Timer1Timer();
    QCOMPARE(program.env.mediaPlayer.opened().last(), program.env.dataFile(".mp3"));
    QVERIFY(program.env.mediaPlayer.isPlaying());
    QCOMPARE(program.env.beeper.beeps(), 0);
}

void TestAlertSoundWindow::nothingChosenChangesNothing_data()
{
    // A row is a list of words divided by spaces and carried out in order. "cancel-open OK", for
    // example, cancels the open dialog and then presses OK. Words the loop does not know are taken
    // as button captions.
    QTest::addColumn<QString>("steps");

    QTest::newRow("OK at once") << "OK";
    QTest::newRow("open dialog cancelled") << "cancel-open OK";
    QTest::newRow("stored sound opened") << "current OK";
    QTest::newRow("stored sound chosen in the open dialog") << "open-stored OK";
    QTest::newRow("Cancel after a choice") << "open Storno";
}

void TestAlertSoundWindow::nothingChosenChangesNothing()
{
    QFETCH(QString, steps);

    Program program(QStringLiteral(".wav"));
    program.show();
    for (const QString &step : steps.split(u' ')) {
        if (step == u"cancel-open") {
            program.open(QString());
        } else if (step == u"current") {
            program.button("SpeedButton1")->click();
        } else if (step == u"open-stored") {
            // Source and destination are the same file here. A copy that removed or emptied its
            // target first would destroy the stored sound, which the byte comparison at the end
            // would reveal.
            program.open(program.env.dataFile(".wav"));
        } else if (step == u"open") {
            program.open(program.sound(QStringLiteral("song.mp3")));
        } else {
            program.press(qPrintable(step));
        }
    }
    QVERIFY(!program.dialog()->isVisible());
    QCOMPARE(program.alertSound(), QStringLiteral(".wav"));
    QCOMPARE(readBytes(program.env.dataFile(".wav")), storedBytes);
    QCOMPARE(program.soundFiles(), QStringList{QStringLiteral("denovka.wav")});
    QVERIFY(program.env.prompter.texts().isEmpty());
}

void TestAlertSoundWindow::resetBringsBackTheBeep()
{
    const Upominka task{QStringLiteral("Čaj"), QStringLiteral("Uvařit"), QStringLiteral("vzdy"),
                        QStringLiteral("10:00:05"), QStringLiteral("0")};
    Program program(QStringLiteral(".wav"), nullptr, {task});
    program.show();
    // The stored sound is playing when Reset is pressed, so Reset has to stop the player as well
    // as delete the file and put the setting back to "none".
    program.button("SpeedButton1")->click();
    program.press("Reset");
    QVERIFY(!program.dialog()->isVisible());
    QVERIFY(!program.env.mediaPlayer.isPlaying());
    QCOMPARE(program.alertSound(), QStringLiteral("none"));
    QVERIFY(program.soundFiles().isEmpty());

    program.show();
    QVERIFY(!program.button("SpeedButton1")->isEnabled());
    program.press("Storno");
    program.env.clock.set(QDateTime(program.env.clock.now().date(), QTime(10, 0, 5)));
    program.mainWindow().Timer1Timer();
    QCOMPARE(program.env.beeper.beeps(), 1);
    // The one play counted is the click on SpeedButton1 above. The alert must not add a second,
    // since it beeps instead.
    QCOMPARE(program.env.mediaPlayer.plays(), 1);
}

void TestAlertSoundWindow::readOnlySourceIsStored()
{
    Program program;
    const QString source = program.sound(QStringLiteral("bell.mid"));
    // QFile::copy gives the copy the permissions of its source. The stored file has to be writable
    // by its owner all the same, so that a later choice or Reset can deal with it.
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    program.show();
    program.open(source);
    program.press("OK");
    QCOMPARE(program.alertSound(), QStringLiteral(".mid"));
    QCOMPARE(readBytes(program.env.dataFile(".mid")), readBytes(source));
    QVERIFY(QFile::permissions(program.env.dataFile(".mid")).testFlag(QFileDevice::WriteOwner));
}

void TestAlertSoundWindow::failedCopyKeepsTheStoredSound_data()
{
    QTest::addColumn<bool>("diskFull");

    QTest::newRow("a directory in the way") << false;
    QTest::newRow("disk full") << true;
}

void TestAlertSoundWindow::failedCopyKeepsTheStoredSound()
{
    QFETCH(bool, diskFull);

    Program program(QStringLiteral(".wav"));
    const QString source = program.sound(QStringLiteral("song.mp3"), QByteArray(200'000, 'm'));
    if (!diskFull) {
        // A directory named denovka.mp3 takes the place of the target file, so the copy cannot be
        // created at all.
        QVERIFY(QDir().mkpath(program.env.dataFile(".mp3")));
    }
    program.show();
    program.open(source);
    {
        // The limit lives in this inner scope so that it is lifted before the checks run. At
        // 100,000 bytes it stops the 200,000-byte source halfway, and the broken denovka.mp3 must
        // then be gone from soundFiles(), while the directory of the other row stays.
        std::unique_ptr<test::FileSizeLimit> limit;
        if (diskFull) {
            limit = std::make_unique<test::FileSizeLimit>(100'000);
        }
        program.press("OK");
    }
    QVERIFY(!program.dialog()->isVisible());
    QCOMPARE(program.alertSound(), QStringLiteral(".wav"));
    QCOMPARE(readBytes(program.env.dataFile(".wav")), storedBytes);
    QCOMPARE(program.soundFiles(),
             diskFull ? QStringList{QStringLiteral("denovka.wav")}
                      : (QStringList{QStringLiteral("denovka.mp3"), QStringLiteral("denovka.wav")}));
    QCOMPARE(program.env.prompter.texts().size(), 1);
    const QString message = program.env.prompter.texts().constFirst();
    // The text between the colon and the last line is the reason for the failure, which differs
    // between the rows, so the start and the end are compared separately.
    QVERIFY2(message.startsWith(QStringLiteral("Zvuk song.mp3 nelze uložit jako denovka.mp3: ")), qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral("\nNastavení zvuku zůstává beze změny.")));
    QCOMPARE(program.env.prompter.asked().constFirst().icon, QMessageBox::Warning);
}

void TestAlertSoundWindow::unplayableFileIsNotStored()
{
    Program program;
    program.show();
    program.open(program.sound(QStringLiteral("speech.wma")));
    // The error arrives after the file was opened and its playback begun, as with a format that
    // lacks a decoder. The dialog must then drop the choice, so that OK below behaves as if no
    // file had been picked.
    program.env.mediaPlayer.fail(QStringLiteral("no decoder"));
    QCOMPARE(program.env.prompter.texts(), QStringList{QStringLiteral("Soubor speech.wma nelze přehrát: no decoder")});
    QCOMPARE(program.pressable(), QString());
    QCOMPARE(program.status(), QString());
    QVERIFY(!program.trackBar()->sliderVisible());
    program.press("OK");
    QCOMPARE(program.alertSound(), QStringLiteral("none"));
    QVERIFY(program.soundFiles().isEmpty());
}

void TestAlertSoundWindow::realPlaybackEndsStoppedAtTheStart()
{
    // The module, the player and the program are made in the order in which they depend on one
    // another, and so are destroyed in reverse. The program goes first, while its player still
    // exists.
    SoundModule module(QStringLiteral(SOUND_MODULE_DIR));
    LoadedMediaPlayer player(module);
    Program program(QStringLiteral("none"), &player);
    program.show();
    program.open(program.sound(QStringLiteral("tone.wav"), test::toneWav(2500)));
    QCOMPARE(program.pressable(), QStringLiteral("pause stop"));
    QVERIFY(program.trackBar()->sliderVisible());

    // The timer's ticks follow the playback without seeking back.
    QTRY_VERIFY_WITH_TIMEOUT(program.trackBar()->value() >= 900, 5000);
    // The tone of 2500 ms gives this maximum. The wait above accepts 900 instead of 1000 because
    // ticks come once a second and real playback does not match them to the millisecond.
    QCOMPARE(program.trackBar()->maximum(), 2500);
    QVERIFY(player.isPlaying());

    QTRY_COMPARE_WITH_TIMEOUT(program.pressable(), QStringLiteral("play"), 5000);
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.position(), 0);
    QCOMPARE(program.trackBar()->value(), 0);
    QVERIFY(!program.trackBar()->sliderVisible());
    QVERIFY(!program.timer()->isActive());

    // The playback has ended by itself, but the chosen file still counts, so OK stores it.
    program.press("OK");
    QCOMPARE(program.alertSound(), QStringLiteral(".wav"));
    QCOMPARE(readBytes(program.env.dataFile(".wav")), test::toneWav(2500));
}

// The Q_OBJECT class is defined in this .cpp, so the generated .moc has to be included after the
// class definition.
QTEST_MAIN(TestAlertSoundWindow)
#include "test_alert_sound_window.moc"
