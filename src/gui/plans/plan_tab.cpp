#include "gui/plans/plan_tab.h"

#include "gui/app/main_menu.h"
#include "gui/widgets/record_tab_page.h"

#include <QWidget>

namespace denovka {

PlanTab::PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu)
    : QObject(client)
{
    const RecordTabPage tab = addRecordTabPage(
        pages, client,
        {QStringLiteral("Plánovač"), QStringLiteral("Seznam plánů:"), QStringLiteral(" Detaily aktuálního plánu"),
         QStringLiteral("groupbox3"), 180, QStringLiteral("Panel5"), QStringLiteral("Žádný plán není aktuální"),
         QStringLiteral("lvPlan"), QStringLiteral("Plány řazeny podle abecedy"), 150});
    m_tab = tab;
    m_list = tab.list;
    m_panel = tab.panel;
    addRecordContextMenu(m_list,
                         {"popup_plan",
                          {{{"pop_novy_plan", "Nový plán..."},
                            {"pop_upr_plan", "Upravit aktuální plán..."},
                            {"pop_maz_plan", "Smazat aktuální plán"}}}},
                         menu.Novpln1, menu.upravit3, menu.vymazat3);
}

void PlanTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
