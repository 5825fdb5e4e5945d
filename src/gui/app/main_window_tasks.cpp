#include "core/records/record_order.h"
#include "core/tasks/due_test.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/main_window.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/new_task_dialog.h"
#include "gui/widgets/fit_on_show_label.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace denovka {

namespace {

constexpr int valueGap = 6;
const QString idleAlertCaption = QStringLiteral("Žádná poznámka není aktuální");

// A label with a text of its own is measured when its page is first shown, an empty one when it
// gets its text: measuring loads the font.
QLabel *addPanelLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at, bool bold = false)
{
    QLabel *label = text.isEmpty() ? new QLabel(parent) : new FitOnShowLabel(text, parent);
    label->setObjectName(name);
    label->setFont(timesFont(9, bold));
    label->move(at);
    return label;
}

// A label too wide for the room up to its "..." mark is cut there; the mark and the hints
// then carry the full text.
void cutAtMark(QLabel *label, QLabel *mark, const QList<QWidget *> &hinted)
{
    label->adjustSize();
    const int room = mark->x() - label->x();
    const bool cut = label->width() > room;
    if (cut) {
        label->resize(room, label->height());
    }
    mark->setVisible(cut);
    for (QWidget *widget : hinted) {
        widget->setToolTip(cut ? label->text() : QString());
    }
}

} // namespace

void TForm1::buildTaskTab(QWidget *page)
{
    auto *details = page->findChild<QWidget *>(QStringLiteral("groupbox1"));
    m_taskName = addPanelLabel(details, QStringLiteral("nazev"), QString(), QPoint(10, 20), true);
    m_taskName->setFont(timesFont(12, true));
    const QStringList captions{QStringLiteral("Text:"), QStringLiteral("Datum:"), QStringLiteral("Čas:"),
                               QStringLiteral("Zobrazovat zpětně:")};
    const QStringList values{QStringLiteral("text"), QStringLiteral("datum"), QStringLiteral("cas"),
                             QStringLiteral("zpetne")};
    for (int i = 0; i < captions.size(); ++i) {
        m_taskCaptions.append(addPanelLabel(details, QString(), captions[i], QPoint(10, 56 + 26 * i), true));
        m_taskValues.append(addPanelLabel(details, values[i], QString(), QPoint(10, 56 + 26 * i)));
    }
    m_taskCut = addPanelLabel(details, QStringLiteral("tecky1"), QStringLiteral("..."), QPoint(236, 56));
    clearTaskDetails();

    m_alertPanel = page->findChild<QLabel *>(QStringLiteral("Panel2"));
    m_alertName = addPanelLabel(m_alertPanel, QStringLiteral("nazev2"), QString(), QPoint(10, 8), true);
    m_alertText = addPanelLabel(m_alertPanel, QStringLiteral("text2"), QString(), QPoint(10, 32));
    m_alertOk = new QPushButton(QStringLiteral("OK"), m_alertPanel);
    m_alertOk->setObjectName(QStringLiteral("BitBtn1"));
    m_alertOk->setGeometry(360, 16, 50, 26);
    m_alertCut = addPanelLabel(m_alertPanel, QStringLiteral("tecky1a"), QStringLiteral("..."), QPoint(0, 32));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_alertName, m_alertText, m_alertOk, m_alertCut}) {
        widget->hide();
    }
    connect(m_alertOk, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    connect(m_taskList, &RecordList::selectionChanged, this, &TForm1::lvZaznamyClick);
    m_taskList->installEventFilter(this);
    connect(action("Novzznam1"), &QAction::triggered, this, &TForm1::Novzznam1Click);
    connect(action("upravit1"), &QAction::triggered, this, &TForm1::upravit1Click);
    connect(action("vymazat1"), &QAction::triggered, this, &TForm1::vymazat1Click);
}

void TForm1::refreshTaskList()
{
    m_tasksByTime.clear();
    QStringList names;
    names.reserve(m_tasks.size());
    for (const Upominka &task : std::as_const(m_tasks)) {
        names.append(task.name);
    }
    m_taskList->setNames(names);
    lvZaznamyClick();
}

void TForm1::sortTasks()
{
    sortByName(m_tasks, nameCollator(m_services.formats));
    refreshTaskList();
}

void TForm1::clearTaskDetails()
{
    m_taskName->hide();
    for (QLabel *value : std::as_const(m_taskValues)) {
        value->hide();
    }
    m_taskCut->hide();
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_taskCaptions[0], m_taskValues[0], m_taskCut}) {
        hinted->setToolTip(QString());
    }
    action("upravit1")->setEnabled(false);
    action("vymazat1")->setEnabled(false);
}

void TForm1::lvZaznamyClick()
{
    const int selected = m_taskList->selectedRow();
    if (selected < 0) {
        clearTaskDetails();
        return;
    }
    m_currentTask = selected;
    const Upominka &task = m_tasks.at(m_currentTask);
    m_taskName->setText(task.name);
    m_taskName->adjustSize();
    m_taskName->show();
    const QStringList texts{task.text, displayText(task.when), task.time,
                            task.retro_check == u"0" ? QStringLiteral("Ano") : QStringLiteral("Ne")};
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *value = m_taskValues[i];
        value->setText(texts[i]);
        value->adjustSize();
        // The caption's own width, as it may not have been shown yet.
        const QLabel *caption = m_taskCaptions[i];
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
        value->show();
    }
    action("upravit1")->setEnabled(!isCompact());
    action("vymazat1")->setEnabled(!isCompact());
    cutAtMark(m_taskValues[0], m_taskCut, {m_taskCaptions[0], m_taskValues[0], m_taskCut});
}

void TForm1::focusTaskList()
{
    showTab(TaskTab);
    m_taskList->setFocus();
    m_taskList->clearSelection();
    lvZaznamyClick();
}

void TForm1::Novzznam1Click()
{
    showCentred(m_companions.newTask, true);
    showTab(TaskTab);
    if (isCompact()) {
        Skrtkolnek1Click();
    }
}

void TForm1::upravit1Click()
{
    if (m_currentTask < 0 || m_currentTask >= m_tasks.size()) {
        return;
    }
    m_companions.editTask->setRadek(m_currentTask);
    m_companions.editTask->fill(m_tasks.at(m_currentTask));
    showCentred(m_companions.editTask, true);
    sortTasks();
    ulozit_up();
}

void TForm1::vymazat1Click()
{
    if (m_currentTask < 0 || m_currentTask >= m_tasks.size()) {
        return;
    }
    const QString question =
        QStringLiteral("Opravdu chcete vymazat aktuální záznam?\nNázev úkolu :") + m_tasks.at(m_currentTask).name;
    if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes) {
        return;
    }
    m_tasks.removeAt(m_currentTask);
    m_currentTask = -1;
    sortTasks();
    ulozit_up();
    clearTaskDetails();
}

void TForm1::BitBtn1Click()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{m_alertOk, m_alertName, m_alertText, m_alertCut}) {
        widget->hide();
    }
    m_alertText->setToolTip(QString());
    m_alertPanel->setText(idleAlertCaption);
    if (m_services.mediaPlayer.isPlaying()) {
        m_services.mediaPlayer.stop();
    }
}

void TForm1::timer_upozorni()
{
    // A tick inside a box that this scan opened leaves its seconds to the next tick.
    if (m_scanning) {
        return;
    }
    m_scanning = true;
    const QList<QDateTime> seconds = m_scanner.secondsToScan(m_services.clock.now());
    // After a sleep or a jump of the clock, the tasks that fell due meanwhile are reported once each,
    // as at start; those whose owner chose not to hear of missed ones stay silent.
    if (const std::optional<ScanGap> gap = m_scanner.lastGap()) {
        if (!reportMissedAlerts(Moment(gap->from), Moment(gap->to))) {
            m_scanning = false;
            return;
        }
        ulozit_up();
        zapsat_cas();
    }
    if (m_tasksByTime.isEmpty()) {
        for (int row = 0; row < m_tasks.size(); ++row) {
            m_tasksByTime[m_tasks.at(row).time].append(row);
        }
    }
    for (const QDateTime &second : seconds) {
        const DueMoment moment(second, m_services.formats);
        const QList<int> rows = m_tasksByTime.value(moment.timeText);
        for (const int row : rows) {
            if (!isTaskDue(m_tasks.at(row), moment)) {
                continue;
            }
            Upominka &task = m_tasks[row];
            m_alertName->setText(QStringLiteral("Upozornění na akci: ") + task.name);
            m_alertText->setText(task.text);
            // An announced one-off task is done, for the missed-alert check and the deletion alike.
            if (!decodeRepeatCode(task.when)) {
                task.retro_check = QStringLiteral("1");
                m_tasksUnsaved = true;
            }
            upozorneni();
        }
    }
    m_scanning = false;
}

void TForm1::upozorneni()
{
    // Each file is written when something changed it that is not yet on disk: a one-off alert's
    // mark, a failed earlier write. Each change is written when made, so an alert of a repeating
    // task normally leaves the files as they are rather than writing the same bytes again.
    saveUnsavedTasks();
    if (m_anniversariesUnsaved) {
        ulozit_vyr();
    }
    if (m_plansUnsaved) {
        ulozit_plan();
    }
    if (m_notesUnsaved) {
        ulozit_pozn();
    }
    zapsat_cas();
    showNormal();
    raise();
    activateWindow();
    m_taskList->clearSelection();
    m_alertOk->raise();
    m_alertOk->show();
    m_alertName->adjustSize();
    m_alertName->show();
    m_alertText->show();
    cutAtMark(m_alertText, m_alertCut, {m_alertText, m_alertCut});
    m_alertPanel->setText(QString());
    showTab(TaskTab);

    const QString sound = getpole_lb3(SettingsLine::alert_sound);
    MediaPlayer &player = m_services.mediaPlayer;
    if (sound == u"none" || player.isPlaying() || !player.open(m_files.withExtension(sound))) {
        m_services.beeper.beep();
    } else {
        player.play();
    }
    if (isCompact()) {
        Skrtkolnek1Click();
    }
}

} // namespace denovka
