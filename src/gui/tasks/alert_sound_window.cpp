/*
 * Lets the user listen to sound files in a shared player and store one as the alert sound. The
 * controls are built apart from the constructor, and showEvent resets them for a new showing.
 * Opening a file sets m_chosen, which decides two things: whether the player's signals concern
 * this window, and whether OK has something to store. While a file plays, the timer copies the
 * player's position to the slider, and a move by the user goes back as a seek. Hiding the window
 * stops both timer and player.
 */
#include "gui/tasks/alert_sound_window.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/tasks/stored_sound.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/track_bar.h"
#include "gui/widgets/window_access_keys.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace denovka {

namespace {

constexpr QSize windowSize(330, 150);
constexpr int playerButtonWidth = 30;
constexpr int playerButtonGap = 4;
constexpr int dialogButtonWidth = 80;
constexpr int dialogButtonGap = 12;

const QString openFilter = QStringLiteral("Základní podporované typy (mp3, wav, mid) (*.mp3 *.wav *.mid);;"
                                          "Nestandartně podporované typy (.wma) (*.wma)");

// The player counts milliseconds in 64 bits, the slider in int. A negative value becomes 0, and
// one above 2147483647 (nearly 25 days) becomes that maximum.
int sliderValue(qint64 milliseconds)
{
    return int(std::clamp<qint64>(milliseconds, 0, std::numeric_limits<int>::max()));
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

TForm4::TForm4(QWidget *parent, SettingsStore &settings, WindowHost &host, Services &services)
    : LazyDialog(parent)
    , m_settings(settings)
    , m_host(host)
    , m_services(services)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Změna melodie při upozornění na úkol"));
    setFixedSize(windowSize);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm4::Timer1Timer);
    MediaPlayer &player = m_services.mediaPlayer;
    // Connected for the life of the window, so these signals can come before the controls are
    // built. The slots therefore check isVisible() before they touch a control.
    connect(&player, &MediaPlayer::completed, this, &TForm4::MediaPlayer1Notify);
    connect(&player, &MediaPlayer::failed, this, &TForm4::playbackFailed);
}

TForm4::~TForm4() = default;

void TForm4::buildControls()
{
    m_panel = new GradientPanel(this);
    m_panel->setObjectName(QStringLiteral("soundPanel"));
    m_panel->setGeometry(rect());

    m_status = new QLabel(m_panel);
    m_status->setObjectName(QStringLiteral("Label1"));
    m_status->setGeometry(10, 10, width() - 20, 16);
    m_status->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_trackBar = new TrackBar(m_panel);
    m_trackBar->setObjectName(QStringLiteral("TrackBar1"));
    m_trackBar->setGeometry(10, 32, width() - 20, 24);
    // The slider's unit is the millisecond, so an arrow key moves by one second and a page step by
    // five.
    m_trackBar->setSingleStep(1000);
    m_trackBar->setPageStep(5000);
    connect(m_trackBar, &QSlider::valueChanged, this, &TForm4::TrackBar1Change);

    buildPlayerButtons();
    buildDialogButtons();
    // Needs the slider and the player buttons, so it follows their creation.
    showClosed();
    giveAccessKeys(this);
}

void TForm4::buildPlayerButtons()
{
    struct Button
    {
        // A reference to the member pointer: the loop below assigns the new button through it to
        // m_play, m_pause and the rest. With a plain pointer the members would stay null.
        QToolButton *&button;
        const char *name;
        QString hint;
        QStyle::StandardPixmap icon;
        void (TForm4::*click)();
    };
    const Button buttons[] = {
        {m_play, "play", QStringLiteral("Přehrát"), QStyle::SP_MediaPlay, &TForm4::playClick},
        {m_pause, "pause", QStringLiteral("Pauza"), QStyle::SP_MediaPause, &TForm4::pauseClick},
        {m_stop, "stop", QStringLiteral("Stop"), QStyle::SP_MediaStop, &TForm4::stopClick},
        {m_open, "open", QStringLiteral("Otevřít soubor"), QStyle::SP_DialogOpenButton, &TForm4::openClick},
        {m_openStored, "SpeedButton1", QStringLiteral("Otevřít aktuální"), QStyle::SP_MediaVolume,
         &TForm4::SpeedButton1Click},
    };
    const int count = int(std::size(buttons));
    // Five buttons and four gaps make 5 * 30 + 4 * 4 = 166, so in a window 330 wide the row starts
    // at x = 82.
    const int rowWidth = count * playerButtonWidth + (count - 1) * playerButtonGap;
    int x = (width() - rowWidth) / 2;
    for (const Button &button : buttons) {
        button.button = new QToolButton(m_panel);
        button.button->setObjectName(QString::fromLatin1(button.name));
        button.button->setToolTip(button.hint);
        button.button->setAccessibleName(button.hint);
        button.button->setIcon(style()->standardIcon(button.icon));
        button.button->setAutoRaise(true);
        button.button->setGeometry(x, 64, playerButtonWidth, 26);
        connect(button.button, &QToolButton::clicked, this, button.click);
        x += playerButtonWidth + playerButtonGap;
    }
}

void TForm4::buildDialogButtons()
{
    auto *ok = new QPushButton(QStringLiteral("OK"), m_panel);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setToolTip(QStringLiteral("Potvdit změnu"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Storno"), m_panel);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setToolTip(QStringLiteral("Zrušit změnu"));
    auto *reset = new QPushButton(QStringLiteral("Reset"), m_panel);
    reset->setObjectName(QStringLiteral("BitBtn3"));
    reset->setToolTip(QStringLiteral("Obnovit původní nastavení"));
    // Three buttons and two gaps take 264 of the 330 pixels, which puts the buttons at x = 33, 125
    // and 217.
    int x = (width() - 3 * dialogButtonWidth - 2 * dialogButtonGap) / 2;
    for (QPushButton *button : {ok, cancel, reset}) {
        button->setGeometry(x, 110, dialogButtonWidth, 26);
        x += dialogButtonWidth + dialogButtonGap;
    }
    connect(ok, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    // Cancelling needs no clean-up of its own: nothing is stored before OK or Reset, and hideEvent
    // stops the sound.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
}

void TForm4::Zmnitzvuk1Click()
{
    m_host.showCentred(this, true);
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Going on would forget the file the user has already opened.
    if (event->spontaneous()) {
        return;
    }
    OtherWindowParts parts;
    parts.window = this;
    parts.panel = m_panel;
    parts.leadLabels = {m_status};
    parts.containers = {m_trackBar};
    colourOtherWindow(parts, m_host.otherWindowColours(SettingsLine::colour_sound));
    // An alert sound still playing gives way to the sounds tried here.
    MediaPlayer &player = m_services.mediaPlayer;
    if (player.isPlaying() || player.isPaused()) {
        player.stop();
    }
    m_currentExtension = m_settings.getpole_lb3(SettingsLine::alert_sound);
    // Forgets the file of the previous showing; otherwise OK would store it although nothing was
    // opened this time.
    m_chosen.clear();
    m_status->clear();
    showClosed();
    m_openStored->setEnabled(m_currentExtension != noStoredSound);
}

// OK, Storno, Reset and the title bar's close button all end here, so the sound stops however the
// window goes. Minimising is spontaneous and lets it play on.
void TForm4::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous()) {
        return;
    }
    m_timer->stop();
    m_services.mediaPlayer.stop();
}

void TForm4::showClosed()
{
    // A tick after this point would set the slider from the player again.
    m_timer->stop();
    m_trackBar->setSliderVisible(false);
    setSlider(0, 0);
    m_play->setEnabled(false);
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);
}

void TForm4::setSlider(qint64 length, qint64 position)
{
    // Raised before the maximum is set, because lowering the maximum can change the value too:
    // from 50000 to a maximum of 30000 the slider reports 30000, which TrackBar1Change would take
    // for a seek.
    m_settingSlider = true;
    // The range goes first, since setValue clamps to it: position 150000 under an old maximum of
    // 100000 would end up as 100000.
    m_trackBar->setMaximum(sliderValue(length));
    m_trackBar->setValue(sliderValue(position));
    m_settingSlider = false;
}

bool TForm4::openAndPlay(const QString &path)
{
    if (!m_services.mediaPlayer.open(path)) {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze otevřít.").arg(fileName(path)));
        return false;
    }
    // Set after the open succeeds, so a refused file does not replace the earlier choice, and
    // before playing, because the slots for the player's signals return early while it is empty.
    m_chosen = path;
    playClick();
    return true;
}

void TForm4::openClick()
{
    const QString path = m_services.filePicker.openFile(QStringLiteral("Otevřít"), m_lastFolder, openFilter);
    if (path.isEmpty()) {
        return;
    }
    // Remembered even if the file then fails to open, so the next dialog starts in the same
    // folder.
    m_lastFolder = QFileInfo(path).absolutePath();
    if (openAndPlay(path)) {
        m_status->setText(QStringLiteral("Přehrávaný záznam: ") + fileName(path));
    }
}

// Plays the sound stored under the extension read in showEvent. It becomes m_chosen like a picked
// file, so OK passes it to storeSound as well.
void TForm4::SpeedButton1Click()
{
    const DataFiles &files = m_settings.files();
    const QString stored = storedSoundPath(files, m_currentExtension);
    if (stored.isEmpty()) {
        m_services.prompter.warn(
            QStringLiteral("Soubor %1 nelze otevřít.").arg(fileName(files.withExtension(m_currentExtension))));
        return;
    }
    if (openAndPlay(stored)) {
        m_status->setText(QStringLiteral("Přehrávání uloženého záznamu"));
    }
}

// Also called by openAndPlay and TrackBar1Change, so the buttons, the timer and the slider end up
// in the same state however playing starts.
void TForm4::playClick()
{
    MediaPlayer &player = m_services.mediaPlayer;
    player.play();
    m_play->setEnabled(false);
    m_pause->setEnabled(true);
    m_stop->setEnabled(true);
    m_trackBar->setSliderVisible(true);
    m_timer->start();
    setSlider(player.length(), player.position());
}

void TForm4::pauseClick()
{
    m_services.mediaPlayer.pause();
    m_play->setEnabled(true);
    m_pause->setEnabled(false);
}

// m_chosen is kept, so the file can be played again and OK still stores it.
void TForm4::stopClick()
{
    m_services.mediaPlayer.stop();
    m_pause->setEnabled(false);
    m_play->setEnabled(true);
    // Stopped at the start, there is nothing left to stop.
    m_stop->setEnabled(false);
    m_trackBar->setSliderVisible(false);
    m_timer->stop();
    // Just the position returns to 0; the range stays at the length of the file, which is still
    // open.
    setSlider(m_trackBar->maximum(), 0);
}

void TForm4::Timer1Timer()
{
    // The handle stays under the user's mouse while it is dragged.
    if (m_trackBar->isSliderDown()) {
        return;
    }
    const MediaPlayer &player = m_services.mediaPlayer;
    // The length of a file becomes known while it starts playing.
    setSlider(player.length(), player.position());
}

void TForm4::TrackBar1Change(int position)
{
    if (m_settingSlider) {
        return;
    }
    m_services.mediaPlayer.seek(position);
    // Moving the slider while paused or stopped starts playing from the new position.
    if (!m_services.mediaPlayer.isPlaying()) {
        playClick();
    }
}

void TForm4::MediaPlayer1Notify()
{
    // The alerts' sounds end in the same player, also while the window is closed.
    if (isVisible() && !m_chosen.isEmpty()) {
        stopClick();
    }
}

void TForm4::playbackFailed(const QString &error)
{
    if (!isVisible() || m_chosen.isEmpty()) {
        return;
    }
    // A file that cannot be played is no alert sound: OK will not store it.
    const QString name = fileName(m_chosen);
    m_chosen.clear();
    m_status->clear();
    showClosed();
    m_services.prompter.warn(QStringLiteral("Soubor %1 nelze přehrát: %2").arg(name, error));
}

void TForm4::BitBtn1Click()
{
    if (!m_chosen.isEmpty()) {
        // The chosen file may be the one playing, so the player stops before storeSound gets its
        // path.
        m_services.mediaPlayer.stop();
        const SoundChoice choice = storeSound(m_chosen, m_settings.files(), m_currentExtension);
        // The settings line changes only when a file was stored; a failure warns and leaves the
        // old extension. The window closes in either case.
        if (choice.status == SoundChoice::Status::Stored) {
            m_settings.setPole_lb3(SettingsLine::alert_sound, choice.extension);
        } else if (choice.status == SoundChoice::Status::Failed) {
            m_services.prompter.warn(choice.error);
        }
    }
    accept();
}

// Takes effect at once and ignores m_chosen: a file opened in this showing is not stored. What
// removeStoredSound returns becomes the new settings line.
void TForm4::BitBtn3Click()
{
    m_services.mediaPlayer.stop();
    m_settings.setPole_lb3(SettingsLine::alert_sound, removeStoredSound(m_settings.files(), m_currentExtension));
    accept();
}

} // namespace denovka
