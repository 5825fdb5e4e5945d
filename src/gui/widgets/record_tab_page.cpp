/*
 * Builds a tab of records in two stages, an empty page put into the tab widget and its contents
 * later, then colours it and gives its list a context menu. The page has to be in the tab widget
 * before it is filled, because filling looks up its index and caption there. buildAtFirstShowing
 * can hold the second stage back until the page is shown, and placeLateWidgets mends the focus
 * order and visibility of widgets made that late. The record list is a child of the client, not of
 * the page, so a connection to the tab widget shows and hides it.
 */
#include "gui/widgets/record_tab_page.h"

#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/palette_colour.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/windows_font.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace denovka {

namespace {

constexpr QPoint recordListPosition(224, 80);
constexpr int recordListWidth = 143;

} // namespace

GradientPanel *addRecordTabPage(QTabWidget *pages, const RecordTabContent &content)
{
    auto *page = new GradientPanel(pages);
    // The count is read before the page is added, so with two tabs present the new page is named
    // TabSheet3.
    page->setObjectName(QStringLiteral("TabSheet%1").arg(pages->count() + 1));
    pages->addTab(page, content.caption);
    return page;
}

namespace {

// Runs its call once, as its page gets its show event: the page is visible by then, and the tab
// widget looks for the control to take the focus only after it.
class FirstShowing final : public QObject
{
public:
    // Owned by the context, not by the page: if the context is destroyed before the page is shown,
    // the filter goes with it and the call is never made.
    FirstShowing(QWidget *page, QObject *context, std::function<void()> build)
        : QObject(context)
        , m_build(std::move(build))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Taken off before the call, so that another show event raised during the building
            // cannot run it again. The deletion is deferred because the object is still inside its
            // own function.
            watched->removeEventFilter(this);
            deleteLater();
            m_build();
        }
        // The event is passed on, so the page still handles its own showing.
        return false;
    }

private:
    std::function<void()> m_build;
};

} // namespace

void buildAtFirstShowing(QTabWidget *pages, GradientPanel *page, QObject *context, const std::function<void()> &build)
{
    // A tab widget makes its first page the current one by itself, so that page is built here,
    // before the function returns.
    if (pages->currentWidget() == page) {
        build();
        return;
    }
    new FirstShowing(page, context, build);
}

void placeLateWidgets(QWidget *page, QWidget *chainEnd)
{
    QWidget *const window = page->window();
    QWidget *previous = page;
    // Collected first: moving a widget in the focus order changes what follows it.
    QList<QWidget *> late;
    // The focus chain is a ring through the window. With window, a, chainEnd, b, c in it, the walk
    // collects b and c and ends on reaching the window again.
    for (QWidget *widget = chainEnd->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        late.append(widget);
    }
    for (QWidget *widget : std::as_const(late)) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
        // A page made while shown would leave its new children hidden; the list keeps its own visibility.
        if (widget->parentWidget() == page && page->isVisible() &&
            !widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            // Only the page's direct children need this; anything deeper appears with its parent.
            // A widget that was already shown or hidden by a call carries the tested attribute and
            // is left alone.
            widget->show();
        }
    }
}

RecordTabPage fillRecordTabPage(QTabWidget *pages, GradientPanel *page, QWidget *client,
                                const RecordTabContent &content)
{
    RecordTabPage tab;
    // The page must already be in the tab widget. The index is also kept for the list's visibility
    // below, so it holds only while the order of the tabs stays the same.
    const int index = pages->indexOf(page);
    tab.page = page;

    tab.listCaption = new QLabel(content.listCaption, tab.page);
    tab.listCaption->setGeometry(QRect(12, 12, 143, 18));
    tab.listCaption->setFont(timesFont(10, true));

    tab.details = new GradientGroupBox(content.detailTitle, tab.page);
    tab.details->setObjectName(content.detailName);
    tab.details->setGeometry(QRect(165, 6, 256, content.detailHeight));
    tab.details->setFont(timesFont(9, true));

    // Without a panel name tab.panel stays null, which colourRecordTabPage tests before it touches
    // the panel.
    if (!content.panelName.isEmpty()) {
        tab.panel = new QLabel(content.panelCaption, tab.page);
        tab.panel->setObjectName(content.panelName);
        tab.panel->setGeometry(QRect(4, 192, 420, 58));
        tab.panel->setAlignment(Qt::AlignCenter);
        tab.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // A label does not fill its background by itself, so the Window colour set by
        // colourRecordTabPage would not show without this.
        tab.panel->setAutoFillBackground(true);
        tab.panel->setFont(timesFont(10, true));
    }

    RecordList *list = new RecordList(client);
    list->setObjectName(content.listName);
    list->setGeometry(QRect(recordListPosition, QSize(recordListWidth, content.listHeight)));
    list->setToolTip(content.listHint);
    list->setAccessibleName(pages->tabText(index));
    list->setMouseTracking(true);
    list->setCursor(Qt::PointingHandCursor);
    // The connection below reports only later changes of tab, so the state at this moment is set
    // by hand.
    list->setVisible(pages->currentIndex() == index);
    // Under the menu bar, which is drawn over the panels it meets, however late the list is made.
    if (auto *bar = client->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Stacking works only between widgets of one parent, hence the search among the client's
        // direct children.
        list->stackUnder(bar);
    }
    QObject::connect(pages, &QTabWidget::currentChanged, list,
                     [list, index](int current) { list->setVisible(current == index); });
    tab.list = list;
    return tab;
}

void colourRecordTabPage(const RecordTabPage &tab, const RecordTabColours &colours)
{
    tab.page->setColours(colours.pageMain, colours.pageSecondary);
    tab.details->setColours(colours.pageMain, colours.pageSecondary);
    // The texts of the page take its colour, unless they have one of their own.
    setRoleColour(tab.page, QPalette::WindowText, colours.text);
    if (!tab.panel) {
        return;
    }
    setRoleColour(tab.panel, QPalette::Window, colours.panel);
    // Buttons draw with the Button and ButtonText roles and the other widgets with WindowText, so
    // the same panel text colour goes into a different role by kind.
    for (QWidget *shown : tab.panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton *>(shown)) {
            setRoleColour(shown, QPalette::Button, colours.panel);
            setRoleColour(shown, QPalette::ButtonText, colours.panelText);
        } else {
            setRoleColour(shown, QPalette::WindowText, colours.panelText);
        }
    }
}

void addRecordContextMenu(RecordList *list, const RecordContextMenu &context, QAction *create, QAction *edit,
                          QAction *remove)
{
    auto *menu = new QMenu(list);
    menu->setObjectName(QString::fromLatin1(context.name));
    // The order new, edit, delete ties together the entries given by the caller, these commands
    // and the indexes 1 and 2 used when the menu opens.
    const std::array<QAction *, 3> commands{create, edit, remove};
    std::array<QAction *, 3> entries{};
    for (int i = 0; i < 3; ++i) {
        entries[i] = menu->addAction(QString::fromUtf8(context.entries[i].second));
        entries[i]->setObjectName(QString::fromLatin1(context.entries[i].first));
        QAction *command = commands[i];
        // A disabled main-menu command does nothing, whoever asks for it.
        QObject::connect(entries[i], &QAction::triggered, command, [command] {
            if (command->isEnabled()) {
                command->trigger();
            }
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, list, [list, entries] {
        // Checked at each opening, so the selection need not be followed in between; a negative
        // row means that nothing is selected.
        const bool selected = list->selectedRow() >= 0;
        entries[1]->setEnabled(selected);
        entries[2]->setEnabled(selected);
    });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport's coordinates, so the viewport has to map
    // it to the screen.
    QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                     [menu, list](const QPoint &at) { menu->popup(list->viewport()->mapToGlobal(at)); });
}

} // namespace denovka
