/*
 * Takes a title and a text from the shared note form and adds them to the record store as a new
 * note. OK appends the note to a copy of the stored lines, puts them in order, derives the titles,
 * replaces both in the store and then saves. Closing with the other button discards nothing but
 * the typing, as the store is touched only by OK.
 */
#include "gui/notes/new_note_dialog.h"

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

Tnova_pozn::Tnova_pozn(QWidget *parent, RecordStore &records, WindowHost &host, FileWriters &writers)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_writers(writers)
{
    setObjectName(QStringLiteral("Tnova_pozn"));
    setWindowTitle(QStringLiteral("Nová poznámka"));
    setFixedSize(NoteForm::dialogSize);
}

Tnova_pozn::~Tnova_pozn() = default;

void Tnova_pozn::buildControls()
{
    m_form = std::make_unique<NoteForm>(*this,
                                        NoteFormTexts{
                                            .heading = QStringLiteral("Nová poznámka"),
                                            .titleCaption = QStringLiteral("Název:"),
                                            .titleCaptionObject = QStringLiteral("Label5"),
                                            .titleLength = 20,
                                        });
    // Set when the controls are built and not at each showing, which is why a title typed later
    // survives to the next use.
    m_form->setTitle(QStringLiteral("Poznámka"));
    connect(m_form->okButton(), &QPushButton::clicked, this, &Tnova_pozn::Button1Click);
    connect(m_form->closeButton(), &QPushButton::clicked, this, &Tnova_pozn::Button2Click);
}

// The way to reach m_form from the handlers: it is null until buildControls() has run.
NoteForm &Tnova_pozn::form()
{
    ensureControls();
    return *m_form;
}

void Tnova_pozn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("Label4"), QStringLiteral("Label5")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
        form().clearText();
    }
}

void Tnova_pozn::Button1Click()
{
    QStringList lines = m_records.noteLines();
    // The order matters: the note is appended before setrid_pozn so that it is put in its place
    // too, and noteTitles reads the result before `lines` is moved into the store.
    appendNote(lines, form().title(), form().textLines());
    setrid_pozn(lines);
    QStringList titles = noteTitles(lines);
    m_records.setNotes(std::move(lines), std::move(titles));
    m_writers.ulozit_pozn();
    accept();
}

void Tnova_pozn::Button2Click()
{
    reject();
}

} // namespace denovka
