#pragma once

#include "gui/anniversaries/anniversary_controls.h"
#include "gui/app/record_dialog.h"
#include "gui/app/services.h"

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Creating an anniversary. It is reused: name, text, days ahead and type of use keep their values
// between uses; the day starts on today at every showing.
class Tnove_vyr final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnove_vyr)

public:
    Tnove_vyr(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tnove_vyr() override;

private:
    void buildControls() override;
    void prepareShowing() override;
    bool store() override;

    std::unique_ptr<AnniversaryControls> m_controls;
};

} // namespace denovka
