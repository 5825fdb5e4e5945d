#pragma once

#include "gui/widgets/lazy_window.h"

#include <QObject>

namespace denovka {

class MainMenu;
class Shell;
class Thelp;
class WindowHost;

// The items of the main menu "Nápověda" that lead to the help: the help window, the FAQ beside the
// executable and the program's web page.
class HelpMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpMenu)

public:
    // `programDirectory` is the executable's directory, ending in '/'.
    HelpMenu(QObject *parent, MainMenu &menu, WindowHost &host, Shell &shell, const LazyWindow<Thelp> &help,
             const QString &programDirectory);

    void kolnek2Click();
    void faqClick();
    void Domovskstrnka1Click();

private:
    WindowHost &m_host;
    Shell &m_shell;
    LazyWindow<Thelp> m_help;
    QString m_programDirectory;
};

} // namespace denovka
