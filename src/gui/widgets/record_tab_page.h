#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class QAction;
class QObject;
class QLabel;
class QTabWidget;
class QWidget;

namespace denovka {

class GradientGroupBox;
class GradientPanel;
class RecordList;

// What a tab of records is made of: its page with the list caption, the detail box and, on the
// tabs that have one, the panel under them, and the list of names. The list lies over the tab
// area in the client, shown while its page is the current one.
struct RecordTabPage
{
    GradientPanel *page = nullptr;
    QLabel *listCaption = nullptr;
    GradientGroupBox *details = nullptr;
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

// The page alone, added to the tab bar: what stands on it is made at its first showing.
GradientPanel *addRecordTabPage(QTabWidget *pages, const RecordTabContent &content);
// What stands on the page and the list over it.
RecordTabPage fillRecordTabPage(QTabWidget *pages, GradientPanel *page, QWidget *client,
                                const RecordTabContent &content);
// Calls `build` as the page first comes to the front, at once if it is in front already.
void buildAtFirstShowing(QTabWidget *pages, GradientPanel *page, QObject *context, const std::function<void()> &build);
// The widgets made after `chainEnd` (the window's last one in the focus order before they were
// made) shown with their page if it is shown, and moved to follow the page in the focus order.
void placeLateWidgets(QWidget *page, QWidget *chainEnd);

// The colours of a record tab, as the skin gives them. An invalid text colour leaves the texts as
// they are.
struct RecordTabColours
{
    QColor pageMain; // the page and its detail box, at their top
    QColor pageSecondary; // ... running into this at their bottom
    QColor panel; // the panel under the details and the buttons on it
    QColor text; // every text of the page: captions, titles, details, the panel's own caption
    QColor panelText; // the texts shown on the panel over its caption, and its buttons' captions
};

// Colours the page, its detail box, every text on it and the panel with what stands on it. Only
// what changed is repainted.
void colourRecordTabPage(const RecordTabPage &tab, const RecordTabColours &colours);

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
