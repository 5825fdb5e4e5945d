/*
 * Feeds arbitrary text to the date and time parsers and demands that whatever they accept is valid
 * and survives being formatted and parsed again. One input supplies the formats, the current day
 * and two decodings of the same bytes, and both checks run on each decoding. Refused text is a
 * normal outcome and ends a check quietly.
 */
#include "core/text/windows1250.h"
#include "fuzz_support.h"

using namespace denovka;

namespace {

void checkDate(QStringView text, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QDate> date = parseDate(text, formats, today);
    if (!date) {
        return;
    }
    fuzz::require(date->isValid() && date->year() >= 1, "an accepted date is invalid");
    // Optionals are compared here, so a second parse that refuses the formatted text fails as well
    // as one that gives another day.
    fuzz::require(parseDate(formatDate(*date, formats), formats, today) == date,
                  "an accepted date does not read back from its text");
}

void checkTime(QStringView text, const SystemFormats &formats)
{
    const std::optional<QTime> time = parseTime(text, formats);
    if (!time) {
        return;
    }
    fuzz::require(time->isValid(), "an accepted time is invalid");
    fuzz::require(parseTime(formatTime(*time, formats), formats) == time,
                  "an accepted time does not read back from its text");
}

} // namespace

// The first byte picks the formats, the next two today's year (1900..2299); the rest is the text,
// read as Windows-1250 and as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 3;
    if (size < header) {
        return 0;
    }
    const SystemFormats formats = fuzz::formatsFor(data[0]);
    // Bytes 0x2C 0x01 make 300 and so the year 2200; 400 wraps to 1900.
    const QDate today(1900 + (data[1] | data[2] << 8) % 400, 6, 15);
    const QByteArray rest = fuzz::bytesOf(data + header, size - header);
    for (const QString &text : {decodeWindows1250(rest), QString::fromUtf8(rest)}) {
        checkDate(text, formats, today);
        checkTime(text, formats);
    }
    return 0;
}
