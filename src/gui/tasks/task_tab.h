#pragma once

#include "gui/app/record_list_tab.h"
#include "gui/widgets/lazy_window.h"

#include <optional>

class QPushButton;

namespace denovka {

class CompactControl;
class FileWriters;
class MainMenu;
class RecordStore;
class Tuprav;
class Tvytvor;
struct Upominka;
class WindowHost;

// The tab "Úkolníček": the task list `lvZaznamy`, the details of the selected task, the alert
// panel `Panel2` with its OK button, and the task commands of the menu.
class TaskTab final : public RecordListTab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskTab)

public:
    TaskTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    void setDialogs(const LazyWindow<Tvytvor> &newTask, const LazyWindow<Tuprav> &editTask);

    // Compact mode hides the list caption and offers no editing.
    void setCompact(bool compact);
    // The window was shown: the alert panel's cut mark goes to its place beside the OK button.
    void windowShown();
    // "Upozornění na akci: " with the task's name and text in the alert panel.
    void showAlert(const Upominka &task);
    // The page, its details and the alert panel in the skin's colours; `panelText` is the colour of
    // the alert and of the OK button's caption. A cut text stays cut at its mark.
    void setColours(const RecordTabColours &colours);

    void Novzznam1Click();
    void upravit1Click();
    void vymazat1Click();
    void BitBtn1Click();

private:
    int recordCount() const override;
    QString recordName(int row) const override;
    DetailTexts detailTexts(int row, const QDate &today) override;
    // Compact mode offers no editing.
    bool editable() const override;
    void buildOwnParts() override;
    void buildAlertPanel(QLabel *panel);

    RecordStore &m_records;
    CompactControl &m_compactControl;
    WindowHost &m_host;
    FileWriters &m_writers;
    LazyWindow<Tvytvor> m_newTask;
    LazyWindow<Tuprav> m_editTask;
    // What came before the page was made, for it as it is made.
    bool m_windowShown = false;
    bool m_compact = false;
    std::optional<RecordTabColours> m_colours;

    QLabel *m_listCaption = nullptr;
    QLabel *m_alertPanel = nullptr;
    QLabel *m_alertName = nullptr;
    QLabel *m_alertText = nullptr;
    QLabel *m_alertCut = nullptr;
    QPushButton *m_alertOk = nullptr;
};

} // namespace denovka
