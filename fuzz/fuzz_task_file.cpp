/*
 * Runs the shared record file check on the task loader and saver, with Czech formats and the fixed
 * moment.
 */
#include "record_file_check.h"

using namespace denovka;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto load = [](const QString &path) { return loadTaskFile(path, SystemFormats::czech(), fuzz::fixedNow()); };
    fuzz::checkRecordFile(data, size, QStringLiteral("denovka.zyu"), load, saveTaskFile);
    return 0;
}
