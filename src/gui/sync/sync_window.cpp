/*
 * Builds the calendar sync dialog and carries its fields to and from the runner. The constructor
 * creates the controls, connects the runner's signals and then fills the fields from the stored
 * set-up. From there the fields are the working copy, which typedSetup reads back. The search
 * sends them straight to discovery without saving, while Save and Sync go through saveTyped first.
 * Results come back by signal into the result label, and the runner and prompter are held by
 * reference, so both must outlive the window.
 */
#include "gui/sync/sync_window.h"

#include "core/sync/sync_setup.h"
#include "gui/sync/sync_runner.h"
#include "gui/widgets/form_grid.h"
#include "platform/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace denovka {

namespace {

constexpr int windowWidth = 460;
// The spin box counts in minutes, so this is 1440, one full day.
constexpr int longestInterval = 24 * 60;
constexpr int resultLines = 4;

// The box is returned without a parent; adding it to a layout of the window is what gives it an
// owner.
QCheckBox *checkBox(const QString &text, const QString &name)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

} // namespace

SyncWindow::SyncWindow(QWidget *parent, SyncRunner &runner, Prompter &prompter)
    : QDialog(parent)
    , m_runner(runner)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("syncWindow"));
    setWindowTitle(QStringLiteral("Denovka: Synchronizace s kalendářem"));
    setMinimumWidth(windowWidth);

    FormGrid grid(*this, QStringLiteral("Synchronizace s kalendářem"), QStringLiteral("heading"));
    m_server = grid.addRow<QLineEdit>(QStringLiteral("Adresa serveru:"), QStringLiteral("serverCaption"),
                                      QStringLiteral("serverEdit"))
                   .control;
    m_server->setPlaceholderText(QStringLiteral("https://"));
    m_user =
        grid.addRow<QLineEdit>(QStringLiteral("Uživatel:"), QStringLiteral("userCaption"), QStringLiteral("userEdit"))
            .control;
    m_password = grid.addRow<QLineEdit>(QStringLiteral("Heslo:"), QStringLiteral("passwordCaption"),
                                        QStringLiteral("passwordEdit"))
                     .control;
    m_password->setEchoMode(QLineEdit::Password);
    m_calendar = grid.addRow<QComboBox>(QStringLiteral("Kalendář:"), QStringLiteral("calendarCaption"),
                                        QStringLiteral("calendarCombo"))
                     .control;
    m_find = new QPushButton(QStringLiteral("Najít kalendáře"));
    m_find->setObjectName(QStringLiteral("findButton"));
    // Qt lets Enter press the buttons of a dialog unless this is off. Without it, Enter typed in a
    // field could start a search.
    m_find->setAutoDefault(false);
    auto *findRow = new QWidget;
    auto *findLayout = new QHBoxLayout(findRow);
    findLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stands before the button and pushes it to the right edge. In the sync row below
    // it comes after the button, which therefore stays at the left.
    findLayout->addStretch(1);
    findLayout->addWidget(m_find);
    grid.addWide(findRow);

    m_tasks = checkBox(QStringLiteral("úkoly"), QStringLiteral("tasksCheck"));
    m_anniversaries = checkBox(QStringLiteral("výročí"), QStringLiteral("anniversariesCheck"));
    m_plans = checkBox(QStringLiteral("plány"), QStringLiteral("plansCheck"));
    auto *kinds = new QWidget;
    kinds->setObjectName(QStringLiteral("kindsRow"));
    auto *kindsLayout = new QHBoxLayout(kinds);
    kindsLayout->setContentsMargins(0, 0, 0, 0);
    kindsLayout->addWidget(new QLabel(QStringLiteral("Synchronizovat:")));
    for (QCheckBox *box : {m_tasks, m_anniversaries, m_plans}) {
        kindsLayout->addWidget(box);
    }
    kindsLayout->addStretch(1);
    grid.addWide(kinds);

    m_interval = grid.addRow<QSpinBox>(QStringLiteral("Interval v minutách (0 = vypnuto):"),
                                       QStringLiteral("intervalCaption"), QStringLiteral("intervalSpin"), 80)
                     .control;
    // Must come before showSetup: a spin box starts with a maximum of 99, so a stored interval of
    // 120 would be cut to 99 and read back as 99 on the next save.
    m_interval->setRange(0, longestInterval);

    m_noSecretStore =
        new QLabel(QStringLiteral("Úložiště hesel není k dispozici, heslo se zadá při každé synchronizaci."));
    m_noSecretStore->setObjectName(QStringLiteral("secretStoreLabel"));
    m_noSecretStore->setWordWrap(true);
    m_noSecretStore->setVisible(m_runner.secretStoreMissing());
    grid.addWide(m_noSecretStore);
    // The visibility set above is the state at construction; the signal keeps the label in step
    // with later changes.
    connect(&m_runner, &SyncRunner::secretStoreChanged, m_noSecretStore, &QLabel::setVisible);

    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A summary with conflicts and events left alone runs over a few lines; the window keeps its size.
    m_result->setMinimumHeight(m_result->fontMetrics().lineSpacing() * resultLines);
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid.addGap(4);
    grid.addWide(m_result);
    grid.addStretch();

    m_sync = new QPushButton(QStringLiteral("Synchronizovat nyní"));
    m_sync->setObjectName(QStringLiteral("syncButton"));
    m_sync->setAutoDefault(false);
    auto *syncRow = new QWidget;
    auto *syncLayout = new QHBoxLayout(syncRow);
    syncLayout->setContentsMargins(0, 0, 0, 0);
    syncLayout->addWidget(m_sync);
    syncLayout->addStretch(1);
    grid.addWide(syncRow);
    const FormButtons buttons = grid.addButtons(QStringLiteral("saveButton"), QStringLiteral("closeButton"));
    m_save = buttons.ok;
    m_save->setText(QStringLiteral("Uložit"));

    connect(m_find, &QPushButton::clicked, this, &SyncWindow::findClick);
    connect(m_save, &QPushButton::clicked, this, &SyncWindow::saveClick);
    connect(m_sync, &QPushButton::clicked, this, &SyncWindow::syncClick);
    connect(buttons.close, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_runner, &SyncRunner::resultChanged, m_result, &QLabel::setText);
    // With the window as context object, Qt drops the connection when the window is destroyed, so
    // a late answer does not reach deleted controls.
    connect(&m_runner, &SyncRunner::discovered, this,
            [this](const QList<CalendarInfo> &calendars, const QString &error) {
                // Comes before the early returns, so the button that findClick disabled works
                // again after an error or an empty answer too. In those two cases the calendar
                // list stays as it was.
                m_find->setEnabled(true);
                if (!error.isEmpty()) {
                    m_result->setText(error);
                    return;
                }
                if (calendars.isEmpty()) {
                    m_result->setText(QStringLiteral("Na serveru není žádný kalendář."));
                    return;
                }
                QList<QString> urls;
                QList<QString> names;
                for (const CalendarInfo &calendar : calendars) {
                    urls.append(calendar.url);
                    names.append(calendar.name);
                }
                // The current URL is read before showCalendars clears the list, so the user's
                // choice survives the search if the server still offers it.
                showCalendars(urls, names, m_calendar->currentData().toString());
                m_result->setText(QStringLiteral("Nalezeno kalendářů: %1.").arg(calendars.size()));
            });

    showSetup(m_runner.setup());
    // A set-up error takes the place of the last result, since the label has room for one message.
    m_result->setText(m_runner.setupError().isEmpty() ? m_runner.lastResult() : m_runner.setupError());
}

void SyncWindow::showSetup(const SyncSetup &setup)
{
    m_server->setText(setup.server);
    m_user->setText(setup.user);
    // Before a search just the URL of the saved calendar is known, so it serves as both name and
    // data. An empty URL gives an empty list instead of a blank entry.
    showCalendars(setup.calendar.isEmpty() ? QList<QString>{} : QList<QString>{setup.calendar},
                  setup.calendar.isEmpty() ? QList<QString>{} : QList<QString>{setup.calendar}, setup.calendar);
    m_tasks->setChecked(setup.tasks);
    m_anniversaries->setChecked(setup.anniversaries);
    m_plans->setChecked(setup.plans);
    m_interval->setValue(setup.intervalMinutes);
}

// The two lists run in parallel: names[i] is shown for urls[i], so names must be at least as long
// as urls.
void SyncWindow::showCalendars(const QList<QString> &urls, const QList<QString> &names, const QString &chosen)
{
    m_calendar->clear();
    for (qsizetype i = 0; i < urls.size(); ++i) {
        m_calendar->addItem(names[i], urls[i]);
    }
    const int found = m_calendar->findData(chosen);
    // findData gives -1 for an unknown URL, and the first entry is taken instead. With an empty
    // list there is no entry 0, the index stays -1, and typedSetup reads an empty calendar.
    m_calendar->setCurrentIndex(found >= 0 ? found : 0);
}

// The inverse of showSetup, so an untouched form can compare equal to the stored set-up. The
// password is no part of it and is passed on separately, untrimmed.
SyncSetup SyncWindow::typedSetup() const
{
    SyncSetup setup;
    setup.server = m_server->text().trimmed();
    setup.user = m_user->text().trimmed();
    setup.calendar = m_calendar->currentData().toString();
    setup.tasks = m_tasks->isChecked();
    setup.anniversaries = m_anniversaries->isChecked();
    setup.plans = m_plans->isChecked();
    setup.intervalMinutes = m_interval->value();
    return setup;
}

bool SyncWindow::saveTyped()
{
    const SyncSetup setup = typedSetup();
    if (const std::optional<QString> refused = refusedAddressReason(setup.server)) {
        m_prompter.warn(*refused);
        return false;
    }
    QString error;
    // The comparison comes first, so an unchanged set-up is not written again.
    if (setup != m_runner.setup() && !m_runner.saveSetup(setup, &error)) {
        m_prompter.warn(QStringLiteral("Nastavení synchronizace nelze uložit: ") + error);
        return false;
    }
    // Reached after the address has passed and the set-up is saved or unchanged. An empty field
    // does not replace a password the runner already has.
    if (!m_password->text().isEmpty()) {
        m_runner.rememberPassword(m_password->text());
    }
    return true;
}

void SyncWindow::findClick()
{
    const SyncSetup setup = typedSetup();
    if (const std::optional<QString> refused = refusedAddressReason(setup.server)) {
        m_prompter.warn(*refused);
        return;
    }
    // The button stays disabled until the runner emits discovered, so a discovery has to end in
    // that signal, on failure too.
    m_find->setEnabled(false);
    // Set before the call, so an answer that came back within discover would not be overwritten by
    // this text.
    m_result->setText(QStringLiteral("Hledají se kalendáře..."));
    m_runner.discover(setup, m_password->text());
}

void SyncWindow::saveClick()
{
    if (saveTyped()) {
        m_result->setText(QStringLiteral("Nastavení uloženo."));
    }
}

void SyncWindow::syncClick()
{
    if (!saveTyped()) {
        return;
    }
    // Asked after saveTyped, which has just handed a newly typed password to the runner. Asked
    // earlier, a first sync would demand a password that stands in the field.
    if (!m_runner.hasPassword()) {
        m_result->setText(QStringLiteral("Zadejte heslo."));
        m_password->setFocus();
        return;
    }
    m_result->setText(QStringLiteral("Synchronizuje se..."));
    m_runner.syncNow();
}

} // namespace denovka
