/*
 * Connects the submenu's opening and its two actions to the autorun entry. Opening reads the entry
 * and enables either creation or removal; creation is left to the dialog, while removal is
 * confirmed and done here.
 */
#include "gui/app/autorun_menu.h"

#include "gui/app/autorun_dialog.h"
#include "gui/app/main_menu.h"
#include "gui/app/window_host.h"
#include "platform/autorun.h"
#include "platform/prompter.h"

#include <QAction>
#include <QMenu>

namespace denovka {

AutorunMenu::AutorunMenu(QObject *parent, MainMenu &menu, Autorun &autorun, Prompter &prompter, WindowHost &host,
                         const LazyWindow<Tautorun_hod> &dialog)
    : QObject(parent)
    , m_menu(menu)
    , m_autorun(autorun)
    , m_prompter(prompter)
    , m_host(host)
    , m_dialog(dialog)
{
    connect(m_menu.Autorun1, &QMenu::aboutToShow, this, &AutorunMenu::Autorun1Click);
    connect(m_menu.Vytvoit1, &QAction::triggered, this, &AutorunMenu::Vytvoit1Click);
    connect(m_menu.Smazat1, &QAction::triggered, this, &AutorunMenu::Smazat1Click);
}

void AutorunMenu::Autorun1Click()
{
    // An empty string means there is no entry, so exactly one of the two actions is enabled.
    const bool exists = !m_autorun.read().isEmpty();
    m_menu.Vytvoit1->setEnabled(!exists);
    m_menu.Smazat1->setEnabled(exists);
}

void AutorunMenu::Vytvoit1Click()
{
    m_host.showCentred(m_dialog, true);
}

void AutorunMenu::Smazat1Click()
{
    const QMessageBox::StandardButton answer = m_prompter.ask(Prompt{
        QStringLiteral("Má se automatické spouštění programu opravdu odstranit?"), QStringLiteral("Smazat Autorun?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    // The actions stay as they are after the removal; the next opening reads the entry again.
    if (answer == QMessageBox::Yes) {
        m_autorun.remove();
    }
}

} // namespace denovka
