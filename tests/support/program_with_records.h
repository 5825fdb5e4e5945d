#pragma once

#include "core/records/records.h"
#include "gui/app/application_windows.h"
#include "support/test_environment.h"

#include <QAction>
#include <QLabel>

#include <memory>

class QTabWidget;

namespace denovka::test {

// What the record files hold when the program starts.
struct StoredRecords
{
    AnniversaryList anniversaries = {};
    PlanList plans = {};
    TaskList tasks = {};
};

// The windows of one run on fake services, started on the records given, the main window shown
// and the boxes of its start forgotten. The main timer has not ticked yet.
struct ProgramWithRecords
{
    TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    // `settings`: lines (SettingsLine indexes) that differ from a first start's; with none the
    // program starts without a settings file.
    explicit ProgramWithRecords(const StoredRecords &records,
                                const QDateTime &now = QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                                const QList<std::pair<int, QString>> &settings = {});

    TForm1 &window() const { return windows->mainWindow(); }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return window().findChild<T *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const { return widget<QAction>(name); }
    QString label(const char *name) const { return widget<QLabel>(name)->text(); }
    QTabWidget *pages() const;
    int currentPage() const;
    // Whether the widget shows in the window as it stands (a widget of a tab behind does not).
    bool visible(const char *name) const;

    // The list reached on its page, as the user reaches it, and the row selected.
    void select(int page, const char *list, int row) const;
    // The names a record list shows, top down.
    QStringList listed(const char *list) const;
    // Whether both of the actions named are enabled, as edit and delete go together.
    bool bothEnabled(const char *first, const char *second) const
    {
        return action(first)->isEnabled() && action(second)->isEnabled();
    }

    // One tick of the main timer at the clock's time; the first one fills the panels.
    void tick() { window().Timer1Timer(); }
};

} // namespace denovka::test
