#pragma once

#include "gui/app/record_dialog.h"
#include "gui/app/services.h"
#include "gui/plans/plan_controls.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Creating a plan. It is reused: name and text keep their values between uses; both days start on
// today at every showing.
class Tnovy_plan final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnovy_plan)

public:
    Tnovy_plan(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tnovy_plan() override;

private:
    void buildControls() override;
    void prepareShowing() override;
    bool store() override;

    std::unique_ptr<PlanControls> m_controls;
};

} // namespace denovka
