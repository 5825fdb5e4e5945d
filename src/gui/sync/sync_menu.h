#pragma once

#include "gui/widgets/lazy_window.h"

#include <QObject>
#include <QString>

class QAction;

namespace denovka {

class SyncRunner;
class SyncWindow;
class TForm1;
struct Services;

// "Synchronizace s kalendářem..." of "Funkce" and the syncs behind it. Nothing of the sync is made
// at the start: a while after it, the syncs begin only where a set-up file stands beside the data,
// and the window makes them at its first showing.
class SyncMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncMenu)

public:
    // The item comes right after `after` in "Funkce"; the module lies in `moduleDirectory`.
    SyncMenu(TForm1 &main, Services &services, QAction *after, QString moduleDirectory);
    ~SyncMenu() override;

    void setWindow(LazyWindow<SyncWindow> window) { m_window = std::move(window); }
    QAction *action() const { return m_action; }
    // Made at the first call.
    SyncRunner &runner();

private:
    TForm1 &m_main;
    Services &m_services;
    QString m_moduleDirectory;
    QAction *m_action = nullptr;
    LazyWindow<SyncWindow> m_window;
    SyncRunner *m_runner = nullptr;
};

} // namespace denovka
