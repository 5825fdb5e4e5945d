#pragma once

#include "gui/widgets/lazy_dialog.h"

class QLabel;
class QTimer;
class QToolButton;

namespace denovka {

class GradientPanel;
struct Services;
class SettingsStore;
class TrackBar;
class WindowHost;

// "Změna melodie při upozornění na úkol": a sound file is chosen and listened to in the player
// that the alerts share, and OK stores it beside the executable as the alert sound; Reset brings
// back the system beep.
class TForm4 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm4)

public:
    TForm4(QWidget *parent, SettingsStore &settings, WindowHost &host, Services &services);
    ~TForm4() override;

    // "Změnit zvuk...": the window, modal, centred on the main window.
    void Zmnitzvuk1Click();

    // The one-second update of the position slider.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls() override;
    void buildPlayerButtons();
    void buildDialogButtons();

    void openClick();
    void SpeedButton1Click();
    void playClick();
    void pauseClick();
    void stopClick();
    void TrackBar1Change(int position);
    void MediaPlayer1Notify();
    void playbackFailed(const QString &error);
    void BitBtn1Click(); // OK
    void BitBtn3Click(); // Reset

    // Opens the file in the player and plays it; false, with the user told, when it cannot be opened.
    bool openAndPlay(const QString &path);
    // Nothing opened: no button of the player to press but the two that open, no slider.
    void showClosed();
    // The slider's range and position set by the program, which the slider does not take for a seek.
    void setSlider(qint64 length, qint64 position);

    SettingsStore &m_settings;
    WindowHost &m_host;
    Services &m_services;
    // Settings line 3 as it was when the window was shown.
    QString m_currentExtension;
    // The file opened in this showing, which OK stores; empty when nothing was opened.
    QString m_chosen;
    // Where the open dialog starts: the folder of the last file chosen in this run.
    QString m_lastFolder;
    QTimer *m_timer = nullptr; // Timer1
    bool m_settingSlider = false;

    GradientPanel *m_panel = nullptr;
    QLabel *m_status = nullptr; // Label1
    TrackBar *m_trackBar = nullptr; // TrackBar1
    QToolButton *m_play = nullptr;
    QToolButton *m_pause = nullptr;
    QToolButton *m_stop = nullptr;
    QToolButton *m_open = nullptr;
    QToolButton *m_openStored = nullptr; // SpeedButton1
};

} // namespace denovka
