#include "bench/bench_edits.h"

#include "bench/silent_info_window.h"
#include "core/records/record_store.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/calendar/calendar_window.h"
#include "gui/widgets/record_list.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <chrono>

namespace denovka::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Each edit writes its file, so a few dozen make a figure.
benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// The menu command opens the dialog; once it shows, a name is typed and the clock starts at OK.
// It stops when the command is done and the window repainted.
void registerAdd(const char *name, TForm1 &window, QAction *create)
{
    configure(benchmark::RegisterBenchmark(name, [&window, create](benchmark::State &state) {
        int added = 0;
        for (auto _ : state) {
            Clock::time_point start;
            QTimer::singleShot(0, &window, [&start, &added] {
                QWidget *dialog = QApplication::activeModalWidget();
                dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))
                    ->setText(QStringLiteral("Nový %1").arg(++added));
                start = Clock::now();
                dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
            });
            create->trigger();
            window.repaint();
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
        }
    }));
}

// A record in the middle of the list selected, then deleted with the menu command (the box
// answered yes) and the window repainted.
void registerDelete(const char *name, TForm1 &window, const QString &listName, QAction *remove)
{
    auto *list = window.findChild<RecordList *>(listName);
    if (list == nullptr) {
        qFatal("No list %s in the main window", qPrintable(listName));
    }
    configure(benchmark::RegisterBenchmark(name, [&window, list, remove](benchmark::State &state) {
        for (auto _ : state) {
            list->selectRow(list->count() / 2);
            const Clock::time_point start = Clock::now();
            remove->trigger();
            window.repaint();
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
        }
    }));
}

} // namespace

EditBenchmarks::EditBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-edits-XXXXXX"))
    , m_fakes(QDateTime(QDate::currentDate(), QTime(9, 0, 0)))
{
    const QString executable = m_directory.filePath(QStringLiteral("denovka"));
    QString error;
    if (!writeDataSet(executable, m_fakes.clock.now().date(), m_fakes.formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));
    m_windows = std::make_unique<ApplicationWindows>(m_fakes.services, executable);
    TForm1 &window = m_windows->mainWindow();
    window.show();
    QApplication::processEvents();
    window.Timer1Timer();
    // A record is deleted from its tab, so the tab has been shown and its page built.
    window.buildAllPages();
    RecordStore &records = window.records();
    if (records.noSave()) {
        qFatal("The data set loaded with the no-save flag: the edits would write nothing");
    }
    const MainMenu &menu = window.menu();

    registerAdd("add_anniversary", window, menu.vytvor2);
    registerAdd("add_task", window, menu.Novzznam1);
    registerAdd("add_plan", window, menu.Novpln1);
    registerDelete("delete_anniversary", window, QStringLiteral("lvVyroci"), menu.vymaz2);
    registerDelete("delete_task", window, QStringLiteral("lvZaznamy"), menu.vymazat1);
    registerDelete("delete_plan", window, QStringLiteral("lvPlan"), menu.vymazat3);

    // As the info window of a day does: the anniversary's text rewritten while the pass holds the
    // order, the file written at the pass's end, the open calendar's marks made anew and painted.
    TForm2 &calendar = *m_windows->calendarWindow;
    calendar.setInfoWindows(silentInfoWindows());
    calendar.show();
    QApplication::processEvents();
    TCalendarByBrenk_update *grid = calendar.calendar();
    configure(benchmark::RegisterBenchmark("calendar_pass_edit", [&records, &window, grid](benchmark::State &state) {
        int edits = 0;
        for (auto _ : state) {
            const int row = int(records.anniversaries().size()) / 2;
            RVyroci anniversary = records.anniversaries().at(row);
            anniversary.text = QStringLiteral("Upraveno %1").arg(++edits);
            const Clock::time_point start = Clock::now();
            {
                const RecordStore::OrderHold hold(records);
                records.replaceAnniversary(row, anniversary);
            }
            window.writers().ulozit_vyr(FileWriters::TabAfterWrite::Show);
            grid->repaint();
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
        }
    }));
}

EditBenchmarks::~EditBenchmarks() = default;

} // namespace denovka::bench
