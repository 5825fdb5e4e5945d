#pragma once

#include "core/records/records.h"
#include "gui/app/record_dialog.h"
#include "gui/app/services.h"
#include "gui/tasks/task_form.h"

#include <QDate>

#include <memory>

namespace denovka {

class RecordPages;
class RecordStore;
class WindowHost;

// Editing one task of the main list; it writes back to the row it was given.
class Tuprav final : public RecordDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tuprav)

public:
    Tuprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services);
    ~Tuprav() override;

    void setRadek(int row);
    // Pre-fills every control from the task's five fields.
    void fill(const Upominka &task);

private:
    void buildControls() override;
    bool store() override;

    std::unique_ptr<TaskForm> m_form;
    QDate m_createdOn; // the date the controls start with, as when made with the window
    int m_row = -1;
};

} // namespace denovka
