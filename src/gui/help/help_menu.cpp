/*
 * Connects three main menu items to their targets: the help window is shown through WindowHost,
 * while the FAQ file and the web page are handed to Shell.
 */
#include "gui/help/help_menu.h"

#include "gui/app/main_menu.h"
#include "gui/app/window_host.h"
#include "gui/help/help_window.h"
#include "gui/help/program_addresses.h"
#include "platform/shell.h"

#include <QAction>

namespace denovka {

HelpMenu::HelpMenu(QObject *parent, MainMenu &menu, WindowHost &host, Shell &shell, const LazyWindow<Thelp> &help,
                   const QString &programDirectory)
    : QObject(parent)
    , m_host(host)
    , m_shell(shell)
    , m_help(help)
    , m_programDirectory(programDirectory)
{
    connect(menu.kolnek2, &QAction::triggered, this, &HelpMenu::kolnek2Click);
    connect(menu.faq, &QAction::triggered, this, &HelpMenu::faqClick);
    connect(menu.Domovskstrnka1, &QAction::triggered, this, &HelpMenu::Domovskstrnka1Click);
}

void HelpMenu::kolnek2Click()
{
    m_host.showCentred(m_help, true);
}

// The FAQ ships with the program under its own name, whatever the executable is called.
void HelpMenu::faqClick()
{
    // The directory already ends in '/', so the name is simply appended: "/opt/denovka/" gives
    // "/opt/denovka/faq.html". A directory without the slash would give a wrong path.
    m_shell.openFile(m_programDirectory + QStringLiteral("faq.html"));
}

void HelpMenu::Domovskstrnka1Click()
{
    m_shell.openUrl(QUrl(ProgramAddresses::homePage()));
}

} // namespace denovka
