#pragma once

#include "core/app/data_files.h"
#include "core/records/record_files.h"

#include <future>
#include <optional>
#include <utility>

namespace denovka {

// The four record files read on other cores from the moment the program may touch them, so that
// thousands of records are ready when the main window has been built; the window takes what was
// found in its own order and reports it. A small anniversary file is read where it is taken: a
// thread of its own would cost more than it saves.
class RecordFileLoads final
{
public:
    RecordFileLoads(const DataFiles &files, const SystemFormats &formats, const QDateTime &now);
    // Waits for any reading still going.
    ~RecordFileLoads();
    Q_DISABLE_COPY_MOVE(RecordFileLoads)

    // Each is taken once.
    RecordLoad<Upominka> takeTasks();
    RecordLoad<RPlan> takePlans();
    RecordLoad<RVyroci> takeAnniversaries();
    NotesLoad takeNotes();

private:
    // The threads read these copies, not the caller's.
    const DataFiles m_files;
    const SystemFormats m_formats;
    const QDateTime m_now;
    std::future<RecordLoad<Upominka>> m_tasks;
    std::future<RecordLoad<RVyroci>> m_anniversaries;
    std::future<std::pair<RecordLoad<RPlan>, NotesLoad>> m_plansAndNotes;
    std::optional<std::pair<RecordLoad<RPlan>, NotesLoad>> m_plansAndNotesRead;

    std::pair<RecordLoad<RPlan>, NotesLoad> &plansAndNotes();
};

} // namespace denovka
