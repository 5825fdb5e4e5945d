#pragma once

#include "gui/app/services.h"
#include "gui/tasks/task_form.h"
#include "gui/widgets/lazy_dialog.h"

#include <memory>

namespace denovka {

class FileWriters;
class RecordPages;
class RecordStore;
class WindowHost;

// Creating a task. It is reused: name, text, type and lists keep their values between uses.
class Tvytvor final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvytvor)

public:
    Tvytvor(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, FileWriters &writers,
            Services &services);
    ~Tvytvor() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    // The controls, made at the first showing or filling.
    TaskForm &form();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    FileWriters &m_writers;
    Services &m_services;
    std::unique_ptr<TaskForm> m_form;
};

} // namespace denovka
