#include "gui/app/record_tab.h"

#include "gui/app/compact_control.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace denovka {

namespace {

constexpr int valueGap = 6;

} // namespace

RecordTab::RecordTab(QTabWidget *pages, QWidget *client, const RecordTabParts &parts, RecordTabActions actions,
                     Services &services, CompactControl &compact, WindowHost &host, RecordPages &recordPages)
    : QObject(client)
    , m_services(services)
    , m_compactControl(compact)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_actions(actions)
    , m_ownPage(parts.ownPage)
    , m_linkedPage(parts.linkedPage)
{
    m_tab = addRecordTabPage(pages, client, parts.page);
    m_list = m_tab.list;
    m_panel = m_tab.panel;
    m_list->setSource({[this] { return recordCount(); }, [this](int row) { return recordName(row); }});
    addRecordContextMenu(m_list, parts.contextMenu, actions.create, actions.edit, actions.remove);
    buildDetails(m_tab.details, parts);
    m_panelLines = new MessagePanel(m_panel, parts.panel);

    connect(m_list, &RecordList::currentRecordChanged, this, &RecordTab::showSelected);
    connect(m_list, &RecordList::leftForAnotherControl, this, &RecordTab::leaveList);
    connect(m_panelLines, &MessagePanel::previousClicked, this, &RecordTab::showPrevious);
    connect(m_panelLines, &MessagePanel::nextClicked, this, &RecordTab::showNext);
    connect(m_panelLines, &MessagePanel::linkClicked, this, &RecordTab::followLink);
    connect(actions.create, &QAction::triggered, this, &RecordTab::createRecord);
    connect(actions.edit, &QAction::triggered, this, &RecordTab::editRecord);
    connect(actions.remove, &QAction::triggered, this, &RecordTab::deleteRecord);
}

void RecordTab::buildDetails(QWidget *details, const RecordTabParts &parts)
{
    m_name = addDetailLabel(details, parts.nameObject, QString(), QPoint(10, 20), true);
    m_name->setFont(timesFont(12, true));
    for (int i = 0; i < parts.captions.size(); ++i) {
        const QPoint at(10, 56 + 26 * i);
        m_captions.append(addDetailLabel(details, parts.captionObjects.value(i), parts.captions[i], at, true));
        m_values.append(addDetailLabel(details, parts.valueObjects[i], QString(), at));
    }
    m_textCut = addDetailLabel(details, parts.textCutObject, QStringLiteral("..."), QPoint(236, 56));
    clearDetails();
}

QString RecordTab::panelCaption() const
{
    return m_panel->text();
}

bool RecordTab::holdsRow(int row) const
{
    return row >= 0 && row < recordCount();
}

void RecordTab::refreshList()
{
    m_list->showAll();
    showSelected();
}

void RecordTab::focusList()
{
    m_recordPages.showTab(m_ownPage);
    m_list->setFocus();
    m_list->clearSelection();
    showSelected();
}

void RecordTab::refreshPanel()
{
    m_panelShown = true;
    makePanel(m_services.clock.now().date());
    m_panelLines->render(panelView());
}

void RecordTab::recordsChanged(const RecordChange &change)
{
    // Fields changed in place leave the row the user chose as it is.
    m_list->showChange(change);
    if (change.kind != RecordChange::Kind::Edited) {
        showSelected();
    }
    linkedRecordsChanged();
}

void RecordTab::linkedRecordsChanged()
{
    if (m_panelShown) {
        refreshPanel();
    }
}

void RecordTab::showPrevious()
{
    walkPanel(false);
    m_panelLines->render(panelView());
}

void RecordTab::showNext()
{
    walkPanel(true);
    m_panelLines->render(panelView());
}

void RecordTab::followLink()
{
    m_recordPages.showTab(m_linkedPage);
    refreshPanel();
}

void RecordTab::clearDetails()
{
    m_name->hide();
    for (QLabel *value : std::as_const(m_values)) {
        value->hide();
    }
    m_textCut->hide();
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_captions[0], m_values[0], m_textCut}) {
        hinted->setToolTip(QString());
    }
    m_actions.edit->setEnabled(false);
    m_actions.remove->setEnabled(false);
}

void RecordTab::showSelected()
{
    const int selected = m_list->selectedRow();
    if (!holdsRow(selected)) {
        clearDetails();
        return;
    }
    m_selected = selected;
    const DetailTexts details = detailTexts(selected, m_services.clock.now().date());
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
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
        value->show();
    }
    m_actions.edit->setEnabled(true);
    m_actions.remove->setEnabled(true);
    cutAtMark(m_values[0], m_textCut, {m_captions[0], m_values[0], m_textCut});
}

void RecordTab::leaveList()
{
    m_list->clearSelection();
    clearDetails();
}

void RecordTab::createRecord()
{
    m_recordPages.showTab(m_ownPage);
    m_host.showCentred(newDialog(), true);
    m_compactControl.leaveCompactMode();
    afterEditing();
}

void RecordTab::afterEditing()
{
    // Written, and both panels made afresh, whether the dialog stored anything or the question was
    // answered No.
    writeRecords();
    m_recordPages.refreshRecordPanels();
}

void RecordTab::editRecord()
{
    if (!holdsRow(m_selected)) {
        return;
    }
    m_host.showCentred(editDialog(m_selected), true);
    afterEditing();
}

void RecordTab::deleteRecord()
{
    if (!holdsRow(m_selected)) {
        return;
    }
    if (m_services.prompter.ask(Prompt{deleteQuestion(m_selected), QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes) {
        const int row = m_selected;
        m_selected = -1;
        removeRecord(row);
        writeRecords();
    }
    m_recordPages.refreshRecordPanels();
}

void RecordTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
