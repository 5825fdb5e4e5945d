#include "gui/anniversaries/anniversary_tab.h"

#include "core/anniversaries/anniversary_details.h"
#include "core/anniversaries/countdown_texts.h"
#include "core/plans/plan_dates.h"
#include "core/records/record_store.h"
#include "gui/anniversaries/edit_anniversary_dialog.h"
#include "gui/anniversaries/new_anniversary_dialog.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window_commands.h"
#include "gui/app/services.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/message_panel.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/record_tab_page.h"
#include "gui/widgets/windows_font.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace denovka {

namespace {

constexpr int valueGap = 6;

} // namespace

AnniversaryTab::AnniversaryTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records,
                               Services &services, MainWindowCommands &commands)
    : QObject(client)
    , m_menu(menu)
    , m_records(records)
    , m_services(services)
    , m_commands(commands)
{
    const RecordTabPage tab = addRecordTabPage(
        pages, client,
        {QStringLiteral("Výročí"), QStringLiteral("Seznam výročí:"), QStringLiteral(" Detaily aktuálního výročí  "),
         QStringLiteral("groupbox2"), 180, QStringLiteral("Panel3"), noCurrentAnniversaryCaption(),
         QStringLiteral("lvVyroci"), anniversaryListHint(), 150});
    m_tab = tab;
    m_list = tab.list;
    m_panel = tab.panel;
    addRecordContextMenu(m_list,
                         {"popup_vyr",
                          {{{"pop_nove_vyr", "Nové výročí..."},
                            {"pop_upr_vyr", "Upravit aktuální výročí..."},
                            {"pop_maz_vyr", "Smazat aktuální výročí"}}}},
                         menu.vytvor2, menu.uprav2, menu.vymaz2);
    buildDetails(tab.details);
    m_panelLines = new MessagePanel(m_panel,
                                    {"Label29", "Label30", "tecky2a", "Label31", "SpeedButton3", "SpeedButton2",
                                     planLinkText(), previousAnniversaryHint(), nextAnniversaryHint()});

    connect(&records, &RecordStore::anniversariesChanged, this, &AnniversaryTab::anniversariesChanged);
    connect(&records, &RecordStore::plansChanged, this, &AnniversaryTab::plansChanged);
    connect(m_list, &RecordList::currentRecordChanged, this, &AnniversaryTab::lvVyrociClick);
    connect(m_list, &RecordList::leftForAnotherControl, this, &AnniversaryTab::lvVyrociExit);
    connect(m_panelLines, &MessagePanel::previousClicked, this, &AnniversaryTab::SpeedButton3Click);
    connect(m_panelLines, &MessagePanel::nextClicked, this, &AnniversaryTab::SpeedButton2Click);
    connect(m_panelLines, &MessagePanel::linkClicked, this, &AnniversaryTab::Label31Click);
    connect(menu.vytvor2, &QAction::triggered, this, &AnniversaryTab::vytvor2Click);
    connect(menu.uprav2, &QAction::triggered, this, &AnniversaryTab::uprav2Click);
    connect(menu.vymaz2, &QAction::triggered, this, &AnniversaryTab::vymaz2Click);
}

void AnniversaryTab::buildDetails(QWidget *details)
{
    m_name = addDetailLabel(details, QStringLiteral("vyr_nazev"), QString(), QPoint(10, 20), true);
    m_name->setFont(timesFont(12, true));
    const QStringList captions{QStringLiteral("Text:"), QStringLiteral("Datum:"), QStringLiteral("Zobrazovat dopředu "),
                               QStringLiteral("Použít: ")};
    const QStringList captionNames{QString(), QString(), QStringLiteral("vyr_dopredu_popis"), QString()};
    const QStringList values{QStringLiteral("vyr_text"), QStringLiteral("vyr_datum"), QStringLiteral("vyr_dopredu"),
                             QStringLiteral("vyr_pouziti")};
    for (int i = 0; i < captions.size(); ++i) {
        m_captions.append(addDetailLabel(details, captionNames[i], captions[i], QPoint(10, 56 + 26 * i), true));
        m_values.append(addDetailLabel(details, values[i], QString(), QPoint(10, 56 + 26 * i)));
    }
    m_textCut = addDetailLabel(details, QStringLiteral("tecky2"), QStringLiteral("..."), QPoint(236, 56));
    clearDetails();
}

void AnniversaryTab::setDialogs(Tnove_vyr *newAnniversary, Tvyr_uprav *editAnniversary)
{
    m_newAnniversary = newAnniversary;
    m_editAnniversary = editAnniversary;
}

QString AnniversaryTab::panelCaption() const
{
    return m_panel->text();
}

void AnniversaryTab::refreshAnniversaryList()
{
    const AnniversaryList &anniversaries = m_records.anniversaries();
    QStringList names;
    names.reserve(anniversaries.size());
    for (const RVyroci &anniversary : anniversaries) {
        names.append(anniversary.name);
    }
    m_list->setNames(names);
    lvVyrociClick();
}

void AnniversaryTab::focusAnniversaryList()
{
    m_commands.showTab(MainWindowCommands::AnniversaryPage);
    m_list->setFocus();
    m_list->clearSelection();
    lvVyrociClick();
}

void AnniversaryTab::zkus_vyroci()
{
    m_panelShown = true;
    const QDate today = m_services.clock.now().date();
    CurrentAnniversaries current = countdownList(m_records.anniversaries(), m_services.formats, today);
    // Whether plans run is judged for this same day and these records, never from an older list.
    const bool plansRunning = std::ranges::any_of(
        m_records.plans(), [&](const RPlan &plan) { return isRunning(plan, m_services.formats, today); });
    m_countdown = AnniversaryPanel(std::move(current), plansRunning);
    showCountdown();
}

void AnniversaryTab::showCountdown()
{
    m_panelLines->render(m_countdown.view());
}

void AnniversaryTab::SpeedButton3Click()
{
    m_countdown.previous();
    showCountdown();
}

void AnniversaryTab::SpeedButton2Click()
{
    m_countdown.next();
    showCountdown();
}

void AnniversaryTab::Label31Click()
{
    m_commands.showTab(MainWindowCommands::PlanPage);
    zkus_vyroci();
}

void AnniversaryTab::clearDetails()
{
    m_name->hide();
    for (QLabel *value : std::as_const(m_values)) {
        value->hide();
    }
    m_textCut->hide();
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_captions[0], m_values[0], m_textCut}) {
        hinted->setToolTip(QString());
    }
    m_menu.uprav2->setEnabled(false);
    m_menu.vymaz2->setEnabled(false);
}

void AnniversaryTab::lvVyrociClick()
{
    const int selected = m_list->selectedRow();
    if (selected < 0 || selected >= m_records.anniversaries().size()) {
        clearDetails();
        return;
    }
    m_selectedAnniversary = selected;
    const AnniversaryDetails details =
        anniversaryDetails(m_records.anniversaries().at(selected), m_services.formats, m_services.clock.now().date());
    m_name->setText(details.name);
    m_name->adjustSize();
    m_name->show();
    m_captions[2]->setText(details.daysAheadCaption);
    m_captions[2]->adjustSize();
    const QStringList texts{details.text, details.date, details.daysAheadValue, details.usage};
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *value = m_values[i];
        value->setText(texts[i]);
        value->adjustSize();
        // The caption's own width, as it may not have been shown yet.
        const QLabel *caption = m_captions[i];
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
        value->show();
    }
    m_menu.uprav2->setEnabled(true);
    m_menu.vymaz2->setEnabled(true);
    cutAtMark(m_values[0], m_textCut, {m_captions[0], m_values[0], m_textCut});
}

void AnniversaryTab::lvVyrociExit()
{
    m_list->clearSelection();
    clearDetails();
}

void AnniversaryTab::anniversariesChanged(const RecordChange &change)
{
    // Fields changed in place leave the names, and the row the user chose, as they are.
    if (change.kind != RecordChange::Kind::Edited) {
        refreshAnniversaryList();
    }
    if (m_panelShown) {
        zkus_vyroci();
    }
}

void AnniversaryTab::plansChanged()
{
    if (m_panelShown) {
        zkus_vyroci();
    }
}

void AnniversaryTab::vytvor2Click()
{
    m_commands.showTab(MainWindowCommands::AnniversaryPage);
    m_commands.showCentred(m_newAnniversary, true);
    if (m_commands.isCompact()) {
        m_commands.Skrtkolnek1Click();
    }
    // Written whether the dialog stored anything or not.
    m_commands.ulozit_vyr();
}

void AnniversaryTab::uprav2Click()
{
    if (m_selectedAnniversary < 0 || m_selectedAnniversary >= m_records.anniversaries().size()) {
        return;
    }
    m_editAnniversary->setRadek(m_selectedAnniversary);
    m_editAnniversary->fill(m_records.anniversaries().at(m_selectedAnniversary));
    m_commands.showCentred(m_editAnniversary, true);
    // Written whether the dialog stored anything or not.
    m_commands.ulozit_vyr();
}

void AnniversaryTab::vymaz2Click()
{
    if (m_selectedAnniversary < 0 || m_selectedAnniversary >= m_records.anniversaries().size()) {
        return;
    }
    const QString question = anniversaryDeleteQuestion(m_records.anniversaries().at(m_selectedAnniversary).name);
    if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes) {
        m_records.removeAnniversary(m_selectedAnniversary);
        m_selectedAnniversary = -1;
        m_commands.ulozit_vyr();
    }
}

void AnniversaryTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
