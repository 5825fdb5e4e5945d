#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace denovka {

class Prompter;
class SyncRunner;
struct SyncSetup;

// "Synchronizace s kalendářem...": where and what to sync, the calendars the server offers, a sync
// at once and the last result in words. The password is typed here for the syncs of this run.
class SyncWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncWindow)

public:
    SyncWindow(QWidget *parent, SyncRunner &runner, Prompter &prompter);

    void findClick();
    void saveClick();
    void syncClick();

private:
    void showSetup(const SyncSetup &setup);
    SyncSetup typedSetup() const;
    // The typed set-up saved, once its address passes; false with the reason shown.
    bool saveTyped();
    void showCalendars(const QList<QString> &urls, const QList<QString> &names, const QString &chosen);

    SyncRunner &m_runner;
    Prompter &m_prompter;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QComboBox *m_calendar = nullptr;
    QPushButton *m_find = nullptr;
    QCheckBox *m_tasks = nullptr;
    QCheckBox *m_anniversaries = nullptr;
    QCheckBox *m_plans = nullptr;
    QSpinBox *m_interval = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_sync = nullptr;
    QLabel *m_noSecretStore = nullptr;
    QLabel *m_result = nullptr;
};

} // namespace denovka
