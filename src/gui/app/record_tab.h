#pragma once

#include "core/anniversaries/panel_walk.h"
#include "gui/app/record_list_tab.h"
#include "gui/widgets/message_panel.h"

#include <optional>

class QDialog;

namespace denovka {

class CompactControl;
class WindowHost;

// What makes one record tab differ from another in its widgets.
struct RecordTabParts
{
    RecordListTabParts list;
    MessagePanelParts panel;
    int linkedPage = 0; // RecordPages::Page of the tab the panel links to
};

// A tab of named records with dates: the list, the details of the selected record, the panel of the
// records current today with its arrows and the link to the other tab's panel, the menu's and the
// context menu's new, edit and delete commands. The kind of record adds only what differs.
class RecordTab : public RecordListTab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordTab)

public:
    // The panel's caption: empty exactly while it shows a record or the link. Makes the page.
    QString panelCaption();
    // The panel made afresh for today, on its first entry.
    void refreshPanel();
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

    virtual void makePanel(const QDate &today) = 0;
    virtual PanelView panelView() const = 0;
    virtual void walkPanel(bool forward) = 0;
    virtual QString deleteQuestion(int row) const = 0;
    virtual void removeRecord(int row) = 0;
    virtual void writeRecords() = 0;
    virtual QDialog *newDialog() const = 0;
    // The edit dialog filled from the row, ready to show.
    virtual QDialog *editDialog(int row) = 0;

    void buildOwnParts() override;

private:
    void afterEditing();

    CompactControl &m_compactControl;
    WindowHost &m_host;
    int m_linkedPage;
    MessagePanelParts m_panelParts;
    std::optional<RecordTabColours> m_colours; // the skin's, kept for a page not made yet
    // Made on the first tick; before it no change of records makes the panel.
    bool m_panelShown = false;
    QLabel *m_panel = nullptr;
    MessagePanel *m_panelLines = nullptr;
};

} // namespace denovka
