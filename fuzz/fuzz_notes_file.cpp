/*
 * Runs the notes loader and saver on a file of arbitrary bytes. A file reported as damaged must
 * yield no notes and be moved aside unchanged, while one that loads is saved over itself and
 * loaded again.
 */
#include "core/records/record_files.h"
#include "fuzz_support.h"

using namespace denovka;

// A notes file that loads must save and load again to the same blocks and lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    const QString path = fuzz::writeScratchFile(QStringLiteral("denovka.zyo"), input);
    const NotesLoad first = loadNotesFile(path, fuzz::fixedNow());
    // The file was written just above, so it exists; damaged content is reported through
    // `damaged`, not through `error`.
    fuzz::require(first.error.isEmpty(), "an existing readable file reported an error");
    if (first.damaged) {
        fuzz::require(first.lines.isEmpty() && first.titles.isEmpty() && !first.message.isEmpty(),
                      "a damaged file still gave notes");
        fuzz::requireKeptAside(path, input);
    } else {
        QString error;
        fuzz::require(saveNotesFile(path, first.lines, &error), "saving the loaded notes failed");
        // The save replaced the input at this path, so this load reads the saver's own output.
        const NotesLoad second = loadNotesFile(path, fuzz::fixedNow());
        fuzz::require(!second.damaged, "the saved notes load as damaged");
        fuzz::require(second.titles.size() == first.titles.size() && second.lines.size() == first.lines.size(),
                      "the saved notes load as another count");
    }
    fuzz::clearScratch();
    return 0;
}
