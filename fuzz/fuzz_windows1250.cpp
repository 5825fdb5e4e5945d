#include "core/text/windows1250.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstring>

using namespace denovka;

// Every byte has a character, so bytes decode and encode back unchanged. The input read as UTF-16
// encodes to at most one byte per character, keeps 0x1A only where the text had it, and what it
// encodes to is a fixed point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    const QString decoded = decodeWindows1250(input);
    fuzz::require(decoded.size() == input.size(), "decoding changed the length");
    fuzz::require(encodeWindows1250(decoded) == input, "bytes do not survive decoding and encoding");

    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const QByteArray encoded = encodeWindows1250(text);
    fuzz::require(encoded.size() <= text.size(), "encoding grew the text");
    fuzz::require(encoded.count('\x1A') == text.count(QChar(0x1A)), "encoding made a substitution byte");
    fuzz::require(encodeWindows1250(decodeWindows1250(encoded)) == encoded, "encoded text is no fixed point");
    return 0;
}
