#include "gui/tasks/edit_task_dialog.h"

#include "gui/app/main_window.h"

#include <QPushButton>

namespace denovka {

namespace {

TaskFormTexts editTaskTexts()
{
    return TaskFormTexts{
        .heading = QStringLiteral("Upravit záznam úkolníčku"),
        .nameCaption = QStringLiteral("Poznámka:"),
        .nameObject = QStringLiteral("Edit2"),
        .nameLength = 25,
        .textCaption = QStringLiteral("Text poznámky:"),
        .textObject = QStringLiteral("Edit1"),
        .timeCaption = QStringLiteral("Čas"),
        .timeObject = QStringLiteral("time_uprav"),
        .dateObject = QStringLiteral("date_uprav"),
        .retroCaption = QStringLiteral("Zpětná kontrola:"),
        .okObject = QStringLiteral("Button2"),
        .closeObject = QStringLiteral("Button1"),
    };
}

} // namespace

Tuprav::Tuprav(TForm1 &mainWindow, Services &services)
    : QDialog(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_services(services)
    , m_form(*this, services, editTaskTexts())
{
    setObjectName(QStringLiteral("Tuprav"));
    setWindowTitle(QStringLiteral("Úkolníček: Upravit záznam"));
    m_form.setDate(services.clock.now().date());
    connect(m_form.okButton(), &QPushButton::clicked, this, &Tuprav::Button2Click);
    connect(m_form.closeButton(), &QPushButton::clicked, this, &Tuprav::Button1Click);
}

void Tuprav::setRadek(int row)
{
    m_row = row;
}

void Tuprav::fill(const Upominka &task)
{
    m_form.setName(task.name);
    m_form.setText(task.text);
    // A damaged `when` leaves the type and its controls as they were.
    if (const std::optional<WhenChoice> when =
            decodeWhen(task.when, m_services.formats, m_services.clock.now().date())) {
        m_form.showChoice(*when);
    }
    if (const std::optional<QTime> time = parseTime(task.time, m_services.formats)) {
        m_form.setTime(*time);
    }
    m_form.setRetroCheck(task.retro_check == u"0" ? 0 : 1);
}

void Tuprav::Button2Click()
{
    const std::optional<Upominka> task = m_form.confirmedTask();
    if (!task) {
        return;
    }
    TaskList &tasks = m_mainWindow.tasks();
    if (m_row >= 0 && m_row < tasks.size()) {
        tasks[m_row] = *task;
    }
    m_mainWindow.focusTaskList();
    accept();
}

void Tuprav::Button1Click()
{
    reject();
}

} // namespace denovka
