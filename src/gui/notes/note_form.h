#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace denovka {

// What the new-note and the edit dialog word or name differently.
struct NoteFormTexts
{
    QString heading;
    QString titleCaption;
    QString titleCaptionObject;
    int titleLength = 0;
};

// The controls both note dialogs share, built into the dialog given: the heading, the title with
// its caption, the text and the two buttons.
class NoteForm final
{
    Q_DISABLE_COPY_MOVE(NoteForm)

public:
    // The size of either dialog, fixed by the dialog itself.
    static constexpr QSize dialogSize{330, 300};

    NoteForm(QDialog &dialog, const NoteFormTexts &texts);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *closeButton() const { return m_close; }

    QString title() const;
    // A title longer than the limit, as a notes file may hold, is kept whole: the limit is for typing.
    void setTitle(const QString &title);
    // The text as lines: only the line breaks typed divide it, not the wrapping the field shows.
    QStringList textLines() const;
    void setTextLines(const QStringList &lines);
    void clearText();

private:
    int m_titleLength = 0;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace denovka
