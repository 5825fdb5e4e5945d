/*
 * Starts reading the record files at construction and hands each result over through a take
 * method, which waits while its reading is still going. Plans and notes share one future, so
 * whichever is taken first fetches the pair and leaves the other half for later.
 */
#include "core/records/record_file_loads.h"

#include <QFileInfo>

namespace denovka {

namespace {

// With the data set's 10,000 anniversaries their file takes as long as the tasks'.
constexpr qint64 anniversariesApartBytes = 64 * 1024;

} // namespace

// The readers use the three copies through `this`, so those members must be declared, and thus
// initialized, before the futures.
RecordFileLoads::RecordFileLoads(const DataFiles &files, const SystemFormats &formats, const QDateTime &now)
    : m_files(files)
    , m_formats(formats)
    , m_now(now)
    , m_tasks(std::async(std::launch::async, [this] { return loadTaskFile(m_files.tasks, m_formats, m_now); }))
    , m_anniversaries(std::async(QFileInfo(m_files.anniversaries).size() >= anniversariesApartBytes
                                     ? std::launch::async
                                     : std::launch::deferred,
                                 [this] { return loadAnniversaryFile(m_files.anniversaries, m_formats, m_now); }))
    , m_plansAndNotes(std::async(std::launch::async, [this] {
        return std::pair(loadPlanFile(m_files.plans, m_formats, m_now), loadNotesFile(m_files.notes, m_now));
    }))
{ }

// Members go in reverse order, so each future's destructor waits for its thread while the copies
// still exist.
RecordFileLoads::~RecordFileLoads() = default;

RecordLoad<Upominka> RecordFileLoads::takeTasks()
{
    return m_tasks.get();
}

std::pair<RecordLoad<RPlan>, NotesLoad> &RecordFileLoads::plansAndNotes()
{
    // A future's get() works only once, hence the stored pair.
    if (!m_plansAndNotesRead) {
        m_plansAndNotesRead = m_plansAndNotes.get();
    }
    return *m_plansAndNotesRead;
}

RecordLoad<RPlan> RecordFileLoads::takePlans()
{
    return std::move(plansAndNotes().first);
}

RecordLoad<RVyroci> RecordFileLoads::takeAnniversaries()
{
    return m_anniversaries.get();
}

NotesLoad RecordFileLoads::takeNotes()
{
    return std::move(plansAndNotes().second);
}

} // namespace denovka
