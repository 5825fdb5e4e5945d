#pragma once

#include "gui/anniversaries/anniversary_controls.h"
#include "gui/app/services.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Creating an anniversary. It is reused: name, text, days ahead and type of use keep their values
// between uses; the day starts on today at every showing.
class Tnove_vyr final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnove_vyr)

public:
    Tnove_vyr(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tnove_vyr() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing.
    AnniversaryControls &controls();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    Services &m_services;
    std::unique_ptr<AnniversaryControls> m_controls;
};

} // namespace denovka
