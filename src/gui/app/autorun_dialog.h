#pragma once

#include "gui/widgets/lazy_dialog.h"

class QLabel;

namespace denovka {

class Autorun;
class Prompter;
class WindowHost;

// Creates the entry that starts the program with the system, and says how that went.
class Tautorun_hod final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tautorun_hod)

public:
    // The entry will start `executable`.
    Tautorun_hod(QWidget *parent, Autorun &autorun, Prompter &prompter, WindowHost &host, const QString &executable);

    // "Vytvořit": writes the entry, reports success or failure and closes.
    void Button1Click();

protected:
    void buildControls() override;
    // The main window's colours when settings line 12 says so.
    void showEvent(QShowEvent *event) override;

private:
    Autorun &m_autorun;
    Prompter &m_prompter;
    WindowHost &m_host;
    QString m_executable;
    QLabel *m_purpose = nullptr;
    QLabel *m_howTo = nullptr;
};

} // namespace denovka
