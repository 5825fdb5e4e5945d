#include "gui/plans/plan_tab.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/plans/plan_details.h"
#include "core/plans/progress_texts.h"
#include "core/records/record_store.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window_commands.h"
#include "gui/app/services.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"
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

PlanTab::PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 MainWindowCommands &commands)
    : QObject(client)
    , m_menu(menu)
    , m_records(records)
    , m_services(services)
    , m_commands(commands)
{
    const RecordTabPage tab = addRecordTabPage(pages, client,
                                               {QStringLiteral("Plánovač"), QStringLiteral("Seznam plánů:"),
                                                QStringLiteral(" Detaily aktuálního plánu"),
                                                QStringLiteral("groupbox3"), 180, QStringLiteral("Panel5"),
                                                noRunningPlanCaption(), QStringLiteral("lvPlan"), planListHint(), 150});
    m_tab = tab;
    m_list = tab.list;
    m_panel = tab.panel;
    addRecordContextMenu(m_list,
                         {"popup_plan",
                          {{{"pop_novy_plan", "Nový plán..."},
                            {"pop_upr_plan", "Upravit aktuální plán..."},
                            {"pop_maz_plan", "Smazat aktuální plán"}}}},
                         menu.Novpln1, menu.upravit3, menu.vymazat3);
    buildDetails(tab.details);
    m_panelLines = new MessagePanel(m_panel,
                                    {"Label40", "Label41", "tecky3a", "Label34", "SpeedButton6", "SpeedButton4",
                                     anniversaryLinkText(), previousPlanHint(), nextPlanHint()});

    connect(&records, &RecordStore::plansChanged, this, &PlanTab::plansChanged);
    connect(&records, &RecordStore::anniversariesChanged, this, &PlanTab::anniversariesChanged);
    connect(m_list, &RecordList::currentRecordChanged, this, &PlanTab::lvPlanClick);
    connect(m_list, &RecordList::leftForAnotherControl, this, &PlanTab::lvPlanExit);
    connect(m_panelLines, &MessagePanel::previousClicked, this, &PlanTab::SpeedButton6Click);
    connect(m_panelLines, &MessagePanel::nextClicked, this, &PlanTab::SpeedButton4Click);
    connect(m_panelLines, &MessagePanel::linkClicked, this, &PlanTab::Label34Click);
    connect(menu.Novpln1, &QAction::triggered, this, &PlanTab::Novpln1Click);
    connect(menu.upravit3, &QAction::triggered, this, &PlanTab::upravit3Click);
    connect(menu.vymazat3, &QAction::triggered, this, &PlanTab::vymazat3Click);
}

void PlanTab::buildDetails(QWidget *details)
{
    m_name = addDetailLabel(details, QStringLiteral("plan_nazev"), QString(), QPoint(10, 20), true);
    m_name->setFont(timesFont(12, true));
    const QStringList captions{QStringLiteral("Text:"), QStringLiteral("První den:"), QStringLiteral("Poslední den:")};
    const QStringList values{QStringLiteral("plan_text"), QStringLiteral("plan_prvni"),
                             QStringLiteral("plan_posledni")};
    for (int i = 0; i < captions.size(); ++i) {
        m_captions.append(addDetailLabel(details, QString(), captions[i], QPoint(10, 56 + 26 * i), true));
        m_values.append(addDetailLabel(details, values[i], QString(), QPoint(10, 56 + 26 * i)));
    }
    m_textCut = addDetailLabel(details, QStringLiteral("tecky3"), QStringLiteral("..."), QPoint(236, 56));
    clearDetails();
}

void PlanTab::setDialogs(Tnovy_plan *newPlan, Tplan_uprav *editPlan)
{
    m_newPlan = newPlan;
    m_editPlan = editPlan;
}

QString PlanTab::panelCaption() const
{
    return m_panel->text();
}

void PlanTab::refreshPlanList()
{
    const PlanList &plans = m_records.plans();
    QStringList names;
    names.reserve(plans.size());
    for (const RPlan &plan : plans) {
        names.append(plan.name);
    }
    m_list->setNames(names);
    lvPlanClick();
}

void PlanTab::focusPlanList()
{
    m_commands.showTab(MainWindowCommands::PlanPage);
    m_list->setFocus();
    m_list->clearSelection();
    lvPlanClick();
}

void PlanTab::zkus_plan()
{
    m_panelShown = true;
    const QDate today = m_services.clock.now().date();
    RunningPlans running = progressList(m_records.plans(), m_services.formats, today);
    // Whether anniversaries are current is judged for this same day and these records, never from an older list.
    const bool anniversariesCurrent = std::ranges::any_of(m_records.anniversaries(), [&](const RVyroci &anniversary) {
        return isCurrent(anniversary, m_services.formats, today);
    });
    m_progress = PlanPanel(std::move(running), anniversariesCurrent);
    showProgress();
}

void PlanTab::showProgress()
{
    m_panelLines->render(m_progress.view());
}

void PlanTab::SpeedButton6Click()
{
    m_progress.previous();
    showProgress();
}

void PlanTab::SpeedButton4Click()
{
    m_progress.next();
    showProgress();
}

void PlanTab::Label34Click()
{
    m_commands.showTab(MainWindowCommands::AnniversaryPage);
    zkus_plan();
}

void PlanTab::clearDetails()
{
    m_name->hide();
    for (QLabel *value : std::as_const(m_values)) {
        value->hide();
    }
    m_textCut->hide();
    for (QWidget *hinted : std::initializer_list<QWidget *>{m_captions[0], m_values[0], m_textCut}) {
        hinted->setToolTip(QString());
    }
    m_menu.upravit3->setEnabled(false);
    m_menu.vymazat3->setEnabled(false);
}

void PlanTab::lvPlanClick()
{
    const int selected = m_list->selectedRow();
    if (selected < 0 || selected >= m_records.plans().size()) {
        clearDetails();
        return;
    }
    m_selectedPlan = selected;
    const PlanDetails details =
        planDetails(m_records.plans().at(selected), m_services.formats, m_services.clock.now().date());
    m_name->setText(details.name);
    m_name->adjustSize();
    m_name->show();
    const QStringList texts{details.text, details.firstDay, details.lastDay};
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *value = m_values[i];
        value->setText(texts[i]);
        value->adjustSize();
        // The caption's own width, as it may not have been shown yet.
        const QLabel *caption = m_captions[i];
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
        value->show();
    }
    m_menu.upravit3->setEnabled(true);
    m_menu.vymazat3->setEnabled(true);
    cutAtMark(m_values[0], m_textCut, {m_captions[0], m_values[0], m_textCut});
}

void PlanTab::lvPlanExit()
{
    m_list->clearSelection();
    clearDetails();
}

void PlanTab::plansChanged(const RecordChange &change)
{
    // Fields changed in place leave the names, and the row the user chose, as they are.
    if (change.kind != RecordChange::Kind::Edited) {
        refreshPlanList();
    }
    if (m_panelShown) {
        zkus_plan();
    }
}

void PlanTab::anniversariesChanged()
{
    if (m_panelShown) {
        zkus_plan();
    }
}

void PlanTab::Novpln1Click()
{
    m_commands.showTab(MainWindowCommands::PlanPage);
    m_commands.showCentred(m_newPlan, true);
    if (m_commands.isCompact()) {
        m_commands.Skrtkolnek1Click();
    }
    // Written whether the dialog stored anything or not.
    m_commands.ulozit_plan();
}

void PlanTab::upravit3Click()
{
    if (m_selectedPlan < 0 || m_selectedPlan >= m_records.plans().size()) {
        return;
    }
    m_editPlan->setRadek(m_selectedPlan);
    m_editPlan->fill(m_records.plans().at(m_selectedPlan));
    m_commands.showCentred(m_editPlan, true);
    // Written whether the dialog stored anything or not.
    m_commands.ulozit_plan();
}

void PlanTab::vymazat3Click()
{
    if (m_selectedPlan < 0 || m_selectedPlan >= m_records.plans().size()) {
        return;
    }
    const QString question = planDeleteQuestion(m_records.plans().at(m_selectedPlan).name);
    if (m_services.prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                       QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes) {
        m_records.removePlan(m_selectedPlan);
        m_selectedPlan = -1;
        m_commands.ulozit_plan();
    }
}

void PlanTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
