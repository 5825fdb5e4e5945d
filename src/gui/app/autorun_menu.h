#pragma once

#include "gui/widgets/lazy_window.h"

#include <QObject>

namespace denovka {

class Autorun;
class MainMenu;
class Prompter;
class Tautorun_hod;
class WindowHost;

// The "Autorun" submenu of "Funkce": it offers what the entry's state allows, each time it opens,
// since the entry lives outside the program.
class AutorunMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutorunMenu)

public:
    AutorunMenu(QObject *parent, MainMenu &menu, Autorun &autorun, Prompter &prompter, WindowHost &host,
                const LazyWindow<Tautorun_hod> &dialog);

    void Autorun1Click();
    void Vytvoit1Click();
    // Asks first, with "Ne" as the default answer.
    void Smazat1Click();

private:
    MainMenu &m_menu;
    Autorun &m_autorun;
    Prompter &m_prompter;
    WindowHost &m_host;
    LazyWindow<Tautorun_hod> m_dialog;
};

} // namespace denovka
