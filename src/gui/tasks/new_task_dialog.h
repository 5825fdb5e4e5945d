#pragma once

#include "gui/app/services.h"
#include "gui/tasks/task_form.h"

#include <QDialog>

namespace denovka {

class TForm1;

// Creating a task. It is reused: name, text, type and lists keep their values between uses.
class Tvytvor final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvytvor)

public:
    Tvytvor(TForm1 &mainWindow, Services &services);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click(); // OK
    void Button2Click(); // Zavřít

    TForm1 &m_mainWindow;
    Services &m_services;
    TaskForm m_form;
};

} // namespace denovka
