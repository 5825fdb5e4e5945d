/*
 * Drives a tab that lists records beside the details of the selected one. The page is built late,
 * at its first showing or when the list is to be focused, so the entry points that touch its
 * widgets first check or build it. Selection changes, list refreshes and inserted or removed
 * records all end in showSelected, which fills the labels and switches the edit and remove
 * actions.
 */
#include "gui/app/record_list_tab.h"

#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QLabel>

namespace denovka {

namespace {

constexpr int valueGap = 6;

} // namespace

RecordListTab::RecordListTab(QTabWidget *pages, QWidget *client, const RecordListTabParts &parts,
                             RecordTabActions actions, Services &services, RecordPages &recordPages)
    : QObject(client)
    , m_services(services)
    , m_recordPages(recordPages)
    , m_actions(actions)
    , m_page(addRecordTabPage(pages, parts.page))
    , m_ownPage(parts.ownPage)
    , m_pages(pages)
    , m_client(client)
    , m_parts(parts)
{
    // The actions exist before the page does, so they start disabled, with no row to act on.
    disableEditing();
}

void RecordListTab::buildAtFirstShowing()
{
    denovka::buildAtFirstShowing(m_pages, m_page, this, [this] { buildPage(); });
}

void RecordListTab::buildPage()
{
    if (pageBuilt()) {
        return;
    }
    // Read before any widget is added, as new widgets change the end of the focus chain.
    QWidget *const chainEnd = m_page->window()->previousInFocusChain();
    m_tab = fillRecordTabPage(m_pages, m_page, m_client, m_parts.page);
    m_list = m_tab.list;
    m_list->setSource({[this] { return recordCount(); }, [this](int row) { return recordName(row); }});
    addRecordContextMenu(m_list, m_parts.contextMenu, m_actions.create, m_actions.edit, m_actions.remove);
    buildDetails(m_tab.details, m_parts);
    buildOwnParts();
    placeLateWidgets(m_page, chainEnd);

    connect(m_list, &RecordList::currentRecordChanged, this, &RecordListTab::showSelected);
    connect(m_list, &RecordList::leftForAnotherControl, this, &RecordListTab::leaveList);
    m_list->showAll();
}

void RecordListTab::buildDetails(QWidget *details, const RecordListTabParts &parts)
{
    m_name = addDetailLabel(details, parts.nameObject, QString(), QPoint(10, 20), true);
    m_name->setFont(timesFont(12, true));
    for (int i = 0; i < parts.captions.size(); ++i) {
        // Rows stand 26 pixels apart: the third caption, i = 2, is at y = 108.
        const QPoint at(10, 56 + 26 * i);
        m_captions.append(addDetailLabel(details, parts.captionObjects.value(i), parts.captions[i], at, true));
        m_values.append(addDetailLabel(details, parts.valueObjects[i], QString(), at));
    }
    m_textCut = addDetailLabel(details, parts.textCutObject, QStringLiteral("..."), QPoint(236, 56));
    clearDetails();
}

// With three records, rows 0 to 2 pass, while -1 and 3 do not.
bool RecordListTab::holdsRow(int row) const
{
    return row >= 0 && row < recordCount();
}

void RecordListTab::refreshList()
{
    // Nothing is lost by returning here: buildPage ends with showAll, which reads the records as
    // they are then.
    if (!pageBuilt()) {
        return;
    }
    m_list->showAll();
    showSelected();
}

void RecordListTab::focusList()
{
    m_recordPages.showTab(m_ownPage);
    // Makes sure m_list exists before it is used; on a page already built this returns at once.
    buildPage();
    m_list->setFocus();
    m_list->clearSelection();
    showSelected();
}

void RecordListTab::listChanged(const RecordChange &change)
{
    if (!pageBuilt()) {
        return;
    }
    // Fields changed in place leave the row the user chose as it is.
    m_list->showChange(change);
    if (change.kind != RecordChange::Kind::Edited) {
        showSelected();
    }
}

void RecordListTab::clearDetails()
{
    m_name->hide();
    for (QLabel *value : std::as_const(m_values)) {
        value->hide();
    }
    m_textCut->hide();
    // Index 0 is read unchecked, so a tab needs at least one caption and value.
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_captions[0], m_values[0], m_textCut}) {
        hinted->setToolTip(QString());
    }
    disableEditing();
}

void RecordListTab::disableEditing()
{
    m_actions.edit->setEnabled(false);
    m_actions.remove->setEnabled(false);
}

void RecordListTab::showSelected()
{
    if (!pageBuilt()) {
        return;
    }
    const int selected = m_list->selectedRow();
    if (!holdsRow(selected)) {
        clearDetails();
        return;
    }
    // Set only for a valid row and not reset when the selection is cleared, so it can outlast the
    // selection.
    m_selected = selected;
    const DetailTexts details = detailTexts(selected, m_services.clock.now().date());
    // There must be no more texts than value labels, since the loop indexes m_values by them.
    const QStringList &texts = details.values;
    m_name->setText(details.heading);
    m_name->adjustSize();
    m_name->show();
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *value = m_values[i];
        value->setText(texts[i]);
        value->adjustSize();
        // The caption's own width, as it may not have been shown yet.
        const QLabel *caption = m_captions[i];
        // A caption at x = 10 that is 40 wide puts its value at 10 + 40 + 6 = 56.
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
        value->show();
    }
    m_actions.edit->setEnabled(editable());
    m_actions.remove->setEnabled(editable());
    // Done last, as the fit depends on the first value's text and position: starting at 56, it has
    // 180 pixels before the mark at 236.
    cutAtMark(m_values[0], m_textCut, {m_captions[0], m_values[0], m_textCut});
}

void RecordListTab::leaveList()
{
    m_list->clearSelection();
    clearDetails();
}

} // namespace denovka
