/*
 * Runs the calendar window: the month and year choosers move a month grid, and a day or week
 * chosen in it opens info windows for the records marked there. The choosers lead to zobraz(),
 * which sets the grid; the grid's OnChange leads to Calendar1Change(), which fills the day line,
 * the marks and the windows. Flags keep these paths apart: m_resettingToToday silences the
 * choosers, m_holdingChanges folds several grid changes into one, m_reactToChange switches the
 * reaction off, and m_refusingYear stops a second refusal. The controls are made late, so m_grid
 * is null until buildControls() has run.
 */
#include "gui/calendar/calendar_window.h"

#include "core/app/settings.h"
#include "core/calendar/calendar_marks.h"
#include "core/calendar/calendar_texts.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/name_day_search.h"
#include "core/calendar/today.h"
#include "core/records/record_store.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/file_writers.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/calendar/calendar_colour_menu.h"
#include "gui/calendar/calendar_grid.h"
#include "gui/calendar/name_day_file_choice.h"
#include "gui/calendar/year_chooser.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/click_label.h"
#include "gui/widgets/flat_menu_bar.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace denovka {

namespace {

constexpr QSize clientSize(445, 494);
constexpr int frameLeft = 10;
constexpr int frameWidth = clientSize.width() - 2 * frameLeft;
constexpr QSize gridSize(396, 193);

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QPoint &at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    return label;
}

} // namespace

TForm2::TForm2(QWidget *parent, RecordStore &records, SettingsStore &settings, WindowHost &host, FileWriters &writers,
               Days days, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_settings(settings)
    , m_host(host)
    , m_writers(writers)
    , m_today(days.today)
    , m_nameDays(days.nameDays)
    , m_fileChoice(days.fileChoice)
    , m_services(services)
    , m_marks(services.formats)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Denovka: Kalendář"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(clientSize);
    m_reactToChange = true;
    // A shown month follows every change of the records; a hidden one is marked at its showing.
    connect(&records, &RecordStore::tasksChanged, this, [this] {
        // Forgetting comes first, because the refresh asks m_marks again and must not be answered
        // from before the change. It is done for a hidden window too, so that the next showing
        // starts from the new records.
        m_marks.forgetTasks();
        refreshShownMarks();
    });
    connect(&records, &RecordStore::anniversariesChanged, this, [this] {
        m_marks.forgetAnniversaries();
        refreshShownMarks();
    });
    connect(&records, &RecordStore::plansChanged, this, [this] {
        m_marks.forgetPlans();
        refreshShownMarks();
    });
    connect(&m_today, &Today::taken, this, &TForm2::todayTaken);
}

TForm2::~TForm2() = default;

TCalendarByBrenk_update *TForm2::calendar()
{
    ensureControls();
    return m_grid;
}

void TForm2::buildControls()
{
    m_heading = addLabel(this, "Label3", QStringLiteral("Zobrazování měsíců v kalendáři"), QPoint(0, 32));
    m_heading->setFont(timesFont(12, true));
    m_heading->adjustSize();
    centre(m_heading);

    m_todayFrame = new QGroupBox(QStringLiteral(" Dnes"), this);
    m_todayFrame->setObjectName(QStringLiteral("GroupBox1"));
    m_todayFrame->setGeometry(frameLeft, 60, frameWidth, 52);
    m_todayLine = new ClickLabel(QString(), m_todayFrame);
    m_todayLine->setObjectName(QStringLiteral("Label5"));
    m_todayLine->move(0, 22);
    connect(m_todayLine, &ClickLabel::clicked, this, &TForm2::Label5Click);

    m_calendarFrame = new QGroupBox(QStringLiteral(" Kalendář"), this);
    m_calendarFrame->setObjectName(QStringLiteral("GroupBox2"));
    m_calendarFrame->setGeometry(frameLeft, 122, frameWidth, 362);
    QLabel *monthCaption = addLabel(m_calendarFrame, "Label1", QStringLiteral("Zadejte &měsíc"), QPoint(40, 31));
    m_month = new QComboBox(m_calendarFrame);
    // The letter after the & in a caption moves the focus to its buddy, here Alt+M to the month
    // list.
    monthCaption->setBuddy(m_month);
    m_month->setObjectName(QStringLiteral("ComboBox1"));
    m_month->addItems(monthItems());
    m_month->setGeometry(128, 26, 110, 24);
    QLabel *yearCaption = addLabel(m_calendarFrame, "Label2", QStringLiteral("a &rok"), QPoint(252, 31));
    m_year = new YearChooser(m_calendarFrame);
    yearCaption->setBuddy(m_year);
    m_year->setObjectName(QStringLiteral("SpinEdit2"));
    m_year->setGeometry(290, 26, 80, 24);

    m_shownMonth = addLabel(m_calendarFrame, "Label4", QString(), QPoint(0, 62));
    m_language = addLabel(m_calendarFrame, "Label10", QString(), QPoint(0, 86));
    m_change = new ClickLabel(QStringLiteral("(Změnit)"), m_calendarFrame, ClickLabel::Link);
    m_change->setObjectName(QStringLiteral("Label7"));
    m_change->setToolTip(QStringLiteral("Změnit jazykovou mutaci kalendáře"));
    connect(m_change, &ClickLabel::clicked, this, &TForm2::Label7Click);

    m_grid = new TCalendarByBrenk_update(m_calendarFrame, m_today.date(), m_services.formats);
    m_grid->setObjectName(QStringLiteral("calendar1"));
    m_grid->setCursor(Qt::PointingHandCursor);
    m_grid->setAccessibleName(QStringLiteral("Kalendář"));
    m_grid->setMarkNames(QStringLiteral("výročí"), QStringLiteral("upomínka"), QStringLiteral("plán"));
    m_grid->setGeometry((frameWidth - gridSize.width()) / 2, 112, gridSize.width(), gridSize.height());
    m_dayLine = addLabel(m_calendarFrame, "Label6", QString(), QPoint(0, 322));
    m_colourMenu = new CalendarColourMenu(this, *m_grid, m_settings, m_services.colourPicker);
    m_colourMenu->bar()->setGeometry(0, 0, clientSize.width(), m_colourMenu->bar()->sizeHint().height());

    {
        const QScopedValueRollback guard(m_resettingToToday, true);
        m_year->setValue(m_grid->Year());
        // List items count from 0 and months from 1: March is month 3 and item 2.
        m_month->setCurrentIndex(m_grid->Month() - 1);
    }
    m_shownMonth->setText(shownMonthText(m_grid->Year(), m_grid->Month()));
    m_shownMonth->adjustSize();
    centre(m_shownMonth);
    showLanguage();
    showToday();
    // Connected after the choosers have their first values, so that filling them starts no
    // handler; the one call of Calendar1Change() below then writes the day line for the first
    // date.
    connect(m_month, &QComboBox::currentIndexChanged, this, &TForm2::ComboBox1Change);
    connect(m_year, &QSpinBox::valueChanged, this, &TForm2::SpinEdit2Change);
    connect(m_year, &YearChooser::left, this, &TForm2::SpinEdit2Exit);
    connect(m_grid, &TCalendarByBrenk_update::OnChange, this, &TForm2::Calendar1Change);
    Calendar1Change();
    giveAccessKeys(this);
}

void TForm2::centre(QLabel *label) const
{
    // Works from the label's present width, so adjustSize() has to come before it: a label 101
    // wide in a frame of 425 goes to x = 162.
    label->move((label->parentWidget()->width() - label->width()) / 2, label->y());
}

void TForm2::showLanguage()
{
    m_language->setText(loadedLanguageText(m_nameDays.getJazyk()));
    m_language->adjustSize();
    m_change->adjustSize();
    // The text and its link are centred as one: widths of 200 and 60 in a frame of 425 put the
    // text at 82 and the link right behind it at 282.
    const int left = (frameWidth - m_language->width() - m_change->width()) / 2;
    m_language->move(left, m_language->y());
    m_change->move(left + m_language->width(), m_language->y());
}

void TForm2::showToday()
{
    m_todayLine->setText(m_today.texts().todayLine);
    m_todayLine->adjustSize();
    centre(m_todayLine);
}

void TForm2::todayTaken()
{
    // The day can change before the controls exist; buildControls() then reads the current date
    // itself.
    if (!m_grid) {
        return;
    }
    // An open calendar keeps its month; a closed one opens on the new day.
    if (!isVisible()) {
        const QDate today = m_today.date();
        {
            // Year and month change as one step: without the guard each chooser would call
            // zobraz() by itself, the first with a month nobody chose.
            const QScopedValueRollback guard(m_resettingToToday, true);
            m_year->setValue(today.year());
            m_month->setCurrentIndex(today.month() - 1);
        }
        zobraz();
        m_grid->setDay(today.day());
    }
    showLanguage();
    showToday();
}

void TForm2::zobraz()
{
    {
        // Each of the three setters may report a change, and each report could open windows for a
        // date on the way. Under the hold Calendar1Change() just notes it in m_changeHeld. The
        // block has to end before the check below, or the call made there would be noted again
        // instead of carried out.
        const QScopedValueRollback hold(m_holdingChanges, true);
        m_grid->setYear(m_year->value());
        m_grid->setMonth(m_month->currentIndex() + 1);
        m_grid->setDay(1);
    }
    m_shownMonth->setText(shownMonthText(m_grid->Year(), m_grid->Month()));
    m_shownMonth->adjustSize();
    centre(m_shownMonth);
    // The days passed through on the way are no selection of the user's: one reaction, to the 1st.
    if (std::exchange(m_changeHeld, false)) {
        Calendar1Change();
    }
}

void TForm2::ComboBox1Change()
{
    if (!m_resettingToToday) {
        zobraz();
    }
}

void TForm2::SpinEdit2Change()
{
    if (m_resettingToToday) {
        return;
    }
    switch (checkTypedYear(m_year->value())) {
    // A year still being typed is neither shown nor refused; if it is left outside the calendar's
    // range, SpinEdit2Exit() refuses it.
    case TypedYear::Incomplete:
        break;
    case TypedYear::OutOfRange:
        refuseYear();
        break;
    case TypedYear::Accepted:
        zobraz();
        break;
    }
}

void TForm2::SpinEdit2Exit()
{
    if (!m_refusingYear && !isCalendarYear(m_year->value())) {
        refuseYear();
    }
}

void TForm2::refuseYear()
{
    // The box takes the focus from the chooser: that is no second leaving of it.
    const QScopedValueRollback refusing(m_refusingYear, true);
    m_services.prompter.ask(Prompt{yearRangeMessage(), QStringLiteral("Denovka"), QMessageBox::Critical});
    // The new value passes through SpinEdit2Change() like a typed one, so an accepted year also
    // moves the grid, to the 1st of the chosen month.
    m_year->setValue(m_today.date().year());
    m_year->selectAll();
}

void TForm2::Label5Click()
{
    const QDate today = m_today.date();
    m_resettingToToday = true;
    // Moving the month must not open windows for its 1st. With today the 14th, zobraz() goes to
    // the 1st without a reaction, and setDay() then goes to the 14th with one.
    m_reactToChange = false;
    m_year->setValue(today.year());
    m_month->setCurrentIndex(today.month() - 1);
    zobraz();
    m_reactToChange = true;
    // Counted from here to see whether setDay() or Relayout() leads to a reaction. With today the
    // 1st, zobraz() has already made the change silently and setDay(1) finds nothing to change.
    const int reactions = m_reactions;
    m_grid->setDay(today.day());
    m_resettingToToday = false;
    m_grid->Relayout();
    // Today already shown as the 1st changes nothing, yet its line and windows are due.
    if (m_reactions == reactions) {
        Calendar1Change();
    }
}

void TForm2::Label7Click()
{
    m_fileChoice.chooseFile();
    // The day line quotes the name-day calendar, so it is written again whatever the choice was.
    Calendar1Change();
}

void TForm2::Calendar1Change()
{
    if (m_holdingChanges) {
        m_changeHeld = true;
        return;
    }
    // The marks matter only on screen; the opening computes them all anew.
    const bool onScreen = isVisible();
    if (onScreen) {
        // Stands before the test of m_reactToChange, because the week marks belong to the layout
        // of the shown month and must follow it even where the reaction is switched off.
        nacti_plan();
    }
    if (!m_reactToChange) {
        return;
    }
    ++m_reactions;
    if (m_grid->tyden()) {
        m_dayLine->hide();
        // With a week chosen, the selected text is its number: "14" is looked up as week 14 in
        // m_planWeeks.
        if (onScreen && isMarked(m_planWeeks, m_grid->SelCellText().toInt())) {
            hint_planovac();
        }
        return;
    }
    const QDate day = m_grid->ShownDate();
    m_dayLine->show();
    m_dayLine->setText(selectedDayText(day, m_nameDays.searchByDay(day)));
    m_dayLine->adjustSize();
    centre(m_dayLine);
    if (!onScreen) {
        return;
    }
    // Loaded before the tests below, since the chosen day may lie in another month than the one
    // the marks were last made for.
    nacti_vyroci();
    nacti_upominky();
    if (isMarked(m_anniversaryDays, day.day())) {
        hint_vyroci();
    }
    if (isMarked(m_taskDays, day.day())) {
        hint_upominky();
    }
}

void TForm2::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window returns; they are
    // no opening and must not bring the info windows up again.
    if (event->spontaneous()) {
        return;
    }
    // Colours are read at each opening, so settings changed while the window was closed are taken
    // up.
    m_colourMenu->applySettings();
    const OtherWindowColours colours = m_host.otherWindowColours(SettingsLine::colour_calendar);
    colourOtherWindow(labelledWindowParts(this, {m_heading}, {m_todayFrame, m_calendarFrame}), colours);
    m_colourMenu->bar()->setColours(colours.menuBar);
    // A window not made yet has no mark to clear.
    if (m_infoWindows.anniversaries.made()) {
        m_infoWindows.anniversaries->clearOptionsMark();
    }
    if (m_infoWindows.tasks.made()) {
        m_infoWindows.tasks->clearOptionsMark();
    }
    if (m_infoWindows.plans.made()) {
        m_infoWindows.plans->clearOptionsMark();
    }
    // The opening runs once per showing, from the window's own loop: an info window closing
    // activates this window again, and that is no opening.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The window may have been closed before the queued call runs, and its info windows
            // must not appear then.
            if (isVisible()) {
                FormActivate();
            }
        },
        Qt::QueuedConnection);
}

void TForm2::FormActivate()
{
    // Goes first, because the tests below read the mark members, which may still stem from another
    // month or from before a change of the records.
    refreshMarks();
    const int day = m_grid->Day();
    if (isMarked(m_anniversaryDays, day)) {
        hint_vyroci();
    }
    if (isMarked(m_taskDays, day)) {
        hint_upominky();
    }
    m_grid->update();
}

void TForm2::refreshMarks()
{
    nacti_vyroci();
    nacti_upominky();
    nacti_plan();
}

void TForm2::refreshShownMarks()
{
    if (isVisible()) {
        refreshMarks();
    }
}

void TForm2::nacti_vyroci()
{
    // The marks are kept twice, in the member for the isMarked() tests and in the grid for
    // painting, so the two are set together, as in the next two methods.
    m_anniversaryDays =
        m_marks.anniversaryMarks(m_records.anniversaries(), m_grid->Year(), m_grid->Month(), m_today.date());
    m_grid->SetDayMarksOne(m_anniversaryDays);
}

void TForm2::nacti_upominky()
{
    m_taskDays = m_marks.taskMarks(m_records.tasks(), m_grid->Year(), m_grid->Month(), m_today.date());
    m_grid->SetDayMarksTwo(m_taskDays);
}

void TForm2::nacti_plan()
{
    // Reads the grid's layout instead of a year and month, so the grid must already show the month
    // that is meant.
    m_planWeeks = m_marks.planMarks(m_records.plans(), m_grid->layout(), m_today.date());
    m_grid->SetWeekMarks(m_planWeeks);
}

// After a pass whose options menu was used, the list is sorted and written once and the marks
// follow what is left; the grid itself stays as it is, so no selection changes under the user.
void TForm2::hint_vyroci()
{
    if (!m_infoWindows.anniversaries.available()) {
        return;
    }
    const QDate day = m_grid->ShownDate();
    const QList<InfoEntry<RVyroci>> entries =
        anniversariesOfDay(m_marks, m_records.anniversaries(), day, m_today.date());
    // A false result ends the method here, with the file not written.
    if (!runInfoPass<RVyroci>(m_records, *m_infoWindows.anniversaries, entries,
                              anniversaryPassHeading(day, m_services.formats), anniversaryPassCaption)) {
        return;
    }
    m_writers.ulozit_vyr(FileWriters::TabAfterWrite::Show);
}

void TForm2::hint_upominky()
{
    if (!m_infoWindows.tasks.available()) {
        return;
    }
    const QDate day = m_grid->ShownDate();
    const QList<InfoEntry<Upominka>> entries = tasksOfDay(m_marks, m_records.tasks(), day, m_today.date());
    if (!runInfoPass<Upominka>(m_records, *m_infoWindows.tasks, entries, taskPassHeading(day, m_services.formats),
                               taskPassCaption)) {
        return;
    }
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
}

void TForm2::hint_planovac()
{
    if (!m_infoWindows.plans.available()) {
        return;
    }
    const int number = m_grid->SelCellText().toInt();
    // The number alone does not tell which days are meant, so the layout of the shown month turns
    // it into its week; a number not found there opens nothing.
    const std::optional<GridWeek> week = gridWeekOfNumber(m_grid->layout(), number);
    if (!week) {
        return;
    }
    const QList<InfoEntry<RPlan>> entries = plansOfWeek(m_marks, m_records.plans(), *week, m_today.date());
    if (!runInfoPass<RPlan>(m_records, *m_infoWindows.plans, entries, planPassHeading(number, m_grid->Year()),
                            planPassCaption)) {
        return;
    }
    m_writers.ulozit_plan(FileWriters::TabAfterWrite::Show);
}

} // namespace denovka
