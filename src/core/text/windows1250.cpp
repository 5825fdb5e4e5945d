#include "core/text/windows1250.h"

#include <array>
#include <cstring>

namespace denovka {

namespace {

// Bytes 0x80..0xFF as Microsoft defines code page 1250. The five bytes it leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) decode to the C1 controls of the same value, as Windows'
// best-fit tables do, so that a file holding them survives reading and writing unchanged.
constexpr std::array<char16_t, 128> upperHalf = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0083', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 0x80
    u'\u0088', u'\u2030', u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179', // 0x88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 0x90
    u'\u0098', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165', u'\u017E', u'\u017A', // 0x98
    u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7', // 0xA0
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B', // 0xA8
    u'\u00B0', u'\u00B1', u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7', // 0xB0
    u'\u00B8', u'\u0105', u'\u015F', u'\u00BB', u'\u013D', u'\u02DD', u'\u013E', u'\u017C', // 0xB8
    u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7', // 0xC0
    u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E', // 0xC8
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7', // 0xD0
    u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF', // 0xD8
    u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107', u'\u00E7', // 0xE0
    u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F', // 0xE8
    u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7', // 0xF0
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9', // 0xF8
};

} // namespace

namespace {

// Each byte's character, so that decoding looks every byte up alike.
constexpr std::array<char16_t, 256> characterOfByte = [] {
    std::array<char16_t, 256> characters{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        characters[byte] = char16_t(byte);
    }
    for (std::size_t byte = 0x80; byte < 0x100; ++byte) {
        characters[byte] = upperHalf[byte - 0x80];
    }
    return characters;
}();

} // namespace

QString decodeWindows1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeWindows1250(bytes, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

void decodeWindows1250(QByteArrayView bytes, char16_t *characters)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    char16_t *out = characters;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // The data files are mostly ASCII: eight such bytes at a time widen without a look-up.
    constexpr quint64 upperBits = 0x8080808080808080;
    for (; i + 8 <= size; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, in + i, sizeof chunk);
        if ((chunk & upperBits) == 0) {
            for (qsizetype k = 0; k < 8; ++k) {
                out[i + k] = in[i + k];
            }
        } else {
            for (qsizetype k = 0; k < 8; ++k) {
                out[i + k] = characterOfByte[in[i + k]];
            }
        }
    }
    for (; i < size; ++i) {
        out[i] = characterOfByte[in[i]];
    }
}

namespace {

// The byte of each character from U+0080 up to U+2122, the highest the code page holds; 0 where none.
const std::array<unsigned char, 0x2123> &upperBytes()
{
    static const auto table = [] {
        std::array<unsigned char, 0x2123> bytes{};
        for (std::size_t i = 0; i < upperHalf.size(); ++i) {
            bytes[upperHalf[i]] = static_cast<unsigned char>(0x80 + i);
        }
        return bytes;
    }();
    return table;
}

} // namespace

bool windows1250Holds(QChar character)
{
    const char16_t unit = character.unicode();
    return unit < 0x80 || (unit < upperBytes().size() && upperBytes()[unit] != 0);
}

void appendWindows1250(QByteArray &bytes, QStringView text)
{
    const auto &byteOf = upperBytes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes.append(static_cast<char>(unit));
            continue;
        }
        if (unit < byteOf.size() && byteOf[unit] != 0) {
            bytes.append(static_cast<char>(byteOf[unit]));
            continue;
        }
        // One '?' per character, also for one written as a surrogate pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        bytes.append('?');
    }
}

QByteArray encodeWindows1250(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    appendWindows1250(bytes, text);
    return bytes;
}

} // namespace denovka
