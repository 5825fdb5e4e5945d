#include "gui/widgets/windows1250_input.h"

#include "core/text/typed_text.h"
#include "core/text/windows1250.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

namespace denovka {

namespace {

void tellRefused(QWidget *field)
{
    QApplication::beep();
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusedCharactersHint(), field);
}

// Block ends and soft line breaks are the document's own line breaks.
bool documentHolds(QChar character)
{
    return character == QChar::ParagraphSeparator || character == QChar::LineSeparator || windows1250Holds(character);
}

} // namespace

const QString &refusedCharactersHint()
{
    static const QString hint = QStringLiteral("Znaky, které soubor neuloží, nelze zadat.");
    return hint;
}

void restrictToWindows1250(QLineEdit *field)
{
    // Only the user's edits: texts set by the program come from the files and fit them already.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString &text) {
        const QString kept = holdableText(text, TypedLines::One);
        if (kept == text) {
            return;
        }
        const int cursor = int(holdableText(QStringView(text).first(field->cursorPosition()), TypedLines::One).size());
        field->setText(kept);
        field->setCursorPosition(cursor);
        // Line breaks become spaces without a word; characters left out are told.
        if (holdableText(text, TypedLines::Many).size() != text.size()) {
            tellRefused(field);
        }
    });
}

void restrictToWindows1250(QPlainTextEdit *field)
{
    QObject::connect(field->document(), &QTextDocument::contentsChange, field, [field](int position, int, int added) {
        QTextDocument *document = field->document();
        const int end = qMin(position + added, document->characterCount());
        bool refused = false;
        // From the end, so that a removal leaves the positions before it as they were.
        for (int at = end - 1; at >= position; --at) {
            if (!documentHolds(document->characterAt(at))) {
                int from = at;
                while (from > position && !documentHolds(document->characterAt(from - 1))) {
                    --from;
                }
                QTextCursor cut(document);
                cut.setPosition(from);
                cut.setPosition(at + 1, QTextCursor::KeepAnchor);
                cut.removeSelectedText();
                refused = true;
                at = from;
            }
        }
        if (refused) {
            tellRefused(field);
        }
    });
}

} // namespace denovka
