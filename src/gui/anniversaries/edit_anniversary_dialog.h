#pragma once

#include "core/records/records.h"
#include "gui/anniversaries/anniversary_controls.h"
#include "gui/app/services.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Editing one anniversary of the main list; it writes back to the row it was given.
class Tvyr_uprav final : public LazyDialog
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing or filling.
    AnniversaryControls &controls();
    void Button1Click(); // Zavřít
    void Button2Click(); // OK

    RecordStore &m_records;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    Services &m_services;
    std::unique_ptr<AnniversaryControls> m_controls;
    int m_row = -1;
};

} // namespace denovka
