#pragma once

class QDialog;
class QString;

namespace denovka {

struct OtherWindowColours;

// What only the main window can do, for the parts it composes and the windows around it.
class MainWindowCommands
{
public:
    enum Page { AnniversaryPage = 0, TaskPage = 1, PlanPage = 2, NotePage = 3 };

    virtual void showTab(int index) = 0;
    // Modal dialogs run their own loop here; other windows are shown and raised.
    virtual void showCentred(QDialog *window, bool modal) = 0;
    // Restored, raised and activated, wherever it was.
    virtual void bringToFront() = 0;
    // A desktop notification of a task's alert, for a window that may be covered; nothing by
    // default, where no desktop is there to show it.
    virtual void notifyAlert([[maybe_unused]] const QString &name, [[maybe_unused]] const QString &text) { }
    virtual bool isCompact() const = 0;
    virtual void Skrtkolnek1Click() = 0;
    // The date panel shows a text of the moment until the timer rebuilds it.
    virtual void showDatePanelText(const QString &text, const QString &hint) = 0;
    // The colours of a secondary window whose switch is this settings line, read at its showing.
    virtual OtherWindowColours otherWindowColours(int switchLine) const = 0;

    // Whether a writer of tasks, anniversaries or plans brings its kind's tab to the front, as after
    // the user's own edits; nothing switches while the no-save flag keeps the files as they are.
    enum class TabAfterWrite { Keep, Show };

    // The writers, each reporting its failure.
    virtual void ulozit_up(TabAfterWrite tab) = 0;
    virtual void ulozit_vyr(TabAfterWrite tab) = 0;
    virtual void ulozit_plan(TabAfterWrite tab) = 0;
    virtual void ulozit_pozn() = 0;
    virtual void ini_nacti() = 0;
    virtual void ini_uloz() = 0;
    virtual void zapsat_cas() = 0;

    // The tab to the front, the focus on its list, nothing selected, the details empty.
    virtual void focusTaskList() = 0;
    virtual void focusAnniversaryList() = 0;
    virtual void focusPlanList() = 0;
    // The countdown and progress panels made afresh for today where no record changed (a change of
    // records refreshes them by itself): the notes tab asks for it after its delete question.
    virtual void refreshRecordPanels() = 0;

    // A damaged or unreadable record file: the program ends without the writes of closing.
    virtual void endWithoutSaving() = 0;
    // The start-up already knows that the program ends (a damaged file): nothing more is asked.
    virtual bool ending() const = 0;

protected:
    ~MainWindowCommands() = default;
};

} // namespace denovka
