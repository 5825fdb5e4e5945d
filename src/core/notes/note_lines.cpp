#include "core/notes/note_lines.h"

namespace denovka {

QStringList hardLines(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar separator : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        unified.replace(separator, u'\n');
    }
    if (unified.isEmpty()) {
        return {};
    }
    if (unified.endsWith(u'\n')) {
        unified.chop(1);
    }
    return unified.split(u'\n');
}

QString noteText(const QStringList &textLines)
{
    QString text = textLines.join(u'\n');
    // A last empty line needs a break of its own, or hardLines() would take the break before it for the final one.
    if (!textLines.isEmpty() && textLines.constLast().isEmpty()) {
        text += u'\n';
    }
    return text;
}

} // namespace denovka
