#pragma once

#include "core/records/records.h"
#include "gui/app/services.h"
#include "gui/tasks/task_form.h"

#include <QDialog>

namespace denovka {

class TForm1;

// Editing one task of the main list; it writes back to the row it was given.
class Tuprav final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tuprav)

public:
    Tuprav(TForm1 &mainWindow, Services &services);

    void setRadek(int row);
    // Pre-fills every control from the task's five fields.
    void fill(const Upominka &task);

private:
    void Button1Click(); // Zavřít
    void Button2Click(); // OK

    TForm1 &m_mainWindow;
    Services &m_services;
    TaskForm m_form;
    int m_row = -1;
};

} // namespace denovka
