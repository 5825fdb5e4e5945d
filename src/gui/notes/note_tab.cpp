/*
 * Runs the notes page of the main window: a list of titles beside a read-only view of the selected
 * note, and the menu commands to create, edit and delete. The page starts empty and is filled at
 * its first showing or when focusNoteList needs it. The store holds the notes as one run of lines;
 * selecting a row finds the line where that note starts, and m_currentStart keeps it for the edit
 * and delete commands, with -1 for no note. After a change to the store the list is refreshed,
 * which also renews the details and the state of the two commands.
 */
#include "gui/notes/note_tab.h"

#include "core/notes/note_blocks.h"
#include "core/notes/note_lines.h"
#include "core/records/record_store.h"
#include "gui/app/compact_control.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/notes/edit_note_dialog.h"
#include "gui/notes/new_note_dialog.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/palette_colour.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/record_tab_page.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace denovka {

namespace {

const QString noteBoxHint = QStringLiteral("Do tohoto okna nelze zapisovat, poznámky je možné měnit přes \n"
                                           "hlavní nabídku a její příkaz Poznámkovač -> Upravit aktuální");

// Only a move to another control of this window leaves a control, not a menu, a box or another window.
bool movesWithinWindow(const QEvent *event)
{
    // Opening a menu, or another window becoming active, gives reasons that fall to the default.
    // The selected note then survives, which the edit and delete commands depend on when chosen
    // from a menu.
    switch (static_cast<const QFocusEvent *>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

RecordTabContent noteTabContent()
{
    return {QStringLiteral("Poznámkový blok"),
            QStringLiteral("Seznam poznámek:"),
            QStringLiteral(" Detaily aktuální poznámky"),
            QStringLiteral("groupbox4"),
            242,
            QString(),
            QString(),
            QStringLiteral("lvpozn"),
            QString(),
            209};
}

} // namespace

// Only the empty tab is added here. Edit and delete start disabled because no note is selected
// until lvpoznClick finds one.
NoteTab::NoteTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers)
    : QObject(client)
    , m_menu(menu)
    , m_records(records)
    , m_services(services)
    , m_compactControl(compact)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_writers(writers)
    , m_pages(pages)
    , m_client(client)
{
    m_page = addRecordTabPage(pages, noteTabContent());
    m_menu.uprav4->setEnabled(false);
    m_menu.vymaz4->setEnabled(false);
    connect(menu.Novpoznmka1, &QAction::triggered, this, &NoteTab::Novpoznmka1Click);
    connect(menu.uprav4, &QAction::triggered, this, &NoteTab::uprav4Click);
    connect(menu.vymaz4, &QAction::triggered, this, &NoteTab::vymaz4Click);
    buildAtFirstShowing(m_pages, m_page, this, [this] { buildPage(); });
}

// Reached from the first showing and from focusNoteList; once m_list is set, a further call does
// nothing.
void NoteTab::buildPage()
{
    if (m_list) {
        return;
    }
    // Taken before any control is made: new widgets join the end of the focus chain, so afterwards
    // the old end could no longer be found. placeLateWidgets needs it to set the tab order.
    QWidget *const chainEnd = m_page->window()->previousInFocusChain();
    const RecordTabPage tab = fillRecordTabPage(m_pages, m_page, m_client, noteTabContent());
    m_tab = tab;
    m_list = tab.list;
    m_listCaption = tab.listCaption;

    m_noteBox = new QPlainTextEdit(tab.details);
    m_noteBox->setObjectName(QStringLiteral("Memo1"));
    m_noteBox->setReadOnly(true);
    m_noteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_noteBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noteBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_noteBox->setGeometry(QRect(8, 40, 240, 194));
    m_noteBox->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8));
    m_title = new QLabel(tab.details);
    m_title->setObjectName(QStringLiteral("Label37"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setGeometry(QRect(8, 18, 240, 20));
    m_title->setFont(timesFont(10, true));
    m_title->hide();

    addRecordContextMenu(m_list,
                         {"popup_pozn",
                          {{{"pop_nov_po", "Nová poznámka..."},
                            {"pop_up_po", "Upravit aktuální poznámku..."},
                            {"pop_maz_po", "Smazat aktuální poznámku"}}}},
                         m_menu.Novpoznmka1, m_menu.uprav4, m_menu.vymaz4);

    // The rows are read from the store through these two functions, so a change of the notes must
    // be followed by refreshNoteList.
    m_list->setSource({[this] { return int(m_records.noteTitles().size()); },
                       [this](int row) { return m_records.noteTitles().at(row); }});
    connect(m_list, &RecordList::currentRecordChanged, this, &NoteTab::lvpoznClick);
    m_list->installEventFilter(this);
    m_noteBox->installEventFilter(this);
    // Colours set before the page was built were only stored; they are applied now.
    if (m_colours) {
        colourRecordTabPage(m_tab, *m_colours);
    }
    placeLateWidgets(m_page, chainEnd);
    // Comes last, since it goes on to lvpoznClick, which uses the list, the note box and the title
    // label.
    refreshNoteList();
}

// Has to be called before the new and edit commands can run, as they use both dialogs without a
// check.
void NoteTab::setDialogs(const LazyWindow<Tnova_pozn> &newNote, const LazyWindow<Tpozn_uprav> &editNote)
{
    m_newNote = newNote;
    m_editNote = editNote;
}

QColor NoteTab::captionColour() const
{
    // The caption takes the page's colour, made or not.
    const QWidget *caption = m_listCaption ? static_cast<QWidget *>(m_listCaption) : m_page;
    return caption->palette().color(QPalette::WindowText);
}

// Before the page is built there is nothing to refresh, and nothing is lost, because buildPage
// ends with this call.
void NoteTab::refreshNoteList()
{
    if (!m_list) {
        return;
    }
    m_list->showAll();
    lvpoznClick();
}

void NoteTab::clearNoteDetails()
{
    m_currentStart = -1;
    m_title->hide();
    m_noteBox->clear();
    m_menu.uprav4->setEnabled(false);
    m_menu.vymaz4->setEnabled(false);
}

// Turns the selected row into a start line and shows that note: the line at the start is the
// title, the text follows it. Row and note are matched by position, so titles and lines in the
// store must keep the same order. A negative start, as with no selection, empties the details and
// disables the commands.
void NoteTab::lvpoznClick()
{
    const QStringList &lines = m_records.noteLines();
    m_noteBox->clear();
    const qsizetype start = noteStart(lines, m_list->selectedRow());
    if (start < 0) {
        clearNoteDetails();
        return;
    }
    m_currentStart = start;
    // A title longer than the box, as a notes file may hold, ends in an ellipsis rather than cut off.
    m_title->setText(m_title->fontMetrics().elidedText(lines.at(start), Qt::ElideRight, m_title->width()));
    m_noteBox->setPlainText(noteText(noteTextLines(lines, start)));
    m_menu.uprav4->setEnabled(true);
    m_menu.vymaz4->setEnabled(true);
    m_title->show();
}

// The page must exist before the list can take the focus, so buildPage is called here in case
// showing the tab has not built it.
void NoteTab::focusNoteList()
{
    m_recordPages.showTab(RecordPages::NotePage);
    buildPage();
    refreshNoteList();
    m_list->setFocus();
}

void NoteTab::Novpoznmka1Click()
{
    m_recordPages.showTab(RecordPages::NotePage);
    m_host.showCentred(m_newNote, true);
    if (m_newNote->result() == QDialog::Accepted) {
        focusNoteList();
    }
    // Runs after a cancelled dialog as well as after an accepted one.
    m_compactControl.leaveCompactMode();
}

void NoteTab::uprav4Click()
{
    const QStringList &lines = m_records.noteLines();
    // Zero means that no note begins at m_currentStart, so there is nothing to edit.
    if (noteBlockLength(lines, m_currentStart) == 0) {
        return;
    }
    // The dialog writes back to the start given here, so the start and the contents must come from
    // the same note and be set before it is shown.
    m_editNote->setRadek(m_currentStart);
    m_editNote->fill(lines.at(m_currentStart), noteTextLines(lines, m_currentStart));
    m_host.showCentred(m_editNote, true);
    if (m_editNote->result() == QDialog::Accepted) {
        focusNoteList();
    }
}

void NoteTab::vymaz4Click()
{
    if (noteBlockLength(m_records.noteLines(), m_currentStart) > 0) {
        const QString question = QStringLiteral("Opravdu chcete vymazat aktuální poznámku?\nNázev poznámky: ") +
            m_records.noteLines().at(m_currentStart);
        // Any answer but Yes leaves the notes alone.
        if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                           QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes) {
            // Works on a copy and takes the titles from the shortened lines before they are moved.
            // No setrid_pozn is needed, as removing a note leaves the others in their order.
            QStringList lines = m_records.noteLines();
            deleteNote(lines, m_currentStart);
            QStringList titles = noteTitles(lines);
            m_records.setNotes(std::move(lines), std::move(titles));
            m_writers.ulozit_pozn();
            refreshNoteList();
        }
    }
    m_recordPages.refreshRecordPanels();
}

// Clears the details itself instead of relying on the list to report the lost selection.
void NoteTab::leaveNote()
{
    m_list->clearSelection();
    clearNoteDetails();
}

// Watches the list and the note box and passes every event on. The selection lasts while the focus
// moves between these two: Tab from the list to the box keeps the note, whereas a click on another
// control of the window drops it and disables edit and delete.
bool NoteTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_noteBox && event->type() == QEvent::KeyPress) {
        // The box takes no typing; a key pressed in it brings the hint that says so.
        m_noteBox->setToolTip(noteBoxHint);
    } else if ((watched == m_list || watched == m_noteBox) && event->type() == QEvent::FocusOut &&
               movesWithinWindow(event)) {
        if (watched == m_noteBox) {
            m_noteBox->setToolTip(QString());
        }
        const QWidget *other = watched == m_list ? static_cast<QWidget *>(m_noteBox) : m_list;
        // Qt has already recorded the new focus widget when it delivers FocusOut, so this compares
        // where the focus went, not where it was.
        if (QApplication::focusWidget() != other) {
            leaveNote();
        }
    }
    return QObject::eventFilter(watched, event);
}

// May come before or after the page is built; the colours are kept so that buildPage can apply
// them later.
void NoteTab::setColours(const RecordTabColours &colours)
{
    m_colours = colours;
    if (m_list) {
        colourRecordTabPage(m_tab, colours);
    } else {
        // The page's own colours, which the caption of the clock's digits reads.
        setRoleColour(m_page, QPalette::WindowText, colours.text);
    }
}

} // namespace denovka
