#pragma once

#include "core/records/record_files.h"
#include "fuzz_support.h"

namespace denovka::fuzz {

// Loads the input as a record file. A file that loads must save and load again to the same
// records, and saving those must give the same bytes: a save never writes what its loader refuses.
template<class Load, class Save>
void checkRecordFile(const std::uint8_t *data, std::size_t size, const QString &fileName, Load load, Save save)
{
    const QByteArray input = bytesOf(data, size);
    const QString path = writeScratchFile(fileName, input);
    const auto first = load(path);
    require(first.error.isEmpty(), "an existing readable file reported an error");
    if (first.damaged) {
        require(first.records.isEmpty() && !first.message.isEmpty(), "a damaged file still gave records");
        requireKeptAside(path, input);
    } else {
        QString error;
        require(save(path, first.records, &error), "saving the loaded records failed");
        const QByteArray saved = readFile(path);
        const auto second = load(path);
        require(!second.damaged, "the saved records load as damaged");
        require(second.warnings.isEmpty(), "the saved records still need a repair");
        require(second.records.size() == first.records.size(), "the saved records load as another count");
        require(save(path, second.records, &error), "saving the reloaded records failed");
        require(readFile(path) == saved, "saving again changed the file");
    }
    clearScratch();
}

} // namespace denovka::fuzz
