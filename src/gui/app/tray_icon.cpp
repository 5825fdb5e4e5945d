#include "gui/app/tray_icon.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "gui/app/main_menu.h"
#include "gui/app/program_icon.h"
#include "platform/notifier.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace denovka {

namespace {

// How soon a window hidden in a notification area that went away comes back.
constexpr int trayWatchMs = 2000;

QString switchValue(const QAction *item)
{
    return item->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

TrayIcon::TrayIcon(QWidget &mainWindow, MainMenu &menu, SettingsStore &settings, Notifier &notifier)
    : QObject(&mainWindow)
    , m_window(mainWindow)
    , m_menu(menu)
    , m_settings(settings)
    , m_notifier(notifier)
{
    setObjectName(QStringLiteral("tray"));
    m_popup = new QMenu(&mainWindow);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *restore = m_popup->addAction(QStringLiteral("Obnovit"));
    restore->setObjectName(QStringLiteral("Obnovit1"));
    m_popup->addSeparator();
    QAction *end = m_popup->addAction(QStringLiteral("Konec"));
    end->setObjectName(QStringLiteral("Konec2"));
    connect(restore, &QAction::triggered, this, &TrayIcon::bringBack);
    connect(end, &QAction::triggered, this, &TrayIcon::endProgram);
    connect(m_menu.traybar, &QAction::triggered, this, &TrayIcon::traybarClick);
    connect(m_menu.minimalizovat, &QAction::triggered, this, &TrayIcon::minimalizovatClick);
    mainWindow.installEventFilter(this);
    m_trayWatch = new QTimer(this);
    m_trayWatch->setInterval(trayWatchMs);
    connect(m_trayWatch, &QTimer::timeout, this, &TrayIcon::checkTrayStillThere);
}

void TrayIcon::checkTrayStillThere()
{
    if (!inTray()) {
        m_trayWatch->stop();
        return;
    }
    // Without the area the icon cannot be clicked: the window returns as an ordinary one, and the
    // next minimise goes into the area again once it is back.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        bringBack();
    }
}

bool TrayIcon::minimisesIntoTray() const
{
    return m_menu.traybar->isChecked() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::minimise()
{
    if (minimisesIntoTray()) {
        appminimize();
    } else {
        m_window.showMinimized();
    }
}

void TrayIcon::appminimize()
{
    if (!minimisesIntoTray()) {
        return;
    }
    showIcon();
    m_window.hide();
}

void TrayIcon::dorestore()
{
    emit restored();
}

void TrayIcon::restoreWindow()
{
    bringBack();
    emit restored();
}

void TrayIcon::endProgram()
{
    m_window.close();
    // Closing a hidden window does not end Qt's event loop by itself.
    QCoreApplication::quit();
}

void TrayIcon::traybarClick()
{
    m_settings.setPole_lb3(SettingsLine::tray_minimise, switchValue(m_menu.traybar));
}

void TrayIcon::minimalizovatClick()
{
    m_settings.setPole_lb3(SettingsLine::minimise_after_start, switchValue(m_menu.minimalizovat));
}

void TrayIcon::notifyAlert(const QString &name, const QString &text)
{
    const QString title = QStringLiteral("Upozornění na akci: ") + name;
    // A message of the icon goes with the icon, which the alert hides as it brings the window back:
    // the desktop's notification service keeps its notifications on screen on their own.
    if (!m_notifier.notify(title, text) && inTray()) {
        m_icon->showMessage(title, text);
    }
}

bool TrayIcon::inTray() const
{
    return m_icon && m_icon->isVisible();
}

void TrayIcon::setStateHint(const QString &hint)
{
    m_stateHint = hint;
    if (m_icon) {
        m_icon->setToolTip(this->hint());
    }
}

QString TrayIcon::hint() const
{
    return m_stateHint.isEmpty() ? QStringLiteral("Denovka") : QStringLiteral("Denovka\n") + m_stateHint;
}

void TrayIcon::showIcon()
{
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(programIcon(), this);
        m_icon->setObjectName(QStringLiteral("NITrayIcon1"));
        m_icon->setToolTip(hint());
        m_icon->setContextMenu(m_popup);
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger) {
                restoreWindow();
            }
        });
    }
    if (m_icon->isVisible()) {
        return;
    }
    // Qt ends the program when its last visible window closes: with the main window hidden, that
    // would be any message box shown meanwhile, and the program would end without its writes.
    m_quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_icon->show();
    m_trayWatch->start();
}

void TrayIcon::hideIcon()
{
    if (!inTray()) {
        return;
    }
    m_icon->hide();
    m_trayWatch->stop();
    QGuiApplication::setQuitOnLastWindowClosed(m_quitOnLastWindowClosed);
}

void TrayIcon::bringBack()
{
    // A window hidden while minimised would come back minimised.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    hideIcon();
    m_window.raise();
    m_window.activateWindow();
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        hideIcon();
        break;
    case QEvent::WindowStateChange: {
        const bool wasMinimised =
            static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (m_window.isMinimized() && !wasMinimised) {
            // Hidden after the platform has finished minimising it, and only if it still is.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window.isMinimized() && m_window.isVisible()) {
                        appminimize();
                    }
                },
                Qt::QueuedConnection);
        } else if (!m_window.isMinimized() && wasMinimised) {
            dorestore();
        }
        break;
    }
    case QEvent::ActivationChange:
        if (m_window.isActiveWindow()) {
            dorestore();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace denovka
