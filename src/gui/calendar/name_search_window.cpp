#include "gui/calendar/name_search_window.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/calendar/name_day_search.h"
#include "gui/app/main_window_commands.h"
#include "gui/app/services.h"
#include "gui/calendar/calendar_window.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/click_label.h"
#include "gui/widgets/windows_font.h"

#include <QButtonGroup>
#include <QFileInfo>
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
const QRect listRect(53, 252, 200, 181);

const QString pickerCaption = QStringLiteral("Nahrát jazykovou mutaci");
const QString pickerFilter = QStringLiteral("Soubory s jazykem kalendáře (*.zyk)");

} // namespace

TForm_jmena::TForm_jmena(QWidget *parent, SettingsStore &settings, MainWindowCommands &commands, Services &services)
    : LazyDialog(parent)
    , m_settings(settings)
    , m_commands(commands)
    , m_services(services)
{
    setObjectName(QStringLiteral("TForm_jmena"));
    setWindowTitle(QStringLiteral("Denovka: Jména"));
    setWindowFlags(fixedDialogFlags);
    setFixedSize(windowWidth, windowHeight);
    nacist_kalendar();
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

    auto *group = new QGroupBox(QStringLiteral("Zadáno"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setGeometry(16, 58, 274, 66);
    m_modes = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Jméno (např. Bořivoj)"), QStringLiteral("Datum (např. 28.9)")};
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i], group);
        item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        item->setGeometry(12, 18 + 22 * i, 250, 20);
        m_modes->addButton(item, i);
    }
    m_modes->button(m_mode)->setChecked(true);
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { m_mode = Mode(id); });

    m_edit = new QLineEdit(m_input, this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setAccessibleName(QStringLiteral("Hledané jméno nebo datum"));
    m_edit->setGeometry(16, 138, 180, 22);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_input = text; });
    connect(m_edit, &QLineEdit::returnPressed, this, &TForm_jmena::Button1Click);

    m_show = new QPushButton(QStringLiteral("Zobraz"), this);
    m_show->setObjectName(QStringLiteral("Button1"));
    m_show->setGeometry(210, 136, 80, 26);
    // Enter in the input searches by itself; the dialog's default button would search twice.
    m_show->setAutoDefault(false);
    connect(m_show, &QPushButton::clicked, this, &TForm_jmena::Button1Click);

    m_resultLabel = new QLabel(m_result, this);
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
    connect(m_list, &QTreeWidget::itemClicked, this, &TForm_jmena::ListView1Click);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TForm_jmena::ListView1Click);

    fillNameList();
    showLanguage();
    layoutResult();
}

void TForm_jmena::nacist_kalendar()
{
    m_nameDays.names.clear();
    m_nameDays.holidays.clear();
    if (m_settings.getpole_lb3(SettingsLine::name_day_file).isEmpty()) {
        m_commands.ini_nacti();
    }
    const QString dataDirectory = m_settings.files().dataDirectory;
    // A program that is about to end asks for nothing and writes no settings.
    if (m_commands.ending()) {
        return;
    }
    if (!QFileInfo(m_settings.getpole_lb3(SettingsLine::name_day_file)).isFile()) {
        m_services.prompter.ask(Prompt{QStringLiteral("Soubor s kalendářem nebyl nalezen, prosím zvolte ho."),
                                       QStringLiteral("Denovka"), QMessageBox::Critical});
        m_settings.setPole_lb3(SettingsLine::name_day_file, dataDirectory + defaultNameDayFileName);
        const QString chosen = m_services.filePicker.openFile(pickerCaption, dataDirectory, pickerFilter);
        if (!chosen.isEmpty()) {
            m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
        }
        m_commands.ini_uloz();
    }

    const QString path = m_settings.getpole_lb3(SettingsLine::name_day_file);
    QString error;
    std::optional<NameDayCalendar> read = readNameDayFile(path, &error);
    if (read) {
        m_nameDays = std::move(*read);
    } else {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, error));
    }
    if (m_list) {
        fillNameList();
        showLanguage();
    }
}

void TForm_jmena::fillNameList()
{
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(m_nameDays.names.size());
    for (const NameDay &name : std::as_const(m_nameDays.names)) {
        rows.append(new QTreeWidgetItem(QStringList{name.name}));
    }
    m_list->addTopLevelItems(rows);
    m_list->setHeaderLabels({QStringLiteral("Jména - ") + m_nameDays.language});
    m_list->move((windowWidth - m_list->width()) / 2, m_list->y());
}

void TForm_jmena::showLanguage()
{
    m_language->setText(QStringLiteral("Aktivní je ") + m_nameDays.language + QStringLiteral(". "));
    m_language->adjustSize();
    m_change->adjustSize();
    const int left = (windowWidth - m_language->width() - m_change->width()) / 2;
    m_language->move(left, languageTop);
    m_change->move(left + m_language->width(), languageTop);
}

void TForm_jmena::layoutResult()
{
    m_resultLabel->setText(m_result);
    m_resultLabel->setWordWrap(false);
    m_resultLabel->adjustSize();
    if (m_resultLabel->width() <= resultWidth) {
        m_resultLabel->move((windowWidth - m_resultLabel->width()) / 2, resultTopOneLine);
        return;
    }
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setGeometry((windowWidth - resultWidth) / 2, resultTopWrapped, resultWidth, resultHeight);
}

void TForm_jmena::Button1Click()
{
    if (m_mode == ByDay) {
        m_lastNameDayText = nameDayFragmentForDay(m_nameDays, m_input);
        m_result = dayResultText(m_input, m_lastNameDayText);
    } else {
        m_lastNameDayText = nameDayFragmentForName(m_nameDays, m_input);
        m_result = nameResultText(m_input, m_lastNameDayText);
    }
    if (m_resultLabel) {
        layoutResult();
    }
}

QString TForm_jmena::searchByDay(const QString &day)
{
    m_input = day;
    m_mode = ByDay;
    if (m_edit) {
        m_edit->setText(day);
        m_modes->button(ByDay)->setChecked(true);
    }
    Button1Click();
    return m_lastNameDayText;
}

void TForm_jmena::ListView1Click()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item) {
        return;
    }
    m_edit->setText(item->text(0));
    m_mode = ByName;
    m_modes->button(ByName)->setChecked(true);
    Button1Click();
}

void TForm_jmena::jazykClick()
{
    const QString chosen =
        m_services.filePicker.openFile(pickerCaption, m_settings.files().dataDirectory, pickerFilter);
    if (chosen.isEmpty()) {
        return;
    }
    m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
    nacist_kalendar();
    m_commands.showDatePanelText(QStringLiteral("\nNačítání kalendáře, prosím čekejte."), QString());
    if (m_calendar) {
        m_calendar->Nyni();
    }
}

void TForm_jmena::Label4Click()
{
    jazykClick();
}

void TForm_jmena::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("Label1")}, {QStringLiteral("RadioGroup1")}),
                          m_commands.otherWindowColours(SettingsLine::colour_names));
    }
}

} // namespace denovka
