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
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/record_tab_page.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace denovka {

namespace {

constexpr int valueGap = 6;
const QString idleAlertCaption = QStringLiteral("Žádná poznámka není aktuální");

} // namespace

TaskTab::TaskTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers)
    : QObject(client)
    , m_menu(menu)
    , m_records(records)
    , m_services(services)
    , m_compactControl(compact)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_writers(writers)
{
    const RecordTabPage tab = addRecordTabPage(
        pages, client,
        {QStringLiteral("Úkolníček"), QStringLiteral("Seznam úkolů:"), QStringLiteral(" Detaily aktuální poznámky "),
         QStringLiteral("groupbox1"), 180, QStringLiteral("Panel2"), idleAlertCaption, QStringLiteral("lvZaznamy"),
         QStringLiteral("Úkoly řazeny podle abecedy"), 150});
    m_tab = tab;
    m_list = tab.list;
    m_listCaption = tab.listCaption;
    addRecordContextMenu(m_list,
                         {"popup_ukol",
                          {{{"pop_novy_uk", "Nový úkol..."},
                            {"pop_upr_uk", "Upravit aktuální úkol..."},
                            {"pop_maz_uk", "Smazat aktuální úkol"}}}},
                         menu.Novzznam1, menu.upravit1, menu.vymazat1);
    buildDetails(tab.details);
    buildAlertPanel(tab.panel);

    m_list->setSource({[&records] { return int(records.tasks().size()); },
                       [&records](int row) { return records.tasks().at(row).name; }});
    // Tasks marked done in place keep the row the user chose.
    connect(&records, &RecordStore::tasksChanged, this, [this](const RecordChange &change) {
        m_list->showChange(change);
        if (change.kind != RecordChange::Kind::Edited) {
            lvZaznamyClick();
        }
    });
    connect(m_list, &RecordList::currentRecordChanged, this, &TaskTab::lvZaznamyClick);
    connect(m_list, &RecordList::leftForAnotherControl, this, [this] {
        m_list->clearSelection();
        clearTaskDetails();
    });
    connect(menu.Novzznam1, &QAction::triggered, this, &TaskTab::Novzznam1Click);
    connect(menu.upravit1, &QAction::triggered, this, &TaskTab::upravit1Click);
    connect(menu.vymazat1, &QAction::triggered, this, &TaskTab::vymazat1Click);
}

void TaskTab::buildDetails(QWidget *details)
{
    m_taskName = addDetailLabel(details, QStringLiteral("nazev"), QString(), QPoint(10, 20), true);
    m_taskName->setFont(timesFont(12, true));
    const QStringList captions{QStringLiteral("Text:"), QStringLiteral("Datum:"), QStringLiteral("Čas:"),
                               QStringLiteral("Zobrazovat zpětně:")};
    const QStringList values{QStringLiteral("text"), QStringLiteral("datum"), QStringLiteral("cas"),
                             QStringLiteral("zpetne")};
    for (int i = 0; i < captions.size(); ++i) {
        m_taskCaptions.append(addDetailLabel(details, QString(), captions[i], QPoint(10, 56 + 26 * i), true));
        m_taskValues.append(addDetailLabel(details, values[i], QString(), QPoint(10, 56 + 26 * i)));
    }
    m_taskCut = addDetailLabel(details, QStringLiteral("tecky1"), QStringLiteral("..."), QPoint(236, 56));
    clearTaskDetails();
}

void TaskTab::buildAlertPanel(QLabel *panel)
{
    m_alertPanel = panel;
    m_alertName = addDetailLabel(panel, QStringLiteral("nazev2"), QString(), QPoint(10, 8), true);
    m_alertText = addDetailLabel(panel, QStringLiteral("text2"), QString(), QPoint(10, 32));
    m_alertOk = new QPushButton(QStringLiteral("OK"), panel);
    m_alertOk->setObjectName(QStringLiteral("BitBtn1"));
    m_alertOk->setGeometry(360, 16, 50, 26);
    m_alertCut = addDetailLabel(panel, QStringLiteral("tecky1a"), QStringLiteral("..."), QPoint(0, 32));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_alertName, m_alertText, m_alertOk, m_alertCut}) {
        widget->hide();
    }
    connect(m_alertOk, &QPushButton::clicked, this, &TaskTab::BitBtn1Click);
}

void TaskTab::setDialogs(const LazyWindow<Tvytvor> &newTask, const LazyWindow<Tuprav> &editTask)
{
    m_newTask = newTask;
    m_editTask = editTask;
}

void TaskTab::windowShown()
{
    m_alertCut->move(m_alertOk->x() - 24, m_alertCut->y());
}

void TaskTab::refreshTaskList()
{
    m_list->showAll();
    lvZaznamyClick();
}

void TaskTab::clearTaskDetails()
{
    m_taskName->hide();
    for (QLabel *value : std::as_const(m_taskValues)) {
        value->hide();
    }
    m_taskCut->hide();
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_taskCaptions[0], m_taskValues[0], m_taskCut}) {
        hinted->setToolTip(QString());
    }
    m_menu.upravit1->setEnabled(false);
    m_menu.vymazat1->setEnabled(false);
}

void TaskTab::lvZaznamyClick()
{
    const int selected = m_list->selectedRow();
    if (selected < 0) {
        clearTaskDetails();
        return;
    }
    m_currentTask = selected;
    const Upominka &task = m_records.tasks().at(m_currentTask);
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
    m_menu.upravit1->setEnabled(!m_compactControl.isCompact());
    m_menu.vymazat1->setEnabled(!m_compactControl.isCompact());
    cutAtMark(m_taskValues[0], m_taskCut, {m_taskCaptions[0], m_taskValues[0], m_taskCut});
}

void TaskTab::focusTaskList()
{
    m_recordPages.showTab(RecordPages::TaskPage);
    m_list->setFocus();
    m_list->clearSelection();
    lvZaznamyClick();
}

void TaskTab::setCompact(bool compact)
{
    m_listCaption->setVisible(!compact);
    const bool editable = !compact && m_list->selectedRow() >= 0;
    m_menu.upravit1->setEnabled(editable);
    m_menu.vymazat1->setEnabled(editable);
}

void TaskTab::Novzznam1Click()
{
    m_host.showCentred(m_newTask, true);
    m_recordPages.showTab(RecordPages::TaskPage);
    m_compactControl.leaveCompactMode();
}

void TaskTab::upravit1Click()
{
    if (m_currentTask < 0 || m_currentTask >= m_records.tasks().size()) {
        return;
    }
    m_editTask->setRadek(m_currentTask);
    m_editTask->fill(m_records.tasks().at(m_currentTask));
    m_host.showCentred(m_editTask, true);
    // Written whether the dialog stored anything or not.
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
}

void TaskTab::vymazat1Click()
{
    if (m_currentTask < 0 || m_currentTask >= m_records.tasks().size()) {
        return;
    }
    const QString question = QStringLiteral("Opravdu chcete vymazat aktuální záznam?\nNázev úkolu :") +
        m_records.tasks().at(m_currentTask).name;
    if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes) {
        return;
    }
    m_records.removeTask(m_currentTask);
    m_currentTask = -1;
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
}

void TaskTab::showAlert(const Upominka &task)
{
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
    colourRecordTabPage(m_tab, colours);
    keepCutAtMark(m_taskValues[0], m_taskCut);
    keepCutAtMark(m_alertText, m_alertCut);
}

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
