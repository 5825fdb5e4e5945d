/*
 * Lets the user search name days and shows the result, while the mode, the input and the result
 * text live in the shared NameDayCalendar. The controls pass each edit to it, and its signals
 * bring the list, the language and the result back, so a search started elsewhere appears here as
 * well. The controls are null until buildControls has run. That method therefore starts from the
 * calendar's present state, and the two signal handlers do nothing before it.
 */
#include "gui/calendar/name_search_window.h"

#include "core/app/settings.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "gui/app/window_host.h"
#include "gui/calendar/name_day_file_choice.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/click_label.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTreeWidget>

namespace denovka {

namespace {

constexpr int windowWidth = 306;
constexpr int windowHeight = 445;
constexpr int languageTop = 34;
// The result stays on one line up to this width, else it wraps in a box of this width.
constexpr int resultWidth = 270;
constexpr int resultHeight = 50;
constexpr int resultTopOneLine = 208;
constexpr int resultTopWrapped = 192;
// The left edge of 53 centres the 200 wide list in the window: (306 - 200) / 2 = 53.
const QRect listRect(53, 252, 200, 181);

} // namespace

TForm_jmena::TForm_jmena(QWidget *parent, NameDayCalendar &nameDays, NameDayFileChoice &fileChoice, const Today &today,
                         WindowHost &host)
    : LazyDialog(parent)
    , m_nameDays(nameDays)
    , m_fileChoice(fileChoice)
    , m_today(today)
    , m_host(host)
{
    setObjectName(QStringLiteral("TForm_jmena"));
    setWindowTitle(QStringLiteral("Denovka: Jména"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(windowWidth, windowHeight);
    // Connected before any control exists, so both slots check for a null control first. What they
    // miss until then is picked up by buildControls, which reads the calendar itself.
    connect(&m_nameDays, &NameDayCalendar::loaded, this, &TForm_jmena::showLoaded);
    connect(&m_nameDays, &NameDayCalendar::searched, this, &TForm_jmena::showSearch);
}

void TForm_jmena::buildControls()
{
    auto *heading = new QLabel(QStringLiteral("Vyhledávání svátků v průběhu roku "), this);
    heading->setObjectName(QStringLiteral("Label2"));
    heading->setFont(timesFont(12, true));
    heading->adjustSize();
    heading->move((windowWidth - heading->width()) / 2, 10);

    m_language = new QLabel(QStringLiteral("(aktivní je..."), this);
    m_language->setObjectName(QStringLiteral("Label3"));
    m_change = new ClickLabel(QStringLiteral("(Změnit)"), this, ClickLabel::Link);
    m_change->setObjectName(QStringLiteral("Label4"));
    m_change->setToolTip(QStringLiteral("Změnit jazyk kalendáře"));
    connect(m_change, &ClickLabel::clicked, this, &TForm_jmena::Label4Click);

    m_modeGroup = new QGroupBox(QStringLiteral("Zadáno"), this);
    m_modeGroup->setObjectName(QStringLiteral("RadioGroup1"));
    m_modeGroup->setGeometry(16, 58, 274, 66);
    m_modes = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Jméno (např. Bořivoj)"), QStringLiteral("Datum (např. 28.9)")};
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i], m_modeGroup);
        item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        item->setGeometry(12, 18 + 22 * i, 250, 20);
        // The button's id is its position, 0 for the name and 1 for the day, and is cast straight
        // to NameDayCalendar::Mode below. The order of the items must therefore match that enum.
        m_modes->addButton(item, i);
    }
    m_modes->button(m_nameDays.mode())->setChecked(true);
    // idClicked comes from a click and not from setChecked, so showSearch can tick a button
    // without sending the mode back to the calendar.
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { m_nameDays.setMode(NameDayCalendar::Mode(id)); });

    m_edit = new QLineEdit(m_nameDays.input(), this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setAccessibleName(QStringLiteral("Hledané jméno nebo datum"));
    m_edit->setGeometry(16, 138, 180, 22);
    // textChanged also fires on setText. When showSearch puts in the calendar's own input, the
    // same text goes back through setInput; if the field already holds that text, QLineEdit sends
    // nothing.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_nameDays.setInput(text); });
    connect(m_edit, &QLineEdit::returnPressed, this, &TForm_jmena::Button1Click);

    m_show = new QPushButton(QStringLiteral("Zobraz"), this);
    m_show->setObjectName(QStringLiteral("Button1"));
    m_show->setGeometry(210, 136, 80, 26);
    // Enter in the input searches by itself; the dialog's default button would search twice.
    m_show->setAutoDefault(false);
    connect(m_show, &QPushButton::clicked, this, &TForm_jmena::Button1Click);

    m_resultLabel = new QLabel(m_nameDays.resultText(), this);
    m_resultLabel->setObjectName(QStringLiteral("Label1"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAccessibleName(QStringLiteral("Nalezené svátky"));
    m_list->setColumnCount(1);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionsClickable(false);
    m_list->setMouseTracking(true);
    m_list->setStyleSheet(QStringLiteral(
        "QTreeWidget::item:hover { background: palette(highlight); color: palette(highlighted-text); }"));
    m_list->setGeometry(listRect);
    // Needed beside the selection signal below: a click on the row that is already selected
    // changes no selection, yet should search for that name again.
    connect(m_list, &QTreeWidget::itemClicked, this, &TForm_jmena::ListView1Click);
    // A selection is the user's (a click, the arrow keys); the current row alone also moves when the
    // list gets the focus or is filled anew, which must not replace the calendar's day search.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TForm_jmena::ListView1Click);

    fillNameList();
    showLanguage();
    layoutResult();
    giveAccessKeys(this);
}

void TForm_jmena::showLoaded()
{
    if (m_list) {
        fillNameList();
        showLanguage();
    }
}

void TForm_jmena::showSearch()
{
    if (!m_edit) {
        return;
    }
    // The input and the mode may come from a search made outside this window, so both are copied
    // into the controls before the result is laid out.
    m_edit->setText(m_nameDays.input());
    m_modes->button(m_nameDays.mode())->setChecked(true);
    layoutResult();
}

void TForm_jmena::fillNameList()
{
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    const NameDayFile &file = m_nameDays.file();
    rows.reserve(file.names.size());
    for (const NameDay &name : file.names) {
        rows.append(new QTreeWidgetItem(QStringList{name.name}));
    }
    // The rows are gathered first and inserted in one call, which spares the view an update for
    // each name. The list owns them from here on, and the next clear() deletes them.
    m_list->addTopLevelItems(rows);
    m_list->setHeaderLabels({QStringLiteral("Jména - ") + m_nameDays.getJazyk()});
    m_list->move((windowWidth - m_list->width()) / 2, m_list->y());
}

// Centres the language text and the link as one line. With widths of 150 and 50, left is (306 -
// 150 - 50) / 2 = 53, so the text starts at 53 and the link at 203. Both labels must be resized
// before their widths are read.
void TForm_jmena::showLanguage()
{
    m_language->setText(QStringLiteral("Aktivní je ") + m_nameDays.getJazyk() + QStringLiteral(". "));
    m_language->adjustSize();
    m_change->adjustSize();
    const int left = (windowWidth - m_language->width() - m_change->width()) / 2;
    m_language->move(left, languageTop);
    m_change->move(left + m_language->width(), languageTop);
}

void TForm_jmena::layoutResult()
{
    m_resultLabel->setText(m_nameDays.resultText());
    // Wrapping is switched off first because an earlier long result may have left it on, and
    // adjustSize would then not measure the text as a single line.
    m_resultLabel->setWordWrap(false);
    m_resultLabel->adjustSize();
    if (m_resultLabel->width() <= resultWidth) {
        m_resultLabel->move((windowWidth - m_resultLabel->width()) / 2, resultTopOneLine);
        return;
    }
    m_resultLabel->setWordWrap(true);
    // The wrapped box starts 16 pixels higher than the single line to make room: it runs from 192
    // to 242 and so stays above the list at 252. Its left edge is (306 - 270) / 2 = 18.
    m_resultLabel->setGeometry((windowWidth - resultWidth) / 2, resultTopWrapped, resultWidth, resultHeight);
}

void TForm_jmena::Button1Click()
{
    // A typed day has no year: the holidays that move with Easter are this year's.
    m_nameDays.search(m_today.date().year());
}

void TForm_jmena::ListView1Click()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // An empty list has no current item, and a row can be current without being selected, for
    // instance after a focus change. Neither case starts a search.
    if (!item || !item->isSelected()) {
        return;
    }
    m_nameDays.searchByName(item->text(0));
}

void TForm_jmena::Label4Click()
{
    m_fileChoice.chooseFile();
}

void TForm_jmena::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. Only a showing by the program fetches the colours again, so a changed skin takes
    // effect at the next opening.
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {m_resultLabel}, {m_modeGroup}),
                          m_host.otherWindowColours(SettingsLine::colour_names));
    }
}

} // namespace denovka
