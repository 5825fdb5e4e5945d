#pragma once

#include "core/records/record_change.h"
#include "gui/widgets/record_tab_page.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QDate;
class QLabel;
class QTabWidget;

namespace denovka {

class RecordList;
class RecordPages;
struct Services;

// What makes one tab's list and details differ from another's in their widgets.
struct RecordListTabParts
{
    RecordTabContent page;
    RecordContextMenu contextMenu;
    QString nameObject; // the detail label of the record's name
    QStringList captions; // the detail captions, each with a value beside it; the first is the text's
    QStringList captionObjects;
    QStringList valueObjects;
    QString textCutObject; // the "..." after a text cut short
    int ownPage = 0; // RecordPages::Page of this tab
};

// The actions of the main menu that act on this tab's records.
struct RecordTabActions
{
    QAction *create = nullptr;
    QAction *edit = nullptr;
    QAction *remove = nullptr;
};

// What every tab of records shares: the list with its context menu, the details of the selected
// record with its text cut at a mark, and the focus: brought to the list with nothing selected,
// and the selection and details gone when the focus leaves the list for another control.
class RecordListTab : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordListTab)

public:
    // The page's widgets, made at its first showing (or at once by this).
    void buildPage();
    bool pageBuilt() const { return m_list != nullptr; }

    // The row that edit and delete act on; -1 before any was selected and after a delete.
    int selectedRow() const { return m_selected; }

    // The list shows the store's records again, the details follow the selection.
    void refreshList();
    // The tab to the front with the focus on its list, nothing selected, the details empty.
    void focusList();
    void showSelected();
    // Nothing selected, the details empty, edit and delete disabled.
    void leaveList();

protected:
    RecordListTab(QTabWidget *pages, QWidget *client, const RecordListTabParts &parts, RecordTabActions actions,
                  Services &services, RecordPages &recordPages);
    ~RecordListTab() override = default;

    struct DetailTexts
    {
        QString heading;
        QStringList values; // beside the captions, in their order
    };

    // For the final class to call: the page made as it first comes to the front.
    void buildAtFirstShowing();
    // For the subclass to connect to its list's signal in the store.
    void listChanged(const RecordChange &change);
    bool holdsRow(int row) const;
    void forgetSelection() { m_selected = -1; }

    virtual int recordCount() const = 0;
    virtual QString recordName(int row) const = 0;
    // The kind may change a caption to go with its value.
    virtual DetailTexts detailTexts(int row, const QDate &today) = 0;
    // Whether edit and delete are offered while a record is selected.
    virtual bool editable() const { return true; }
    // What the kind of record adds to the page as it is made.
    virtual void buildOwnParts() { }

    Services &m_services;
    RecordPages &m_recordPages;
    RecordTabActions m_actions;
    GradientPanel *m_page;
    RecordTabPage m_tab;
    RecordList *m_list = nullptr; // null until the page is made
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QLabel *m_textCut = nullptr;
    int m_ownPage;

private:
    void buildDetails(QWidget *details, const RecordListTabParts &parts);
    void clearDetails();
    void disableEditing();

    QTabWidget *m_pages;
    QWidget *m_client;
    RecordListTabParts m_parts;
    int m_selected = -1;
    QLabel *m_name = nullptr;
};

} // namespace denovka
