#pragma once

#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <QColor>
#include <QDate>

class QDateEdit;
class QGroupBox;
class QLabel;

namespace denovka {

class FileWriters;
class GradientPanel;
class RecordStore;
class ScheduleGridView;
struct Services;
class SettingsStore;
class TaskInfoPass;
class WindowHost;

// "Rozvrh úkolníčku": the tasks of four days from a start day, counted by time slot. A click on a
// cell shows its tasks one by one in the task info window; the start day moves by a day or to a
// picked date and stays for the run.
class Trozvrh final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Trozvrh)

public:
    // The start day is today, as the window is created at start.
    Trozvrh(QWidget *parent, RecordStore &records, const SettingsStore &settings, WindowHost &host,
            FileWriters &writers, Services &services);

    // Where a clicked cell's tasks are shown; none shows nothing.
    void setTaskInfoPass(const LazyWindow<TaskInfoPass> &pass) { m_taskInfo = pass; }

    QDate startDay() const { return m_startDay; }

    // Rebuilds the grid from the current task list.
    void vypis_data();

    void BitBtn2Click(); // << Předchozí
    void BitBtn3Click(); // Další >>
    void DateTimePicker1Change(const QDate &date);
    // Shows the tasks of a data cell, the last of the list first; after options were used the task
    // list is sorted, written and the grid rebuilt.
    void Stringgrid1SelectCell(int column, int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void FormShow();
    void moveStartDay(const QDate &day);

    RecordStore &m_records;
    const SettingsStore &m_settings;
    WindowHost &m_host;
    FileWriters &m_writers;
    Services &m_services;
    LazyWindow<TaskInfoPass> m_taskInfo;
    QDate m_startDay;

    GradientPanel *m_background = nullptr;
    QLabel *m_heading = nullptr;
    ScheduleGridView *m_grid = nullptr;
    GradientPanel *m_dayFrame = nullptr;
    QGroupBox *m_dayGroup = nullptr;
    QDateEdit *m_picker = nullptr;
};

} // namespace denovka
