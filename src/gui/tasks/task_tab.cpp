/*
 * Runs the task page: it feeds the base class with task names and details, answers the new, edit
 * and delete commands, and shows an alert that BitBtn1Click() clears. The page may be made later
 * than this object, so windowShown(), setCompact() and setColours() note their state first and
 * touch widgets only once the page exists; buildOwnParts() then replays what was noted. Editing
 * and deleting both end in a write through the file writers.
 */
#include "gui/tasks/task_tab.h"

#include "core/records/record_store.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/compact_control.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/tasks/edit_task_dialog.h"
#include "gui/tasks/new_task_dialog.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/record_tab_page.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace denovka {

namespace {

const QString idleAlertCaption = QStringLiteral("Žádná poznámka není aktuální");

} // namespace

TaskTab::TaskTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers)
    : RecordListTab(
          pages, client,
          {{QStringLiteral("Úkolníček"), QStringLiteral("Seznam úkolů:"), QStringLiteral(" Detaily aktuální poznámky "),
            QStringLiteral("groupbox1"), 180, QStringLiteral("Panel2"), idleAlertCaption, QStringLiteral("lvZaznamy"),
            QStringLiteral("Úkoly řazeny podle abecedy"), 150},
           {"popup_ukol",
            {{{"pop_novy_uk", "Nový úkol..."},
              {"pop_upr_uk", "Upravit aktuální úkol..."},
              {"pop_maz_uk", "Smazat aktuální úkol"}}}},
           QStringLiteral("nazev"),
           {QStringLiteral("Text:"), QStringLiteral("Datum:"), QStringLiteral("Čas:"),
            QStringLiteral("Zobrazovat zpětně:")},
           {},
           {QStringLiteral("text"), QStringLiteral("datum"), QStringLiteral("cas"), QStringLiteral("zpetne")},
           QStringLiteral("tecky1"),
           RecordPages::TaskPage},
          {menu.Novzznam1, menu.upravit1, menu.vymazat1}, services, recordPages)
    , m_records(records)
    , m_compactControl(compact)
    , m_host(host)
    , m_writers(writers)
{
    // Tasks marked done in place keep the row the user chose.
    connect(&records, &RecordStore::tasksChanged, this, &TaskTab::listChanged);
    connect(menu.Novzznam1, &QAction::triggered, this, &TaskTab::Novzznam1Click);
    connect(menu.upravit1, &QAction::triggered, this, &TaskTab::upravit1Click);
    connect(menu.vymazat1, &QAction::triggered, this, &TaskTab::vymazat1Click);
    // Called from this constructor and not the base's, because virtual calls reach TaskTab's
    // overrides only once the base constructor is done.
    buildAtFirstShowing();
}

// The caption and the alert panel come first, since the replayed calls below use them. Each of
// those calls returns early while pageBuilt() is false, so the replay relies on it being true by
// now.
void TaskTab::buildOwnParts()
{
    m_listCaption = m_tab.listCaption;
    buildAlertPanel(m_tab.panel);
    if (m_windowShown) {
        windowShown();
    }
    if (m_compact) {
        setCompact(true);
    }
    if (m_colours) {
        setColours(*m_colours);
    }
}

int TaskTab::recordCount() const
{
    return int(m_records.tasks().size());
}

QString TaskTab::recordName(int row) const
{
    return m_records.tasks().at(row).name;
}

// The values stand in the order of the captions given to the constructor: text, date, time, retro.
// The stored flag reads the other way round from what one expects: "0" is shown as "Ano", anything
// else as "Ne".
RecordListTab::DetailTexts TaskTab::detailTexts(int row, const QDate &)
{
    const Upominka &task = m_records.tasks().at(row);
    return {task.name,
            {task.text, displayText(task.when), task.time,
             task.retro_check == u"0" ? QStringLiteral("Ano") : QStringLiteral("Ne")}};
}

bool TaskTab::editable() const
{
    return !m_compactControl.isCompact();
}

void TaskTab::buildAlertPanel(QLabel *panel)
{
    m_alertPanel = panel;
    m_alertName = addDetailLabel(panel, QStringLiteral("nazev2"), QString(), QPoint(10, 8), true);
    m_alertText = addDetailLabel(panel, QStringLiteral("text2"), QString(), QPoint(10, 32));
    m_alertOk = new QPushButton(QStringLiteral("OK"), panel);
    m_alertOk->setObjectName(QStringLiteral("BitBtn1"));
    m_alertOk->setGeometry(360, 16, 50, 26);
    // The x of 0 is provisional; windowShown() moves the mark beside the OK button.
    m_alertCut = addDetailLabel(panel, QStringLiteral("tecky1a"), QStringLiteral("..."), QPoint(0, 32));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_alertName, m_alertText, m_alertOk, m_alertCut}) {
        widget->hide();
    }
    connect(m_alertOk, &QPushButton::clicked, this, &TaskTab::BitBtn1Click);
}

// The menu commands are connected in the constructor but their dialogs arrive here, so this has to
// come before the first new or edit command.
void TaskTab::setDialogs(const LazyWindow<Tvytvor> &newTask, const LazyWindow<Tuprav> &editTask)
{
    m_newTask = newTask;
    m_editTask = editTask;
}

void TaskTab::windowShown()
{
    m_windowShown = true;
    if (!pageBuilt()) {
        return;
    }
    // With the button at x 360 the mark lands at 336; its y is kept.
    m_alertCut->move(m_alertOk->x() - 24, m_alertCut->y());
}

void TaskTab::setCompact(bool compact)
{
    m_compact = compact;
    if (!pageBuilt()) {
        return;
    }
    m_listCaption->setVisible(!compact);
    // Leaving compact mode enables the two commands only if a row is selected, as they act on that
    // row.
    const bool editable = !compact && m_list->selectedRow() >= 0;
    m_actions.edit->setEnabled(editable);
    m_actions.remove->setEnabled(editable);
}

void TaskTab::Novzznam1Click()
{
    m_host.showCentred(m_newTask, true);
    m_recordPages.showTab(RecordPages::TaskPage);
    m_compactControl.leaveCompactMode();
}

void TaskTab::upravit1Click()
{
    // Without a held row, at() below would index past the task list.
    if (!holdsRow(selectedRow())) {
        return;
    }
    // The dialog gets its row and the task's present values before it is shown.
    m_editTask->setRadek(selectedRow());
    m_editTask->fill(m_records.tasks().at(selectedRow()));
    m_host.showCentred(m_editTask, true);
    // Written whether the dialog stored anything or not.
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
}

void TaskTab::vymazat1Click()
{
    if (!holdsRow(selectedRow())) {
        return;
    }
    const QString question =
        QStringLiteral("Opravdu chcete vymazat aktuální záznam?\nNázev úkolu :") + recordName(selectedRow());
    if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes) {
        return;
    }
    // The row is read before the selection is dropped, and the selection is dropped before the
    // task goes: once row 2 is removed, the former row 3 stands at 2, and a kept selection would
    // mean another task.
    const int row = selectedRow();
    forgetSelection();
    m_records.removeTask(row);
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
}

// Builds the page first if need be, because the alert's widgets are null until then. The name is
// sized after its text is set, and the panel's own caption is emptied so that it does not show
// behind the alert.
void TaskTab::showAlert(const Upominka &task)
{
    buildPage();
    m_alertName->setText(QStringLiteral("Upozornění na akci: ") + task.name);
    m_alertText->setText(task.text);
    m_list->clearSelection();
    m_alertOk->raise();
    m_alertOk->show();
    m_alertName->adjustSize();
    m_alertName->show();
    m_alertText->show();
    cutAtMark(m_alertText, m_alertCut, {m_alertText, m_alertCut});
    m_alertPanel->setText(QString());
}

void TaskTab::setColours(const RecordTabColours &colours)
{
    m_colours = colours;
    if (!pageBuilt()) {
        return;
    }
    colourRecordTabPage(m_tab, colours);
    // The first value is the task's text. Both cuts are renewed after the recolouring, not before
    // it.
    keepCutAtMark(m_values[0], m_textCut);
    keepCutAtMark(m_alertText, m_alertCut);
}

// Returns the panel to its idle caption and ends the alert's sound. The player comes from the
// shared services, so whatever it is playing at that moment stops.
void TaskTab::BitBtn1Click()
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

} // namespace denovka
