#pragma once

#include <QByteArray>

namespace denovka::test {

// A WAV file (16-bit mono PCM, 8000 Hz) of a soft tone lasting the given time.
QByteArray toneWav(int milliseconds);

} // namespace denovka::test
