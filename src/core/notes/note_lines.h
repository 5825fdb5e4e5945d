#pragma once

#include <QString>
#include <QStringList>

namespace denovka {

// The text lines of a note typed into a text field: only hard line breaks (CR LF, CR, LF and the
// line and paragraph separators) divide it, however the field wrapped it on screen. A final line
// break starts no further line, as in a text file; an empty text has no lines.
QStringList hardLines(const QString &text);

// The text that shows the note's lines in a text field; hardLines() gives the same lines back.
QString noteText(const QStringList &textLines);

} // namespace denovka
