#pragma once

#include <QByteArray>
#include <QString>

namespace denovka {

// Data files are Windows-1250 on disk; everything in memory is QString.
QString decodeWindows1250(QByteArrayView bytes);
// The same into `characters`, room for as many as the bytes.
void decodeWindows1250(QByteArrayView bytes, char16_t *characters);
// Whether the code page has a byte for the character.
bool windows1250Holds(QChar character);
// Characters that Windows-1250 cannot hold become '?'.
QByteArray encodeWindows1250(QStringView text);
// The same, appended to `bytes`, so that a whole file is encoded into one buffer.
void appendWindows1250(QByteArray &bytes, QStringView text);

} // namespace denovka
