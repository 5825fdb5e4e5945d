#pragma once

#include "core/records/records.h"
#include "gui/anniversaries/anniversary_controls.h"
#include "gui/app/record_dialog.h"
#include "gui/app/services.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Editing one anniversary of the main list; it writes back to the row it was given.
class Tvyr_uprav final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvyr_uprav)

public:
    Tvyr_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tvyr_uprav() override;

    void setRadek(int row);
    // Fills every control from the anniversary's fields: its day as this year's (today for a text
    // that is no date), the days-ahead position (the first for a count outside the list), the use.
    void fill(const RVyroci &anniversary);

private:
    void buildControls() override;
    bool store() override;

    std::unique_ptr<AnniversaryControls> m_controls;
    int m_row = -1;
};

} // namespace denovka
