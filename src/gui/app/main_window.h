#pragma once

#include "core/app/data_files.h"
#include "core/app/settings.h"
#include "core/records/records.h"
#include "gui/app/services.h"

#include <QMainWindow>

class QPlainTextEdit;
class QTabWidget;

namespace denovka {

// The main window: owner of the record lists and the settings array for the whole run.
class TForm1 final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    // Creating the window names the data files after the executable and loads the records.
    TForm1(Services &services, const QString &executablePath);

    const DataFiles &dataFiles() const { return m_files; }

    QString getpole_lb3(int index) const;
    void setPole_lb3(int index, const QString &value);
    void ini_nacti();
    void ini_uloz();
    void zapsat_cas();

    void nacist_up();
    void nacist_vyr();
    void nacist_plan();
    void nacist_pozn();
    void ulozit_up();
    void ulozit_vyr();
    void ulozit_plan();
    void ulozit_pozn();

    TaskList &tasks() { return m_tasks; }
    AnniversaryList &anniversaries() { return m_anniversaries; }
    PlanList &plans() { return m_plans; }
    QStringList &noteLines() { return m_noteLines; }
    const QStringList &noteTitles() const { return m_noteTitles; }

    bool noSave() const { return m_noSave; }
    QDateTime startMoment() const { return m_startMoment; }

    // A damaged or unreadable record file was found: the program ends once the event loop
    // runs, after the rest of the start-up and without the writes of closing.
    bool endRequested() const { return m_endRequested; }

    // The running copy's answer to another start of the program.
    void answerSecondStart();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void runFirstShowPass();
    void applySettingsCheck();
    void reportRecordLoad(const QString &message, const QStringList &warnings, const QString &error);
    void saveReported(const QString &path, bool saved, const QString &error);
    void saveEverything();
    void showTab(int index);

    Services &m_services;
    DataFiles m_files;
    SettingsArray m_settings;

    TaskList m_tasks;
    AnniversaryList m_anniversaries;
    PlanList m_plans;
    QStringList m_noteLines;
    QStringList m_noteTitles;

    bool m_noSave = true;
    bool m_savedOnClose = false;
    bool m_firstShow = true;
    bool m_endRequested = false;
    QDateTime m_startMoment;

    QTabWidget *m_pageControl = nullptr;
    QPlainTextEdit *m_noteBox = nullptr;
};

} // namespace denovka
