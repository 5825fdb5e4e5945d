#pragma once

#include "gui/widgets/record_tab_page.h"

#include <QColor>
#include <QObject>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace denovka {

class MainMenu;
class RecordList;

// The tab "Poznámkový blok": the list of note titles and the read-only view of the current note.
class NoteTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteTab)

public:
    NoteTab(QTabWidget *pages, QWidget *client, MainMenu &menu);

    // The colour of the list caption, which digits without a dial take.
    QColor captionColour() const;
    // The page, its details box and every text on it but the note itself in the skin's colours.
    void setColours(const RecordTabColours &colours);

private:
    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_listCaption = nullptr;
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_noteBox = nullptr;
};

} // namespace denovka
