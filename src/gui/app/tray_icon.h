#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace denovka {

class MainMenu;
class Notifier;
class SettingsStore;

// The main window's life in the notification area: minimising into it, coming back by a click on
// the icon, by its menu or by an alert, the two switches of the "Funkce" menu behind it, and the
// desktop notification of an alert. A desktop without a notification area (some Wayland sessions)
// minimises the window as usual, so that it never disappears out of reach.
class TrayIcon final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrayIcon)

public:
    TrayIcon(QWidget &mainWindow, MainMenu &menu, SettingsStore &settings, Notifier &notifier);

    // The application minimised from the program itself (the first tick's rule): into the
    // notification area at once where appminimize would put it there, else as any window.
    void minimise();
    // The application was minimised: with "Minimalizace do lišty" checked and a notification area
    // at hand, the icon is shown and the window hidden; otherwise the window stays minimised.
    void appminimize();
    // The window came back or became active.
    void dorestore();
    // A left click on the icon, and the alerts: the window back in front, the icon gone, the
    // menu bar coloured again.
    void restoreWindow();
    // The window back in front and the icon gone, as the icon's "Obnovit" and a second start do.
    void bringBack();
    // The program ends as by "Konec", also from the notification area.
    void endProgram();
    // The switches have just toggled their check; the settings line follows it in memory.
    void traybarClick();
    void minimalizovatClick();

    // An alert of the task `name` as a notification of the desktop, seen even where the window is
    // covered: through the desktop's notification service, else from the icon while it stands.
    void notifyAlert(const QString &name, const QString &text);

    // The window is hidden and the icon stands in the notification area.
    bool inTray() const;
    // A state the icon's hint tells below the program's name (a sync that failed); empty for none.
    void setStateHint(const QString &hint);
    QString hint() const;

signals:
    // The window was restored or activated: the menu bar takes the colours of the scheme again.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool minimisesIntoTray() const;
    void showIcon();
    void hideIcon();
    // The notification area went away (a panel restarted) while the window was in it.
    void checkTrayStillThere();

    QWidget &m_window;
    MainMenu &m_menu;
    SettingsStore &m_settings;
    Notifier &m_notifier;
    QMenu *m_popup = nullptr;
    // Made at the first minimise into the notification area: asking the desktop for one costs
    // time that a start should not spend.
    QSystemTrayIcon *m_icon = nullptr;
    // Runs only while the window is in the notification area; the tick pays nothing for it.
    QTimer *m_trayWatch = nullptr;
    bool m_quitOnLastWindowClosed = true;
    QString m_stateHint;
};

} // namespace denovka
