#include "gui/notes/note_form.h"

#include "core/notes/note_lines.h"
#include "gui/widgets/form_grid.h"
#include "gui/widgets/windows1250_input.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace denovka {

namespace {

constexpr int titleWidth = 170;

} // namespace

NoteForm::NoteForm(QDialog &dialog, const NoteFormTexts &texts)
    : m_titleLength(texts.titleLength)
{
    FormGrid grid(dialog, texts.heading, QStringLiteral("Label4"));
    m_title =
        grid.addRow<QLineEdit>(texts.titleCaption, texts.titleCaptionObject, QStringLiteral("noteTitle"), titleWidth)
            .control;
    restrictToWindows1250(m_title);
    m_title->setMaxLength(m_titleLength);

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("noteText"));
    // No caption stands beside the text on screen: a screen reader reads it by this name.
    m_text->setAccessibleName(QStringLiteral("Text poznámky"));
    restrictToWindows1250(m_text);
    // Typed text wraps at the field's edge, long words too; the lines stored are still the typed ones.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTabChangesFocus(true);
    grid.addWide(m_text);
    grid.addStretch();
    const FormButtons buttons = grid.addButtons(QStringLiteral("ok"), QStringLiteral("close"));
    m_ok = buttons.ok;
    m_close = buttons.close;
}

QString NoteForm::title() const
{
    return m_title->text();
}

void NoteForm::setTitle(const QString &title)
{
    // The limit has to be raised before setText, which cuts a text to the current maximum. With a
    // limit of 20, a title of 35 characters sets the maximum to 35; a later one of 8 brings it
    // back to 20.
    m_title->setMaxLength(std::max(m_titleLength, int(title.size())));
    m_title->setText(title);
}

QStringList NoteForm::textLines() const
{
    return hardLines(m_text->toPlainText());
}

void NoteForm::setTextLines(const QStringList &lines)
{
    m_text->setPlainText(noteText(lines));
}

void NoteForm::clearText()
{
    m_text->clear();
}

} // namespace denovka
