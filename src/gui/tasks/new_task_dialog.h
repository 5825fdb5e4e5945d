#pragma once

#include "gui/app/record_dialog.h"
#include "gui/app/services.h"
#include "gui/tasks/task_form.h"

#include <memory>

namespace denovka {

class FileWriters;
class RecordPages;
class RecordStore;
class WindowHost;

// Creating a task. It is reused: name, text, type and lists keep their values between uses.
class Tvytvor final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvytvor)

public:
    Tvytvor(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, FileWriters &writers,
            Services &services);
    ~Tvytvor() override;

private:
    void buildControls() override;
    void prepareShowing() override;
    bool store() override;

    FileWriters &m_writers;
    std::unique_ptr<TaskForm> m_form;
};

} // namespace denovka
