/*
 * Shows the tasks of consecutive days in a grid, moves the start day and opens a clicked cell's
 * tasks one after another. Showings, day changes and task changes while visible all end in
 * vypis_data(), which builds a new TaskSchedule from the record store and hands it to the grid.
 * m_startDay holds the chosen day and the date picker is kept in step with it. vypis_data(),
 * moveStartDay() and Stringgrid1SelectCell() call ensureControls() before they touch a control, so
 * they may run before the first showing.
 */
#include "gui/schedule/schedule_window.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/records/record_store.h"
#include "core/schedule/task_schedule.h"
#include "gui/app/file_writers.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/schedule/schedule_grid_view.h"
#include "gui/skins/other_window_colours.h"
#include "gui/tasks/task_info_pass.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace denovka {

namespace {

constexpr int margin = 12;
constexpr int gridTop = 40;
constexpr int groupGap = 8;
constexpr QSize groupSize(346, 56);
constexpr QSize buttonSize(100, 26);
constexpr QSize cancelSize(80, 26);
// The top of the day group's controls within it.
constexpr int controlTop = 22;
// The frame behind the day group shows this much around it.
constexpr int frameBorder = 3;

// Lines 18 and 19 by default (clYellow, $00739C72); the first showing repairs a damaged line to them.
constexpr Colour defaultTaskDayColour{0x0000FFFF};
constexpr Colour defaultTodayHeaderColour{0x00739C72};

// The grid's place and the day group's, below it.
QRect gridRect()
{
    return QRect(QPoint(margin, gridTop), ScheduleGridView::fixedSize());
}

QRect groupRect()
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A grid of height h from
    // top 40 ends at 39 + h, and the group starts at 40 + h + 8.
    return QRect(QPoint(margin, gridRect().bottom() + 1 + groupGap), groupSize);
}

Colour settingsColour(const SettingsStore &settings, int line, Colour fallback)
{
    // A line whose text gives no colour yields the fallback, so the grid has a colour to paint
    // with even when the setting is damaged.
    return colourFromText(settings.getpole_lb3(line)).value_or(fallback);
}

QPushButton *addButton(QWidget *parent, const QString &text, const QString &name, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// The start day is read from the clock once, here. If the program runs past midnight it stays as
// it was, while vypis_data() asks the clock for today at each rebuild.
Trozvrh::Trozvrh(QWidget *parent, RecordStore &records, const SettingsStore &settings, WindowHost &host,
                 FileWriters &writers, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_settings(settings)
    , m_host(host)
    , m_writers(writers)
    , m_services(services)
    , m_startDay(services.clock.now().date())
{
    setObjectName(QStringLiteral("Trozvrh"));
    setWindowTitle(QStringLiteral("Rozvrh úkolníčku"));
    // Known before the controls are made: the window is centred before its first showing.
    setFixedSize(2 * margin + gridRect().width(), groupRect().bottom() + 1 + margin);
    // A shown grid follows every change of the tasks; a hidden one is built at its showing.
    connect(&records, &RecordStore::tasksChanged, this, [this] {
        if (isVisible()) {
            vypis_data();
        }
    });
}

void Trozvrh::buildControls()
{
    m_background = new GradientPanel(this);
    m_background->setObjectName(QStringLiteral("background"));
    // The constructor has already fixed the window's size, so rect() is final here and no later
    // layout is needed.
    m_background->setGeometry(rect());
    m_grid = new ScheduleGridView(m_background);
    m_grid->setGeometry(gridRect());
    m_grid->setAccessibleName(QStringLiteral("Rozvrh úkolů"));
    connect(m_grid, &ScheduleGridView::cellClicked, this, &Trozvrh::Stringgrid1SelectCell);

    m_heading = new QLabel(QStringLiteral("Rozvrh úkolů úkolníčku"), m_background);
    m_heading->setObjectName(QStringLiteral("Label1"));
    m_heading->setFont(timesFont(14, true));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setGeometry(margin, 8, gridRect().width(), 26);

    m_dayFrame = new GradientPanel(m_background);
    m_dayFrame->setObjectName(QStringLiteral("dayFrame"));
    m_dayFrame->setGeometry(groupRect());
    m_dayGroup = new QGroupBox(QStringLiteral("Zobrazit den"), m_dayFrame);
    m_dayGroup->setObjectName(QStringLiteral("GroupBox1"));
    // Inset by 3 pixels at the left, right and bottom but not at the top, so the 346 by 56 group
    // holds a box of 340 by 53.
    m_dayGroup->setGeometry(QRect(QPoint(frameBorder, 0), groupSize - QSize(2 * frameBorder, frameBorder)));

    auto *previous = addButton(m_dayGroup, QStringLiteral("<< Předchozí"), QStringLiteral("BitBtn2"),
                               QRect(QPoint(8, controlTop), buttonSize));
    m_picker = new QDateEdit(m_dayGroup);
    m_picker->setObjectName(QStringLiteral("DateTimePicker1"));
    m_picker->setAccessibleName(QStringLiteral("První den rozvrhu"));
    m_picker->setDisplayFormat(m_services.formats.shortDate);
    m_picker->setCalendarPopup(true);
    // right() is the last pixel inside, so + 7 leaves a gap of 6. The first button covers 8 to
    // 107, the picker 114 to 223, and the next button starts at 230.
    m_picker->setGeometry(previous->geometry().right() + 7, controlTop + 1, 110, buttonSize.height() - 2);
    // Set before dateChanged is connected below, so filling the picker does not call the handler.
    m_picker->setDate(m_startDay);
    auto *next = addButton(m_dayGroup, QStringLiteral("Další >>"), QStringLiteral("BitBtn3"),
                           QRect(QPoint(m_picker->geometry().right() + 7, controlTop), buttonSize));
    connect(previous, &QPushButton::clicked, this, &Trozvrh::BitBtn2Click);
    connect(next, &QPushButton::clicked, this, &Trozvrh::BitBtn3Click);
    connect(m_picker, &QDateEdit::dateChanged, this, &Trozvrh::DateTimePicker1Change);

    // Level with the day group's buttons. Enter and Escape close the window too.
    const int cancelTop = groupRect().top() + m_dayGroup->y() + controlTop;
    auto *cancel = addButton(m_background, QStringLiteral("Cancel"), QStringLiteral("BitBtn1"),
                             QRect(QPoint(width() - margin - cancelSize.width(), cancelTop), cancelSize));
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    giveAccessKeys(this);
}

void Trozvrh::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; colours and grid are renewed only when the program itself shows the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Trozvrh::FormShow()
{
    OtherWindowParts parts;
    parts.window = this;
    parts.panel = m_background;
    parts.leadLabels = {m_heading};
    parts.labels = {m_dayGroup};
    parts.containers = {m_dayGroup};
    // The frame behind the day group is its Shape1.
    parts.containerShapes = {m_dayFrame};
    // Asked for at each showing, so colours changed while the window was hidden take effect.
    colourOtherWindow(parts, m_host.otherWindowColours(SettingsLine::colour_schedule));
    // Needed at each showing, because the tasksChanged handler ignores changes made while the
    // window is hidden.
    vypis_data();
}

void Trozvrh::vypis_data()
{
    ensureControls();
    // Read at each rebuild rather than kept, so the grid follows changed settings. The order
    // matters: the task day colour comes first, then today's header colour.
    const ScheduleColours colours{
        settingsColour(m_settings, SettingsLine::calendar_task_colour, defaultTaskDayColour),
        settingsColour(m_settings, SettingsLine::calendar_week_header_colour, defaultTodayHeaderColour),
    };
    m_grid->showSchedule(TaskSchedule(m_records.tasks(), m_startDay, m_services.clock.now().date(), m_services.formats),
                         colours);
}

void Trozvrh::moveStartDay(const QDate &day)
{
    ensureControls();
    // Limited to the picker's range so that m_startDay and the picker cannot differ. On the
    // earliest date, a step back asks for the day before and gets the same date again.
    m_startDay = std::clamp(day, m_picker->minimumDate(), m_picker->maximumDate());
    // Keeps the setDate() below from sending dateChanged back into DateTimePicker1Change().
    const QSignalBlocker quiet(m_picker);
    m_picker->setDate(m_startDay);
    vypis_data();
}

void Trozvrh::BitBtn2Click()
{
    moveStartDay(m_startDay.addDays(-1));
}

void Trozvrh::BitBtn3Click()
{
    moveStartDay(m_startDay.addDays(1));
}

void Trozvrh::DateTimePicker1Change(const QDate &date)
{
    // An unchanged date needs no rebuild.
    if (date.isValid() && date != m_startDay) {
        moveStartDay(date);
    }
}

void Trozvrh::Stringgrid1SelectCell(int column, int row)
{
    ensureControls();
    // The grid also reports cells before it has a schedule, and schedule() may be called only once
    // there is one.
    if (!m_taskInfo.available() || !m_grid->hasSchedule()) {
        return;
    }
    // Taken before the first showing: what the info window changes must not change the pass.
    const TaskSchedule &schedule = m_grid->schedule();
    // `schedule` refers to the grid's own copy, which a tasksChanged rebuild replaces while the
    // info window is open. The rows and the heading are therefore taken out as values, and the
    // loop reads nothing more from it.
    const QList<qsizetype> rows = schedule.cellTasks(column, row);
    const QString heading = schedule.infoHeading(column);
    bool optionsUsed = false;
    {
        // The list is put in order once the pass is over, before it is written.
        const RecordStore::OrderHold rowsStay(m_records);
        // The rows are positions in the task list. A sort halfway through would make the remaining
        // ones point at other tasks, which is why the order is held. An empty cell has no rows, so
        // nothing is shown or written.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Rows only fall behind the end when something else shortened the list meanwhile.
            if (rows.at(i) >= m_records.tasks().size()) {
                continue;
            }
            // Numbered by position in the list taken at the start: three rows give (1, 3), (2, 3)
            // and (3, 3). A skipped row leaves a gap, and the total stays 3.
            const QString caption = TaskSchedule::infoCaption(int(i) + 1, int(rows.size()));
            // The call stands to the left of || so that it runs for each task; the other way
            // round, the first used option would stop the remaining windows from being shown.
            optionsUsed = m_taskInfo->showTaskInfo(int(rows.at(i)), heading, caption) || optionsUsed;
        }
    }
    // One write after the whole pass, however many of its tasks had options used.
    if (optionsUsed) {
        m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
    }
}

} // namespace denovka
