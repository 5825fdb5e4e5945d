/*
 * Drives a tab of records around a panel model that the subclass supplies through virtual
 * functions. Refreshing makes that model for the clock's date and renders its view, while the
 * arrows step the existing model and render again. Menu actions open the subclass's dialogs or ask
 * before a removal, then write the records and have the panels refreshed. Colours and the first
 * panel request may come before the page exists, so both are kept until it is built.
 */
#include "gui/app/record_tab.h"

#include "gui/app/compact_control.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace denovka {

RecordTab::RecordTab(QTabWidget *pages, QWidget *client, const RecordTabParts &parts, RecordTabActions actions,
                     Services &services, CompactControl &compact, WindowHost &host, RecordPages &recordPages)
    : RecordListTab(pages, client, parts.list, actions, services, recordPages)
    , m_compactControl(compact)
    , m_host(host)
    , m_linkedPage(parts.linkedPage)
    , m_panelParts(parts.panel)
{
    connect(actions.create, &QAction::triggered, this, &RecordTab::createRecord);
    connect(actions.edit, &QAction::triggered, this, &RecordTab::editRecord);
    connect(actions.remove, &QAction::triggered, this, &RecordTab::deleteRecord);
}

void RecordTab::buildOwnParts()
{
    m_panel = m_tab.panel;
    m_panelLines = new MessagePanel(m_panel, m_panelParts);

    connect(m_panelLines, &MessagePanel::previousClicked, this, &RecordTab::showPrevious);
    connect(m_panelLines, &MessagePanel::nextClicked, this, &RecordTab::showNext);
    connect(m_panelLines, &MessagePanel::linkClicked, this, &RecordTab::followLink);
    if (m_colours) {
        colourRecordTabPage(m_tab, *m_colours);
    }
    // Carries out a refresh that came before the page existed and could only leave its flag.
    if (m_panelShown) {
        refreshPanel();
    }
}

QString RecordTab::panelCaption()
{
    // Until the page is built m_panel is null, so it must be made before the caption is read.
    buildPage();
    return m_panel->text();
}

void RecordTab::refreshPanel()
{
    // Set before the early return, so that buildOwnParts() knows a panel is due.
    m_panelShown = true;
    // A page not made yet has no panel to show; it is made for its day as it is shown.
    if (!pageBuilt()) {
        return;
    }
    makePanel(m_services.clock.now().date());
    m_panelLines->render(panelView());
}

void RecordTab::recordsChanged(const RecordChange &change)
{
    listChanged(change);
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
    // The model is stepped, not made again, which would lose the place reached.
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
    // With nothing selected the row is -1, and editDialog() must not get a row outside the list.
    if (!holdsRow(selectedRow())) {
        return;
    }
    m_host.showCentred(editDialog(selectedRow()), true);
    afterEditing();
}

void RecordTab::deleteRecord()
{
    if (!holdsRow(selectedRow())) {
        return;
    }
    if (m_services.prompter.ask(Prompt{deleteQuestion(selectedRow()), QStringLiteral("Denovka"),
                                       QMessageBox::Information, QMessageBox::Yes | QMessageBox::No}) ==
        QMessageBox::Yes) {
        // Copied first, because forgetSelection() turns selectedRow() into -1.
        const int row = selectedRow();
        forgetSelection();
        removeRecord(row);
        writeRecords();
    }
    // Runs after a No as well, when nothing was removed or written.
    m_recordPages.refreshRecordPanels();
}

void RecordTab::setColours(const RecordTabColours &colours)
{
    m_colours = colours;
    if (pageBuilt()) {
        colourRecordTabPage(m_tab, colours);
    }
}

} // namespace denovka
