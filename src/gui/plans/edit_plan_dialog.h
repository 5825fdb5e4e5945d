#pragma once

#include "core/records/records.h"
#include "gui/app/record_dialog.h"
#include "gui/app/services.h"
#include "gui/plans/plan_controls.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Editing one plan of the main list; it writes back to the row it was given.
class Tplan_uprav final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tplan_uprav)

public:
    Tplan_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tplan_uprav() override;

    void setRadek(int row);
    // Fills every control from the plan's fields; a day whose text is no date starts on today.
    void fill(const RPlan &plan);

private:
    void buildControls() override;
    bool store() override;

    std::unique_ptr<PlanControls> m_controls;
    int m_row = -1;
};

} // namespace denovka
