/*
 * Builds a WAV file in memory, header first and samples after it. The sizes in the header follow
 * from the duration, so they are known before any sample is computed.
 */
#include "support/sound_files.h"

#include <cmath>
#include <numbers>

namespace denovka::test {

namespace {

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first on any machine: 8000 (0x1F40) in two bytes becomes 0x40,
        // 0x1F.
        bytes.append(char((value >> (8 * i)) & 0xff));
    }
}

} // namespace

QByteArray toneWav(int milliseconds)
{
    constexpr int rate = 8000;
    // Multiplying before dividing keeps parts of a second: 250 ms gives 2000 samples, thus 4000
    // data bytes.
    const int samples = rate * milliseconds / 1000;
    const quint32 dataSize = quint32(samples) * 2;
    QByteArray bytes("RIFF");
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header, then the samples.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4); // format chunk size
    appendLittleEndian(bytes, 1, 2); // PCM
    appendLittleEndian(bytes, 1, 2); // mono
    appendLittleEndian(bytes, rate, 4);
    appendLittleEndian(bytes, rate * 2, 4); // bytes per second
    appendLittleEndian(bytes, 2, 2); // bytes per sample
    appendLittleEndian(bytes, 16, 2); // bits per sample
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (int i = 0; i < samples; ++i) {
        const double value = 2000 * std::sin(2 * std::numbers::pi * 440 * i / rate);
        // Going through qint16 keeps the two's complement pattern of negative samples: -1 is
        // stored as 0xFFFF.
        appendLittleEndian(bytes, quint16(qint16(std::lround(value))), 2);
    }
    return bytes;
}

} // namespace denovka::test
