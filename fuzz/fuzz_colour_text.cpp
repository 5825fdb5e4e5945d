#include "core/skins/colour.h"
#include "core/text/windows1250.h"
#include "fuzz_support.h"

#include <cstring>

using namespace denovka;

namespace {

void requireRoundTrip(Colour colour)
{
    fuzz::require(colourFromText(colourToText(colour)) == colour, "a colour does not read back from its text");
}

} // namespace

// The input as a colour text (as the data files hold it, and as UTF-8), and its first four bytes
// as a colour value: every colour that reads, and every value, comes back from its own text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    for (const QString &text : {decodeWindows1250(input), QString::fromUtf8(input)}) {
        if (const std::optional<Colour> colour = colourFromText(text)) {
            requireRoundTrip(*colour);
        }
    }
    if (size >= sizeof(quint32)) {
        quint32 value = 0;
        std::memcpy(&value, data, sizeof value);
        requireRoundTrip(Colour{value});
    }
    return 0;
}
