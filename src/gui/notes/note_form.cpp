#include "gui/notes/note_form.h"

#include "core/notes/note_lines.h"
#include "gui/widgets/windows1250_input.h"
#include "gui/widgets/windows_font.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace denovka {

namespace {

constexpr int buttonWidth = 80;
constexpr int titleWidth = 170;

} // namespace

NoteForm::NoteForm(QDialog &dialog, const NoteFormTexts &texts)
    : m_titleLength(texts.titleLength)
{
    auto *grid = new QGridLayout(&dialog);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(7);
    grid->setColumnStretch(1, 1);

    auto *heading = new QLabel(texts.heading);
    heading->setObjectName(QStringLiteral("Label4"));
    heading->setFont(timesFont(13, true));
    grid->addWidget(heading, 0, 0, 1, 2);

    auto *caption = new QLabel(texts.titleCaption);
    caption->setObjectName(texts.titleCaptionObject);
    grid->addWidget(caption, 1, 0);
    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("noteTitle"));
    restrictToWindows1250(m_title);
    m_title->setMaxLength(m_titleLength);
    m_title->setFixedWidth(titleWidth);
    grid->addWidget(m_title, 1, 1, Qt::AlignLeft);
    caption->setBuddy(m_title);

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("noteText"));
    restrictToWindows1250(m_text);
    // Typed text wraps at the field's edge, long words too; the lines stored are still the typed ones.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTabChangesFocus(true);
    grid->addWidget(m_text, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_close = new QPushButton(QStringLiteral("Zavřít"));
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAutoDefault(false);
    for (QPushButton *button : {m_ok, m_close}) {
        button->setFixedWidth(buttonWidth);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 3, 0, 1, 2);
}

QString NoteForm::title() const
{
    return m_title->text();
}

void NoteForm::setTitle(const QString &title)
{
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
