#pragma once

#include "gui/widgets/lazy_dialog.h"

namespace denovka {

class Autorun;
class Prompter;

// Creates the entry that starts the program with the system, and says how that went.
class Tautorun_hod final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tautorun_hod)

public:
    // The entry will start `executable`.
    Tautorun_hod(QWidget *parent, Autorun &autorun, Prompter &prompter, const QString &executable);

    // "Vytvořit": writes the entry, reports success or failure and closes.
    void Button1Click();

protected:
    void buildControls() override;

private:
    Autorun &m_autorun;
    Prompter &m_prompter;
    QString m_executable;
};

} // namespace denovka
