#pragma once

#include "gui/widgets/lazy_window.h"
#include "gui/widgets/record_tab_page.h"

#include <QList>
#include <QObject>

class QLabel;
class QPushButton;
class QTabWidget;

namespace denovka {

class CompactControl;
class FileWriters;
class MainMenu;
class RecordList;
class RecordPages;
class RecordStore;
struct Services;
class Tuprav;
class Tvytvor;
struct Upominka;
class WindowHost;

// The tab "Úkolníček": the task list `lvZaznamy`, the details of the selected task, the alert
// panel `Panel2` with its OK button, and the task commands of the menu.
class TaskTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskTab)

public:
    TaskTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    void setDialogs(const LazyWindow<Tvytvor> &newTask, const LazyWindow<Tuprav> &editTask);

    // The list shows the store's tasks again, nothing selected.
    void refreshTaskList();
    // The task tab to the front with the focus on its list, nothing selected, the details empty.
    void focusTaskList();
    // Compact mode hides the list caption and offers no editing.
    void setCompact(bool compact);
    // The window was shown: the alert panel's cut mark goes to its place beside the OK button.
    void windowShown();
    // "Upozornění na akci: " with the task's name and text in the alert panel.
    void showAlert(const Upominka &task);
    // The page, its details and the alert panel in the skin's colours; `panelText` is the colour of
    // the alert and of the OK button's caption. A cut text stays cut at its mark.
    void setColours(const RecordTabColours &colours);

    void lvZaznamyClick();
    void Novzznam1Click();
    void upravit1Click();
    void vymazat1Click();
    void BitBtn1Click();

private:
    void buildDetails(QWidget *details);
    void buildAlertPanel(QLabel *panel);
    void clearTaskDetails();

    MainMenu &m_menu;
    RecordStore &m_records;
    Services &m_services;
    CompactControl &m_compactControl;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    FileWriters &m_writers;
    LazyWindow<Tvytvor> m_newTask;
    LazyWindow<Tuprav> m_editTask;
    int m_currentTask = -1;

    RecordTabPage m_tab;
    RecordList *m_list = nullptr;
    QLabel *m_listCaption = nullptr;
    QLabel *m_taskName = nullptr;
    QList<QLabel *> m_taskCaptions; // "Text:", "Datum:", "Čas:", "Zobrazovat zpětně:"
    QList<QLabel *> m_taskValues; // text, date, time, flag: each beside its caption
    QLabel *m_taskCut = nullptr;
    QLabel *m_alertPanel = nullptr;
    QLabel *m_alertName = nullptr;
    QLabel *m_alertText = nullptr;
    QLabel *m_alertCut = nullptr;
    QPushButton *m_alertOk = nullptr;
};

} // namespace denovka
