/*
 * Times what a change of month costs in the calendar, first as bare computation of the marks and
 * then in the open window with painting. The first class works on a data set in memory; the second
 * writes one to a temporary directory and starts the whole program on it with fake services. Their
 * benchmarks keep pointers to the object or its widgets, so both objects must outlive the run.
 */
#include "bench/bench_calendar.h"

#include "bench/silent_info_window.h"
#include "core/calendar/calendar_marks.h"
#include "gui/app/application_windows.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/calendar/calendar_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <benchmark/benchmark.h>

namespace denovka::bench {

CalendarBenchmarks::CalendarBenchmarks()
    : m_today(QDate::currentDate())
    , m_set(makeDataSet(m_today, m_formats))
{
    // Next month holds one-off tasks, anniversaries and running plans of the data set. The days
    // are read at the first month and kept, as the open window keeps them from month to month.
    const QDate shown = m_today.addMonths(1);
    // The shown date is a local of the constructor and is captured by value, as the lambda runs
    // after the constructor has returned. Its year and month alone are used, so a day cut short by
    // addMonths(), such as 31 January becoming the end of February, does no harm.
    benchmark::RegisterBenchmark(
        "calendar_marks",
        [this, shown](benchmark::State &state) {
            const MonthLayout layout(shown.year(), shown.month(), 1);
            CalendarMarks marks(m_formats);
            for (auto _ : state) {
                benchmark::DoNotOptimize(
                    marks.anniversaryMarks(m_set.anniversaries, shown.year(), shown.month(), m_today));
                benchmark::DoNotOptimize(marks.taskMarks(m_set.tasks, shown.year(), shown.month(), m_today));
                benchmark::DoNotOptimize(marks.planMarks(m_set.plans, layout, m_today));
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

CalendarWindowBenchmarks::CalendarWindowBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-calendar-XXXXXX"))
    , m_clock(QDateTime(QDate::currentDate(), QTime(9, 0, 0)))
{
    const QString executable = m_directory.filePath(QStringLiteral("denovka"));
    QString error;
    if (!writeDataSet(executable, m_clock.now().date(), m_formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));

    m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
    m_windows->mainWindow().show();
    TForm2 &calendar = *m_windows->calendarWindow;
    // Put in place before the calendar is shown, so that neither the opening nor a change of month
    // brings up a real info window.
    calendar.setInfoWindows(silentInfoWindows());
    calendar.show();
    // Lets the first showing and painting finish here, outside the measured loop.
    QApplication::processEvents();
    auto *month = calendar.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    TCalendarByBrenk_update *grid = calendar.calendar();

    benchmark::RegisterBenchmark("calendar_month_change",
                                 [month, grid](benchmark::State &state) {
                                     for (auto _ : state) {
                                         // Steps through the twelve entries and from 11 back to 0.
                                         // The index differs every time, which matters because a
                                         // combo box signals no change when it is set to the index
                                         // it already has.
                                         month->setCurrentIndex((month->currentIndex() + 1) % 12);
                                         // repaint() paints at once, where update() would leave
                                         // the painting to the event loop, outside the measured
                                         // time.
                                         grid->repaint();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Defined here because the header only declares ApplicationWindows, and the unique_ptr needs the
// complete type to delete it.
CalendarWindowBenchmarks::~CalendarWindowBenchmarks() = default;

} // namespace denovka::bench
