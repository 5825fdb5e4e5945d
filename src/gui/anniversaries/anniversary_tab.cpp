#include "gui/anniversaries/anniversary_tab.h"

#include "gui/app/main_menu.h"
#include "gui/widgets/record_tab_page.h"

#include <QLabel>

namespace denovka {

AnniversaryTab::AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu)
    : QObject(client)
{
    const RecordTabPage tab = addRecordTabPage(
        pages, client,
        {QStringLiteral("Výročí"), QStringLiteral("Seznam výročí:"), QStringLiteral(" Detaily aktuálního výročí  "),
         QStringLiteral("groupbox2"), 180, QStringLiteral("Panel3"), QStringLiteral("Žádné výročí není aktuální"),
         QStringLiteral("lvVyroci"), QStringLiteral("Výročí řazena dle abecedy"), 150});
    m_tab = tab;
    m_list = tab.list;
    m_panel = tab.panel;
    addRecordContextMenu(m_list,
                         {"popup_vyr",
                          {{{"pop_nove_vyr", "Nové výročí..."},
                            {"pop_upr_vyr", "Upravit aktuální výročí..."},
                            {"pop_maz_vyr", "Smazat aktuální výročí"}}}},
                         menu.vytvor2, menu.uprav2, menu.vymaz2);
}

QString AnniversaryTab::panelCaption() const
{
    return m_panel->text();
}

void AnniversaryTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
