/*
 * Filters a text down to the characters Windows-1250 holds, dropping the others and either keeping
 * line breaks or turning them into spaces.
 */
#include "core/text/typed_text.h"

#include "core/text/windows1250.h"

namespace denovka {

namespace {

bool isLineBreak(QChar character)
{
    return character == u'\r' || character == u'\n' || character == QChar::LineSeparator ||
        character == QChar::ParagraphSeparator;
}

} // namespace

QString holdableText(QStringView text, TypedLines lines)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (isLineBreak(character)) {
            if (lines == TypedLines::Many) {
                kept.append(character);
                continue;
            }
            // CR LF is one line break, so its LF is skipped here: "a\r\nb" becomes "a b" with one
            // space, not two.
            if (character == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            kept.append(u' ');
        } else if (windows1250Holds(character)) {
            kept.append(character);
        }
    }
    return kept;
}

} // namespace denovka
