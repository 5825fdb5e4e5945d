#pragma once

namespace denovka {

// The main window's four tabs of records, for the parts that bring one to the front.
class RecordPages
{
public:
    enum Page { AnniversaryPage = 0, TaskPage = 1, PlanPage = 2, NotePage = 3 };

    virtual void showTab(int index) = 0;
    // The tab to the front, the focus on its list, nothing selected, the details empty.
    virtual void focusTaskList() = 0;
    virtual void focusAnniversaryList() = 0;
    virtual void focusPlanList() = 0;
    // The countdown and progress panels made afresh for today where no record changed (a change of
    // records refreshes them by itself): the notes tab asks for it after its delete question.
    virtual void refreshRecordPanels() = 0;

protected:
    ~RecordPages() = default;
};

} // namespace denovka
