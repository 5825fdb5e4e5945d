#pragma once

#include "core/anniversaries/panel_walk.h"
#include "core/records/record_change.h"
#include "gui/widgets/message_panel.h"
#include "gui/widgets/record_tab_page.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QDate;
class QDialog;
class QLabel;
class QTabWidget;

namespace denovka {

class CompactControl;
class RecordList;
class RecordPages;
struct Services;
class WindowHost;

// What makes one record tab differ from another in its widgets.
struct RecordTabParts
{
    RecordTabContent page;
    RecordContextMenu contextMenu;
    MessagePanelParts panel;
    QString nameObject; // the detail label of the record's name
    QStringList captions; // the detail captions, each with a value beside it; the first is the text's
    QStringList captionObjects;
    QStringList valueObjects;
    QString textCutObject; // the "..." after a text cut short
    int ownPage = 0; // RecordPages::Page of this tab and of the tab its panel links to
    int linkedPage = 0;
};

// The actions of the main menu that act on this tab's records.
struct RecordTabActions
{
    QAction *create = nullptr;
    QAction *edit = nullptr;
    QAction *remove = nullptr;
};

// A tab of named records with dates: the list, the details of the selected record, the panel of the
// records current today with its arrows and the link to the other tab's panel, the menu's and the
// context menu's new, edit and delete commands. The kind of record adds only what differs.
class RecordTab : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTab)

public:
    // The panel's caption: empty exactly while it shows a record or the link.
    QString panelCaption() const;
    // The row that edit and delete act on; -1 before any was selected.
    int selectedRow() const { return m_selected; }

    // The list shows the store's records again, nothing selected, the details empty.
    void refreshList();
    // The tab to the front with the focus on its list, nothing selected, the details empty.
    void focusList();
    // The panel made afresh for today, on its first entry.
    void refreshPanel();
    void showSelected();
    // Nothing selected, the details empty, edit and delete disabled.
    void leaveList();
    void showPrevious();
    void showNext();
    void followLink();
    void createRecord();
    void editRecord();
    void deleteRecord();

    // The page, its details, its texts and the panel in the skin's colours.
    void setColours(const RecordTabColours &colours);

protected:
    RecordTab(QTabWidget *pages, QWidget *client, const RecordTabParts &parts, RecordTabActions actions,
              Services &services, CompactControl &compact, WindowHost &host, RecordPages &recordPages);
    ~RecordTab() override = default;

    // For the subclass to connect: its own list changed, or the list the panel also looks at.
    void recordsChanged(const RecordChange &change);
    void linkedRecordsChanged();

    struct DetailTexts
    {
        QString heading;
        QStringList values; // beside the captions, in their order
    };

    virtual int recordCount() const = 0;
    virtual QString recordName(int row) const = 0;
    // The kind may change a caption to go with its value.
    virtual DetailTexts detailTexts(int row, const QDate &today) = 0;
    virtual void makePanel(const QDate &today) = 0;
    virtual PanelView panelView() const = 0;
    virtual void walkPanel(bool forward) = 0;
    virtual QString deleteQuestion(int row) const = 0;
    virtual void removeRecord(int row) = 0;
    virtual void writeRecords() = 0;
    virtual QDialog *newDialog() const = 0;
    // The edit dialog filled from the row, ready to show.
    virtual QDialog *editDialog(int row) = 0;

    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;

private:
    void buildDetails(QWidget *details, const RecordTabParts &parts);
    void afterEditing();
    void clearDetails();
    bool holdsRow(int row) const;

    Services &m_services;
    CompactControl &m_compactControl;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    RecordTabActions m_actions;
    int m_ownPage;
    int m_linkedPage;
    int m_selected = -1;
    // Made on the first tick; before it no change of records makes the panel.
    bool m_panelShown = false;
    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_textCut = nullptr;
    QLabel *m_panel = nullptr;
    MessagePanel *m_panelLines = nullptr;
};

} // namespace denovka
