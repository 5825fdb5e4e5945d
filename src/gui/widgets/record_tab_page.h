#pragma once

#include <QString>

#include <array>
#include <utility>

class QAction;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace denovka {

class RecordList;

// What a tab of records is made of: its page with the list caption, the detail box and, on the
// tabs that have one, the panel under them, and the list of names. The list lies over the tab
// area in the client, shown while its page is the current one.
struct RecordTabPage
{
    QWidget *page = nullptr;
    QLabel *listCaption = nullptr;
    QGroupBox *details = nullptr;
    QLabel *panel = nullptr;
    RecordList *list = nullptr;
};

struct RecordTabContent
{
    QString caption;
    QString listCaption;
    QString detailTitle;
    QString detailName;
    int detailHeight = 180;
    QString panelName; // empty: the tab has no panel
    QString panelCaption;
    QString listName;
    QString listHint;
    int listHeight = 150;
};

RecordTabPage addRecordTabPage(QTabWidget *pages, QWidget *client, const RecordTabContent &content);

// The list's context menu: new, edit and delete, which run the three main-menu commands when those
// are enabled; edit and delete are offered only with a record selected.
struct RecordContextMenu
{
    const char *name;
    std::array<std::pair<const char *, const char *>, 3> entries; // own name, caption
};
void addRecordContextMenu(RecordList *list, const RecordContextMenu &menu, QAction *create, QAction *edit,
                          QAction *remove);

} // namespace denovka
