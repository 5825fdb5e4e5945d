#pragma once

#include <QString>
#include <QStringView>

namespace denovka {

// Whether a field's text is one line of its file or may hold line breaks of its own.
enum class TypedLines { One, Many };

// What a field may keep of typed or pasted text, so that the window shows what its Windows-1250
// file will give back: characters the code page has no byte for are left out, and in a one-line
// field each line break (CR LF, CR, LF, the line and paragraph separators) becomes one space.
QString holdableText(QStringView text, TypedLines lines);

} // namespace denovka
