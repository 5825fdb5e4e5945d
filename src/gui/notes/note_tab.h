#pragma once

#include "gui/widgets/lazy_window.h"
#include "gui/widgets/record_tab_page.h"

#include <QColor>
#include <QObject>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace denovka {

class CompactControl;
class FileWriters;
class MainMenu;
class RecordList;
class RecordPages;
class RecordStore;
struct Services;
class Tnova_pozn;
class Tpozn_uprav;
class WindowHost;

// The tab "Poznámkový blok": the list of note titles `lvpozn`, the title `Label37` and the
// read-only text `Memo1` of the selected note, and the note commands of the menu.
class NoteTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteTab)

public:
    NoteTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    void setDialogs(const LazyWindow<Tnova_pozn> &newNote, const LazyWindow<Tpozn_uprav> &editNote);

    // The colour of the list caption, which digits without a dial take.
    QColor captionColour() const;
    // The page, its details box and every text on it but the note itself in the skin's colours.
    void setColours(const RecordTabColours &colours);

    // The page's widgets, made at its first showing (or at once by this).
    void buildPage();
    // The list shows the store's titles again, nothing selected, the details empty.
    void refreshNoteList();

    void lvpoznClick();
    void Novpoznmka1Click();
    void uprav4Click();
    void vymaz4Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearNoteDetails();
    // After a change: the tab to the front, its list with the focus and the new titles, nothing selected.
    void focusNoteList();
    // The focus left the list or the text for a control other than these two.
    void leaveNote();

    MainMenu &m_menu;
    RecordStore &m_records;
    Services &m_services;
    CompactControl &m_compactControl;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    FileWriters &m_writers;
    LazyWindow<Tnova_pozn> m_newNote;
    LazyWindow<Tpozn_uprav> m_editNote;
    qsizetype m_currentStart = -1;
    QTabWidget *m_pages;
    QWidget *m_client;
    std::optional<RecordTabColours> m_colours; // the skin's, kept for a page not made yet

    GradientPanel *m_page = nullptr;
    RecordTabPage m_tab;
    RecordList *m_list = nullptr; // null until the page is made
    QLabel *m_listCaption = nullptr;
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_noteBox = nullptr;
};

} // namespace denovka
