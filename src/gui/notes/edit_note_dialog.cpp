/*
 * Rewrites one existing note in the record store. The caller first gives the line where the note
 * starts and fills in its title and text, then shows the dialog. OK changes a copy of the note
 * lines, hands it back to the store together with fresh titles and has the notes saved; the other
 * button leaves the store as it was.
 */
#include "gui/notes/edit_note_dialog.h"

#include "core/app/settings.h"
#include "core/notes/note_blocks.h"
#include "core/notes/note_order.h"
#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

Tpozn_uprav::Tpozn_uprav(QWidget *parent, RecordStore &records, WindowHost &host, FileWriters &writers)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_writers(writers)
{
    setObjectName(QStringLiteral("Tpozn_uprav"));
    setWindowTitle(QStringLiteral("Upravit poznámku"));
    setFixedSize(NoteForm::dialogSize);
}

Tpozn_uprav::~Tpozn_uprav() = default;

void Tpozn_uprav::buildControls()
{
    m_form = std::make_unique<NoteForm>(*this,
                                        NoteFormTexts{
                                            .heading = QStringLiteral("Upravit poznámku"),
                                            .titleCaption = QStringLiteral("Poznámka:"),
                                            .titleCaptionObject = QStringLiteral("Label8"),
                                            .titleLength = 25,
                                        });
    connect(m_form->okButton(), &QPushButton::clicked, this, &Tpozn_uprav::Button1Click);
    connect(m_form->closeButton(), &QPushButton::clicked, this, &Tpozn_uprav::Button2Click);
}

// Goes through ensureControls() because fill() runs before the first showing, when m_form may
// still be null.
NoteForm &Tpozn_uprav::form()
{
    ensureControls();
    return *m_form;
}

void Tpozn_uprav::setRadek(qsizetype noteStart)
{
    m_noteStart = noteStart;
}

void Tpozn_uprav::fill(const QString &title, const QStringList &textLines)
{
    NoteForm &controls = form();
    controls.clearText();
    controls.setTitle(title);
    controls.setTextLines(textLines);
}

void Tpozn_uprav::Button1Click()
{
    // A copy, so the store keeps its old notes until setNotes replaces lines and titles together.
    QStringList lines = m_records.noteLines();
    // The note start holds while the dialog is open: nothing else changes the notes meanwhile.
    if (noteBlockLength(lines, m_noteStart) > 0) {
        // m_noteStart counts lines in the stored order, so the note is replaced before
        // setrid_pozn, which may reorder them. The titles are taken after that, to match the final
        // order, and before `lines` is moved from.
        replaceNote(lines, m_noteStart, form().title(), form().textLines());
        setrid_pozn(lines);
        QStringList titles = noteTitles(lines);
        m_records.setNotes(std::move(lines), std::move(titles));
        m_writers.ulozit_pozn();
    }
    accept();
}

void Tpozn_uprav::Button2Click()
{
    reject();
}

void Tpozn_uprav::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // the colours are fetched only when the program itself shows the dialog.
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("Label4")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
    }
}

} // namespace denovka
