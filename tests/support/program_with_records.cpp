/*
 * Starts the program's windows on prepared record and settings files and gives tests short ways to
 * read and drive them. The constructor sets the fake clock and writes the files first, and creates
 * the windows after that. The other methods look widgets up by object name in the main window.
 */
#include "support/program_with_records.h"

#include "core/records/record_files.h"
#include "gui/widgets/record_list.h"

#include <QTabWidget>
#include <QTest>

namespace denovka::test {

ProgramWithRecords::ProgramWithRecords(const StoredRecords &records, const QDateTime &now,
                                       const QList<std::pair<int, QString>> &settings)
{
    env.clock.set(now);
    if (!settings.isEmpty()) {
        // The last run lies a minute before the start: with `now` at 10:00:00 it is 9:59:00.
        SettingsFileBuilder file = env.settingsFile(now.addSecs(-60));
        for (const auto &[line, value] : settings) {
            file.set(line, value);
        }
        file.write(env.dataFile(".ini"));
    }
    QString error;
    const bool saved = saveAnniversaryFile(env.dataFile(".zyv"), records.anniversaries, &error) &&
        savePlanFile(env.dataFile(".zyp"), records.plans, &error) &&
        saveTaskFile(env.dataFile(".zyu"), records.tasks, &error);
    // The chain of saves stops at the first that fails. qFail() marks the running test as failed
    // but does not leave the constructor.
    if (!saved) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    }
    windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
    // The widgets of every tab, looked up by name before their tabs are shown.
    windows->mainWindow().buildAllPages();
    window().show();
    // Cleared last, so that boxes raised while the windows were built and shown do not count among
    // a test's own.
    env.prompter.clear();
}

QTabWidget *ProgramWithRecords::pages() const
{
    return widget<QTabWidget>("PageControl1");
}

int ProgramWithRecords::currentPage() const
{
    return pages()->currentIndex();
}

bool ProgramWithRecords::visible(const char *name) const
{
    // isVisibleTo() asks about the parents between the widget and the window, so a page behind
    // another makes it false. An unknown name gives false too.
    const QWidget *shown = widget(name);
    return shown && shown->isVisibleTo(&window());
}

void ProgramWithRecords::select(int page, const char *list, int row) const
{
    pages()->setCurrentIndex(page);
    widget<RecordList>(list)->selectRow(row);
}

QStringList ProgramWithRecords::listed(const char *list) const
{
    QStringList names;
    const auto *records = widget<RecordList>(list);
    for (int row = 0; row < records->count(); ++row) {
        names.append(records->name(row));
    }
    return names;
}

} // namespace denovka::test
