#include "gui/anniversaries/anniversary_tab.h"

#include "core/anniversaries/anniversary_details.h"
#include "core/anniversaries/countdown_texts.h"
#include "core/plans/plan_dates.h"
#include "core/records/record_store.h"
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"

#include <QLabel>

#include <algorithm>

namespace denovka {

namespace {

RecordTabParts anniversaryTabParts()
{
    return {
        {{QStringLiteral("Výročí"), QStringLiteral("Seznam výročí:"), QStringLiteral(" Detaily aktuálního výročí  "),
          QStringLiteral("groupbox2"), 180, QStringLiteral("Panel3"), noCurrentAnniversaryCaption(),
          QStringLiteral("lvVyroci"), anniversaryListHint(), 150},
         {"popup_vyr",
          {{{"pop_nove_vyr", "Nové výročí..."},
            {"pop_upr_vyr", "Upravit aktuální výročí..."},
            {"pop_maz_vyr", "Smazat aktuální výročí"}}}},
         QStringLiteral("vyr_nazev"),
         {QStringLiteral("Text:"), QStringLiteral("Datum:"), QStringLiteral("Zobrazovat dopředu "),
          QStringLiteral("Použít: ")},
         {QString(), QString(), QStringLiteral("vyr_dopredu_popis"), QString()},
         {QStringLiteral("vyr_text"), QStringLiteral("vyr_datum"), QStringLiteral("vyr_dopredu"),
          QStringLiteral("vyr_pouziti")},
         QStringLiteral("tecky2"),
         RecordPages::AnniversaryPage},
        {"Label29", "Label30", "tecky2a", "Label31", "SpeedButton3", "SpeedButton2", planLinkText(),
         previousAnniversaryHint(), nextAnniversaryHint()},
        RecordPages::PlanPage,
    };
}

} // namespace

template class RecordTabOf<AnniversaryKind>;

AnniversaryTab::AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records,
                               Services &services, CompactControl &compact, WindowHost &host, RecordPages &recordPages,
                               FileWriters &writers)
    : RecordTabOf(pages, client, anniversaryTabParts(), {menu.vytvor2, menu.uprav2, menu.vymaz2}, records, services,
                  compact, host, recordPages, writers)
{
    buildAtFirstShowing();
}

RecordTab::DetailTexts AnniversaryTab::detailTexts(int row, const QDate &today)
{
    const AnniversaryDetails details = anniversaryDetails(records().at(row), m_services.formats, today);
    m_captions[2]->setText(details.daysAheadCaption);
    m_captions[2]->adjustSize();
    return {details.name, {details.text, details.date, details.daysAheadValue, details.usage}};
}

void AnniversaryTab::makePanel(const QDate &today)
{
    CurrentAnniversaries current = countdownList(records(), m_services.formats, today);
    // Whether plans run is judged for this same day and these records, never from an older list.
    const bool plansRunning = std::ranges::any_of(
        m_records.plans(), [&](const RPlan &plan) { return isRunning(plan, m_services.formats, today); });
    m_panelModel = AnniversaryPanel(std::move(current), plansRunning);
}

} // namespace denovka
