/*
 * Puts the calendar sync item into the "Funkce" menu and creates the sync runner on demand. The
 * first call of runner(), from the delayed look for the set-up file or from another caller, makes
 * the runner; from then on its failures show as a hint on the tray icon.
 */
#include "gui/sync/sync_menu.h"

#include "core/sync/sync_setup.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window.h"
#include "gui/app/services.h"
#include "gui/app/tray_icon.h"
#include "gui/sync/sync_runner.h"
#include "gui/sync/sync_window.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace denovka {

namespace {

// Long after the first paint: the start pays nothing for the sync, not even a look for its file.
constexpr int firstLookMs = 5000;

} // namespace

SyncMenu::SyncMenu(TForm1 &main, Services &services, QAction *after, QString moduleDirectory)
    : QObject(&main)
    , m_main(main)
    , m_services(services)
    , m_moduleDirectory(std::move(moduleDirectory))
{
    MainMenu &menu = main.menu();
    const QList<QAction *> items = menu.Funkce1->actions();
    // For the last item value() yields null, and insertAction() then appends.
    QAction *before = items.value(items.indexOf(after) + 1);
    m_action = new QAction(QStringLiteral("Synchronizace s kalendářem..."), menu.Funkce1);
    m_action->setObjectName(QStringLiteral("calendarSync"));
    menu.Funkce1->insertAction(before, m_action);
    connect(m_action, &QAction::triggered, this, [this] { m_main.showCentred(m_window, false); });
    // Making the runner is enough to get the syncs going: its constructor reads the set-up and
    // arms the interval timer.
    QTimer::singleShot(firstLookMs, this, [this] {
        if (QFileInfo::exists(syncSetupPath(m_main.dataFiles()))) {
            runner();
        }
    });
}

SyncMenu::~SyncMenu() = default;

SyncRunner &SyncMenu::runner()
{
    if (!m_runner) {
        m_runner = new SyncRunner(this, m_main.records(), m_main.writers(), m_services.clock, m_services.formats,
                                  m_moduleDirectory);
        // A successful result passes an empty text, which clears the hint of an earlier failure.
        connect(m_runner, &SyncRunner::resultChanged, this,
                [this](const QString &text, bool failed) { m_main.tray().setStateHint(failed ? text : QString()); });
    }
    return *m_runner;
}

} // namespace denovka
