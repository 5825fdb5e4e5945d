#include "gui/anniversaries/anniversary_info_window.h"

#include "core/anniversaries/anniversary_details.h"
#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/info_window_form.h"
#include "gui/widgets/window_access_keys.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

namespace denovka {

namespace {

constexpr int windowWidth = 320;

} // namespace

Thint_vyr::Thint_vyr(QWidget *parent, RecordStore &records, WindowHost &host, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_services(services)
{
    setObjectName(QStringLiteral("Thint_vyr"));
    setWindowTitle(QStringLiteral("Výročí"));
    setWindowFlags(fixedDialogFlags);
}

Thint_vyr::~Thint_vyr() = default;

void Thint_vyr::buildControls()
{
    m_form = std::make_unique<InfoWindowForm>(*this, windowWidth,
                                              InfoWindowForm::Item{"uprav_vyr", QStringLiteral("Upravit výročí...")},
                                              InfoWindowForm::Item{"smazat_vyr", QStringLiteral("Smazat výročí")});
    m_name = m_form->addRow("Label2", QStringLiteral("Název výročí:"), "Label3");
    m_text = m_form->addRow("Label4", QStringLiteral("Text výročí:"), "Label5");
    m_form->cutLastRow("tecky1c");
    m_daysAhead = m_form->addLine("Label6");
    m_usage = m_form->addRow("Label7", QStringLiteral("Použít:"), "Label8");
    m_form->addButtons();
    m_form->editAction()->setEnabled(bool(m_editor));
    connect(m_form->optionsButton(), &QPushButton::clicked, this, &Thint_vyr::BitBtn2Click);
    connect(m_form->editAction(), &QAction::triggered, this, &Thint_vyr::uprav_vyrClick);
    connect(m_form->deleteAction(), &QAction::triggered, this, &Thint_vyr::smazat_vyrClick);
    giveAccessKeys(this);
}

// Access from outside buildControls() that may come first goes through here, as m_form is null
// until the controls are built.
InfoWindowForm &Thint_vyr::form()
{
    ensureControls();
    return *m_form;
}

void Thint_vyr::setEditor(Editor editor)
{
    m_editor = std::move(editor);
    if (m_form) {
        m_form->editAction()->setEnabled(bool(m_editor));
    }
}

// Gives null for a position outside the entries, the initial -1 included. The pointer leads into
// m_entries, so it must not be kept across setEntries().
const InfoEntry<RVyroci> *Thint_vyr::shownEntry() const
{
    return m_shown >= 0 && m_shown < m_entries.size() ? &m_entries.at(m_shown) : nullptr;
}

void Thint_vyr::showEntry(qsizetype position, const QString &caption, const QString &heading)
{
    m_shown = position;
    const InfoEntry<RVyroci> *entry = shownEntry();
    if (!entry) {
        return;
    }
    const RVyroci &anniversary = entry->record;
    // form() has to come before the labels below are used: it builds them on the first call, and
    // until then they are null.
    form().heading()->setText(heading);
    setWindowTitle(caption);
    m_name->setText(anniversary.name);
    m_text->setText(anniversary.text);
    m_daysAhead->setText(anniversaryInfoDaysAhead(anniversary));
    m_daysAhead->adjustSize();
    m_usage->setText(usageText(anniversary));
    centreOnPointer(*this);
    exec();
}

void Thint_vyr::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("Label1")}),
                          m_host.otherWindowColours(SettingsLine::colour_calendar));
        form().fit();
    }
}

void Thint_vyr::BitBtn2Click()
{
    // Set as soon as the menu opens, whatever is chosen in it, and kept until clearOptionsMark().
    m_optionsMark = true;
    form().optionsMenu()->popup(QCursor::pos());
}

void Thint_vyr::uprav_vyrClick()
{
    const InfoEntry<RVyroci> *entry = shownEntry();
    if (!entry || !m_editor) {
        return;
    }
    m_editor(entry->row, entry->record);
    // The editor returns no result, so the window closes whether or not the change was kept.
    accept();
}

void Thint_vyr::smazat_vyrClick()
{
    const InfoEntry<RVyroci> *entry = shownEntry();
    if (!entry) {
        return;
    }
    if (m_services.prompter.ask(Prompt{anniversaryInfoDeleteQuestion(), anniversaryInfoDeleteTitle(),
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) !=
        QMessageBox::Yes) {
        return;
    }
    // The anniversary tab shows the list and its details anew when the caller re-sorts after its
    // pass: re-sorting now would move the rows of the copies still to come.
    if (entry->row < m_records.anniversaries().size()) {
        m_records.removeAnniversary(int(entry->row));
    }
    // Also reached when the row lies past the end of the list: nothing is removed then, but the
    // window still closes.
    accept();
}

} // namespace denovka
