/*
 * Shows one task in a modal window, with a menu to edit or delete it. showTaskInfo looks up the
 * row, showEntry fills the labels and runs the window, and FormShow restyles the date and fits the
 * layout as it appears. The menu handlers act on the entry at m_shown and close the window, which
 * lets showTaskInfo return whether the menu was used. Its caller needs that answer to decide on
 * re-sorting and writing.
 */
#include "gui/tasks/task_info_window.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"
#include "gui/tasks/edit_task_dialog.h"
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

constexpr int windowWidth = 340;

} // namespace

Thint_upom::Thint_upom(QWidget *parent, RecordStore &records, WindowHost &host, Services &services,
                       const LazyWindow<Tuprav> &editTask)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_services(services)
    , m_editTask(editTask)
{
    setObjectName(QStringLiteral("Thint_upom"));
    setWindowTitle(QStringLiteral("Upomínka"));
    setWindowFlags(fixedDialogFlags);
}

Thint_upom::~Thint_upom() = default;

// cutLastRow applies to the row added just before it, so the calls for name and text must stay
// directly behind their addRow. The heading set here is a placeholder that showEntry replaces.
void Thint_upom::buildControls()
{
    m_form = std::make_unique<InfoWindowForm>(
        *this, windowWidth, InfoWindowForm::Item{"Upravitupomnku1", QStringLiteral("Upravit upomínku...")},
        InfoWindowForm::Item{"Smazatupomnku1", QStringLiteral("Smazat upomínku")});
    m_form->heading()->setText(QStringLiteral("Upomínce ze dne "));
    m_name = m_form->addRow("Label2", QStringLiteral("Název upomínky:"), "Label3");
    m_form->cutLastRow("tecky1b");
    m_text = m_form->addRow("Label4", QStringLiteral("Text upomínky:"), "Label5");
    m_form->cutLastRow("tecky1c");
    m_date = m_form->addRow("Label6", QStringLiteral("Datum upomínky:"), "Label7");
    m_time = m_form->addRow("Label8", QStringLiteral("Čas upomínky:"), "Label9");
    m_retro = m_form->addRow("Label10", QStringLiteral("Zobrazovat zpětně:"), "Label11");
    m_form->addButtons();
    connect(m_form->optionsButton(), &QPushButton::clicked, this, &Thint_upom::BitBtn2Click);
    connect(m_form->editAction(), &QAction::triggered, this, &Thint_upom::Upravitupomnku1Click);
    connect(m_form->deleteAction(), &QAction::triggered, this, &Thint_upom::Smazatupomnku1Click);
    giveAccessKeys(this);
}

// Goes through ensureControls so that the form can be used before the window has first been shown.
// Reach for m_form through here outside buildControls.
InfoWindowForm &Thint_upom::form()
{
    ensureControls();
    return *m_form;
}

// Null when m_shown lies outside the entries; the handlers and showEntry then do nothing.
const InfoEntry<Upominka> *Thint_upom::shownEntry() const
{
    return m_shown >= 0 && m_shown < m_entries.size() ? &m_entries.at(m_shown) : nullptr;
}

void Thint_upom::showEntry(qsizetype position, const QString &caption, const QString &heading)
{
    m_shown = position;
    const InfoEntry<Upominka> *entry = shownEntry();
    if (!entry) {
        return;
    }
    const Upominka &task = entry->record;
    // This call has to come before the labels are used: form() has the controls built, and m_name
    // and the other label pointers are set there.
    form().heading()->setText(heading);
    setWindowTitle(caption);
    m_name->setText(task.name);
    m_text->setText(task.text);
    m_date->setText(task.when);
    m_time->setText(task.time);
    // "0" means yes, as the position of "Ano" in the task form's list; any other value reads as
    // "Ne".
    m_retro->setText(task.retro_check == u"0" ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    centreOnPointer(*this);
    // Blocks until the window closes, so the menu handlers run inside this call.
    exec();
}

bool Thint_upom::showTaskInfo(int row, const QString &heading, const QString &caption)
{
    if (row < 0 || row >= m_records.tasks().size()) {
        return false;
    }
    // Cleared before each showing, or a menu opened for an earlier task would be reported for this
    // one too.
    clearOptionsMark();
    setEntries({InfoEntry<Upominka>{m_records.tasks().at(row), row}});
    showEntry(0, caption, heading);
    return optionsMark();
}

void Thint_upom::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. FormShow must not run again then, because the date label may already hold the phrase
    // instead of the stored code.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Thint_upom::FormShow()
{
    colourOtherWindow(labelledWindowParts(this, {form().heading()}),
                      m_host.otherWindowColours(SettingsLine::colour_calendar));
    // A one-off date stands upright; a repeat code, known or not, leans and reads as its phrase.
    const bool isDate = oneOffDate(m_date->text(), m_services.formats, m_services.clock.now().date()).has_value();
    // Italic is set both ways because the window is reused: a date shown after a repeat code has
    // to lose the slant.
    QFont dateFont = m_date->font();
    dateFont.setItalic(!isDate);
    m_date->setFont(dateFont);
    if (!isDate) {
        m_date->setText(infoDisplayText(m_date->text()));
    }
    // Comes last, when the texts and the font that decide the size are final.
    form().fit();
}

void Thint_upom::BitBtn2Click()
{
    // Opening the menu is enough to count as use, even if the user picks nothing from it.
    m_optionsMark = true;
    form().optionsMenu()->popup(QCursor::pos());
}

void Thint_upom::Upravitupomnku1Click()
{
    const InfoEntry<Upominka> *entry = shownEntry();
    if (!entry) {
        return;
    }
    // The editor gets the row as well as the record, since the record alone does not say which
    // list entry it came from.
    m_editTask->setRadek(int(entry->row));
    m_editTask->fill(entry->record);
    m_host.showCentred(m_editTask, true);
    // Ends the exec() in showEntry, and control goes back to the caller of showTaskInfo.
    accept();
}

void Thint_upom::Smazatupomnku1Click()
{
    const InfoEntry<Upominka> *entry = shownEntry();
    if (!entry) {
        return;
    }
    // Any answer but Yes leaves the window open with the task untouched.
    if (m_services.prompter.ask(Prompt{QStringLiteral("Opravdu chcete vymazat aktuální záznam?"),
                                       QStringLiteral("Smazat aktuální?"), QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes) {
        return;
    }
    // The task tab shows the list and its details anew when the caller re-sorts after its pass:
    // re-sorting now would move the rows of the copies still to come.
    if (entry->row < m_records.tasks().size()) {
        // With rows visited from the highest down, removing row 7 leaves a row 3 still to be shown
        // in its place. A row beyond the end of the list is skipped, and the window closes all the
        // same.
        m_records.removeTask(int(entry->row));
    }
    accept();
}

} // namespace denovka
