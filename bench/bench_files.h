#pragma once

#include "core/app/data_files.h"
#include "core/records/record_store.h"

#include <QTemporaryDir>

namespace denovka::bench {

// Loading each file of the data set and saving it atomically, as the program does at start and
// after every change (the record files through the store, as after one edit). The files lie in a directory beside the
// benchmark, on the disk a real installation uses, not in a memory file system.
class FileBenchmarks final
{
    Q_DISABLE_COPY_MOVE(FileBenchmarks)

public:
    FileBenchmarks();

private:
    QTemporaryDir m_directory;
    DataFiles m_files;
    RecordStore m_store;
};

} // namespace denovka::bench
