/*
 * Presents copies of plans one at a time in a modal window and lets the user edit or delete the
 * plan behind the copy. The copies are loaded first, then showEntry() picks one, fills the labels
 * and runs the window; showCopy() only words the caption and heading for it. Placement that
 * depends on the length of the texts waits for the show event, when the labels are already filled.
 * As the plan list can change while copies are held, both commands go through listedCopy() before
 * they touch a row.
 */
#include "gui/plans/plan_info_window.h"

#include "core/app/settings.h"
#include "core/plans/plan_details.h"
#include "core/records/record_store.h"
#include "gui/app/window_host.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/detail_label.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace denovka {

namespace {

constexpr QSize windowSize(320, 180);
constexpr int captionLeft = 12;
constexpr int valueGap = 6;
constexpr int markLeft = 296;

// Plans are told apart by these four fields alone, so two rows with equal fields count as the same
// plan.
bool samePlan(const RPlan &a, const RPlan &b)
{
    return a.name == b.name && a.text == b.text && a.first_day == b.first_day && a.last_day == b.last_day;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 136, 90, 28);
    return button;
}

} // namespace

Thint_plan::Thint_plan(QWidget *parent, RecordStore &records, WindowHost &host, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_services(services)
{
    setObjectName(QStringLiteral("Thint_plan"));
    setWindowTitle(QStringLiteral("Plán"));
    setFixedSize(windowSize);
}

void Thint_plan::setEditDialog(const LazyWindow<Tplan_uprav> &editPlan)
{
    m_editPlan = editPlan;
}

void Thint_plan::buildControls()
{
    m_heading = addDetailLabel(this, QStringLiteral("Label1"), QString(), QPoint(0, 10), true);
    m_heading->setFont(timesFont(11, true));
    const QStringList captions{QStringLiteral("Název plánu:"), QStringLiteral("Text plánu:"),
                               QStringLiteral("Počátek plánu:"), QStringLiteral("Konec plánu:")};
    const QStringList values{QStringLiteral("Label3"), QStringLiteral("Label5"), QStringLiteral("Label9"),
                             QStringLiteral("Label8")};
    // Caption and value start at the same point; FormShow() later moves the value to the right of
    // its caption. The rows lie 22 apart, at y = 40, 62, 84 and 106, and the two marks below use
    // the first two of these heights.
    for (int i = 0; i < captions.size(); ++i) {
        m_captions.append(addDetailLabel(this, QString(), captions[i], QPoint(captionLeft, 40 + 22 * i), true));
        m_values.append(addDetailLabel(this, values[i], QString(), QPoint(captionLeft, 40 + 22 * i)));
    }
    m_nameCut = addDetailLabel(this, QStringLiteral("tecky1b"), QStringLiteral("..."), QPoint(markLeft, 40));
    m_textCut = addDetailLabel(this, QStringLiteral("tecky1c"), QStringLiteral("..."), QPoint(markLeft, 62));

    QPushButton *ok = addButton(this, "BitBtn1", QStringLiteral("OK"), 60);
    ok->setDefault(true);
    QPushButton *options = addButton(this, "BitBtn2", QStringLiteral("Možnosti"), 170);
    // An auto-default button takes over the Enter key while it has the focus; switching that off
    // leaves Enter to OK.
    options->setAutoDefault(false);
    m_options = new QMenu(this);
    m_options->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *edit = m_options->addAction(QStringLiteral("Upravit plán..."));
    edit->setObjectName(QStringLiteral("uprav_plan"));
    QAction *remove = m_options->addAction(QStringLiteral("Smazat plán"));
    remove->setObjectName(QStringLiteral("smazat_plan"));
    connect(ok, &QPushButton::clicked, this, &Thint_plan::BitBtn1Click);
    connect(options, &QPushButton::clicked, this, &Thint_plan::BitBtn2Click);
    connect(edit, &QAction::triggered, this, &Thint_plan::uprav_planClick);
    connect(remove, &QAction::triggered, this, &Thint_plan::smazat_planClick);
    giveAccessKeys(this);
}

void Thint_plan::clearCopies()
{
    m_copies.clear();
    // Without a shown position listedCopy() returns null, so an old position cannot pick one of
    // the next copies.
    m_shownPosition = -1;
}

void Thint_plan::addCopy(const RPlan &plan, int row)
{
    m_copies.append(PlanCopy{plan, row});
}

// Positions count from 0 but the caption from 1: position 0 of three copies is passed on as 1 and
// 3.
void Thint_plan::showCopy(qsizetype position, int week, int year)
{
    showEntry(position, planInfoCaption(position + 1, m_copies.size()), planInfoHeading(week, year));
}

// Replaces the copies of an earlier pass instead of adding to them. The options mark is left
// alone; clearOptionsMark() resets it separately.
void Thint_plan::setEntries(const QList<InfoEntry<RPlan>> &entries)
{
    clearCopies();
    for (const InfoEntry<RPlan> &entry : entries) {
        addCopy(entry.record, int(entry.row));
    }
}

void Thint_plan::showEntry(qsizetype position, const QString &caption, const QString &heading)
{
    if (position < 0 || position >= m_copies.size()) {
        return;
    }
    ensureControls();
    // Recorded before exec(), because the menu commands run inside that call and find their copy
    // through this position.
    m_shownPosition = position;
    const RPlan &plan = m_copies[position].plan;
    setWindowTitle(caption);
    m_heading->setText(heading);
    // The order must match m_values. FormShow() also relies on it, taking entries 0 and 1 as the
    // name and the text.
    const QStringList texts{plan.name, plan.text, plan.first_day, plan.last_day};
    for (int i = 0; i < texts.size(); ++i) {
        m_values[i]->setText(texts[i]);
    }
    QPoint at = QCursor::pos() - rect().center();
    // Near a screen edge the window still shows whole.
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is the last column inside the area, hence the + 1: with columns 0 to 1919
        // and a width of 320, x goes up to 1600. The inner max keeps the upper bound from dropping
        // below the lower one, which std::clamp does not permit; in an area narrower than the
        // window the left edge wins.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(at);
    exec();
}

void Thint_plan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and need no new layout.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Thint_plan::FormShow()
{
    colourOtherWindow(labelledWindowParts(this, {QStringLiteral("Label1")}),
                      m_host.otherWindowColours(SettingsLine::colour_calendar));
    m_heading->adjustSize();
    // Centred only after adjustSize(), as the heading's width changes with its text: 200 wide in a
    // window of 320 gives x = 60.
    m_heading->move((width() - m_heading->width()) / 2, m_heading->y());
    for (int i = 0; i < m_values.size(); ++i) {
        QLabel *value = m_values[i];
        const QLabel *caption = m_captions[i];
        value->adjustSize();
        // The size hint gives the width the caption's text needs. A caption at 12 needing 70 puts
        // its value at 12 + 70 + 6 = 88.
        value->move(caption->x() + caption->sizeHint().width() + valueGap, caption->y());
    }
    // Only the name and the text have a mark; the two days keep the size set above.
    cutAtMark(m_values[0], m_nameCut, {m_values[0], m_nameCut, m_captions[0]});
    cutAtMark(m_values[1], m_textCut, {m_values[1], m_textCut, m_captions[1]});
}

const PlanCopy *Thint_plan::listedCopy() const
{
    if (m_shownPosition < 0 || m_shownPosition >= m_copies.size()) {
        return nullptr;
    }
    const PlanCopy &copy = m_copies[m_shownPosition];
    const PlanList &plans = m_records.plans();
    // The range is tested before the row is read, as removals may have shortened the list. If row
    // 2 was deleted since, the copy of row 4 is compared with the former row 5 and normally fails.
    // The pointer returned leads into m_copies and holds only until the copies change.
    const bool listed = copy.row >= 0 && copy.row < plans.size() && samePlan(plans[copy.row], copy.plan);
    return listed ? &copy : nullptr;
}

void Thint_plan::BitBtn1Click()
{
    accept();
}

void Thint_plan::BitBtn2Click()
{
    // Set when the menu opens, not when a command is chosen, so it also holds after the menu was
    // dismissed.
    m_optionsUsed = true;
    m_options->popup(QCursor::pos());
}

void Thint_plan::uprav_planClick()
{
    // A row that no longer holds its plan is never overwritten with another's.
    if (const PlanCopy *copy = listedCopy(); copy && m_editPlan.available()) {
        m_editPlan->setRadek(copy->row);
        m_editPlan->fill(copy->plan);
        m_host.showCentred(m_editPlan, true);
    }
    // The labels still show the old copy after an edit, so the window closes, even if no edit
    // dialog was shown.
    accept();
}

void Thint_plan::smazat_planClick()
{
    const Prompt question{planInfoDeleteQuestion(), planInfoDeleteTitle(), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No};
    // Any answer but Yes leaves the window open; after Yes it closes, whether or not a row was
    // removed.
    if (m_services.prompter.ask(question) != QMessageBox::Yes) {
        return;
    }
    // A row that no longer holds its plan is never deleted in its place.
    if (const PlanCopy *copy = listedCopy()) {
        m_records.removePlan(copy->row);
    }
    accept();
}

} // namespace denovka
