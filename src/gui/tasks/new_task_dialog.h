#pragma once

#include "gui/app/services.h"
#include "gui/tasks/task_form.h"

#include <QDialog>

#include <memory>

namespace denovka {

class MainWindowCommands;
class RecordStore;

// Creating a task. It is reused: name, text, type and lists keep their values between uses.
class Tvytvor final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvytvor)

public:
    Tvytvor(QWidget *parent, RecordStore &records, MainWindowCommands &commands, Services &services);
    ~Tvytvor() override;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The controls, made when the dialog first shows: many runs never open it.
    TaskForm &form();
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    RecordStore &m_records;
    MainWindowCommands &m_commands;
    Services &m_services;
    std::unique_ptr<TaskForm> m_form;
};

} // namespace denovka
