#pragma once

#include "gui/app/services.h"
#include "gui/plans/plan_controls.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Creating a plan. It is reused: name and text keep their values between uses; both days start on
// today at every showing.
class Tnovy_plan final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnovy_plan)

public:
    Tnovy_plan(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tnovy_plan() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing.
    PlanControls &controls();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    Services &m_services;
    std::unique_ptr<PlanControls> m_controls;
};

} // namespace denovka
