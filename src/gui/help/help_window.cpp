/*
 * Builds a tabbed help window from the texts of helpPages() and colours it each time the program
 * shows it. buildControls makes a sheet for each page, adds the e-mail link to the first and the
 * tutorial link to the last, and then closes every sheet with a stretch. On the way the sheets and
 * text labels are collected in m_sheets and m_labels, which applyColours later walks through. The
 * two links only open pop-up menus, whose actions do the work.
 */
#include "gui/help/help_window.h"

#include "core/app/settings.h"
#include "gui/app/window_host.h"
#include "gui/help/email_menu.h"
#include "gui/help/help_pages.h"
#include "gui/help/link_widgets.h"
#include "gui/help/program_addresses.h"
#include "gui/skins/other_window_colours.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/gradient_tab_widget.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"
#include "platform/shell.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace denovka {

namespace {

// The tutorial's label has its own number among the labels.
constexpr int tutorialLabelNumber = 36;

} // namespace

Thelp::Thelp(QWidget *parent, Shell &shell, WindowHost &host)
    : LazyDialog(parent)
    , m_shell(shell)
    , m_host(host)
{
    setObjectName(QStringLiteral("Thelp"));
    setWindowTitle(QStringLiteral("Nápověda programu Denovka"));
    setFixedSize(clientSize);
}

void Thelp::buildControls()
{
    m_pages = new GradientTabWidget(this);
    m_pages->setObjectName(QStringLiteral("helpPages"));
    m_pages->setAccessibleName(QStringLiteral("Nápověda"));
    const QList<HelpPage> pages = helpPages();
    for (const HelpPage &page : pages) {
        // buildPage creates the sheet without a parent; addTab then puts it into the tab widget,
        // which owns it from there on.
        m_pages->addTab(buildPage(page), page.tab);
    }

    m_emailMenu = new EmailMenu(this, m_shell, ProgramAddresses::authorEmail());
    m_emailMenu->setObjectName(QStringLiteral("emailMenu"));
    connect(m_emailMenu->copyToClipbrd, &QAction::triggered, this, &Thelp::copyToClipbrdClick);
    // Relies on helpPages() giving at least one page, since widget(0) is null in an empty tab
    // widget and addLink uses the page's layout.
    m_edit1 = addLink(m_pages->widget(0), ProgramAddresses::authorEmail(), QStringLiteral("edit1"));
    connect(m_edit1, &LinkLabel::clicked, this, &Thelp::edit1Click);

    m_tutorialMenu = new QMenu(this);
    m_tutorialMenu->setObjectName(QStringLiteral("tutorialMenu"));
    QAction *online = m_tutorialMenu->addAction(QStringLiteral("Online verze seriálu"));
    online->setObjectName(QStringLiteral("tutorialOnline"));
    connect(online, &QAction::triggered, this, [this] { m_shell.openUrl(QUrl(ProgramAddresses::tutorialOnline())); });
    QAction *offline = m_tutorialMenu->addAction(QStringLiteral("Offline verze ke stažení"));
    offline->setObjectName(QStringLiteral("tutorialOffline"));
    connect(offline, &QAction::triggered, this, [this] { m_shell.openUrl(QUrl(ProgramAddresses::tutorialOffline())); });
    // The last page is found by count, so with ten pages this is index 9. A page added at the end
    // of helpPages() would take the link over.
    m_label36 = addLink(m_pages->widget(m_pages->count() - 1), ProgramAddresses::tutorialTitle(),
                        QStringLiteral("Label%1").arg(tutorialLabelNumber));
    connect(m_label36, &LinkLabel::clicked, this, &Thelp::Label36Click);

    // The text of every page starts at its top.
    for (int index = 0; index < m_pages->count(); ++index) {
        // The cast holds because buildPage gives every sheet a QVBoxLayout. The stretch has to
        // follow the links: added in buildPage, it would push them to the bottom of their pages.
        static_cast<QBoxLayout *>(m_pages->widget(index)->layout())->addStretch();
    }

    auto *close = new QPushButton(QStringLiteral("Zavřít"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &Thelp::BitBtn1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    m_pages->setCurrentIndex(0);
    giveAccessKeys(this);
}

QWidget *Thelp::buildPage(const HelpPage &page)
{
    auto *sheet = new GradientPanel;
    m_sheets.append(sheet);
    // The sheet is not yet a tab at this point, so count() is the number of earlier pages and the
    // first sheet becomes TabSheet1.
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(m_pages->count() + 1));
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    addLabel(sheet, page.heading, true);
    for (const QString &paragraph : page.paragraphs) {
        addLabel(sheet, paragraph, false);
    }
    return sheet;
}

void Thelp::addLabel(QWidget *page, const QString &text, bool heading)
{
    // Labels are numbered through all pages, leaving out the tutorial's number so that no object
    // name occurs twice: with 34 labels made the next is Label35, with 35 it is Label37, with 36
    // it is Label38.
    int number = int(m_labels.size()) + 1;
    if (number >= tutorialLabelNumber) {
        ++number;
    }
    auto *label = new QLabel(text, page);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(heading ? timesFont(14, true) : timesFont(12));
    page->layout()->addWidget(label);
    m_labels.append(label);
}

// A link is not added to m_labels. It therefore does not shift the label numbers, and applyColours
// has to colour it separately.
LinkLabel *Thelp::addLink(QWidget *page, const QString &text, const QString &name)
{
    auto *link = new LinkLabel(text, page);
    link->setObjectName(name);
    QFont font = timesFont(12);
    font.setUnderline(true);
    link->setFont(font);
    page->layout()->addWidget(link);
    return link;
}

void Thelp::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // Restoring a minimised window sends a spontaneous event, which leaves the colours as they
    // are.
    if (!event->spontaneous()) {
        FormShow();
    }
}

// The window is coloured afresh at each showing; this is the one place where its colours are chosen.
void Thelp::FormShow()
{
    applyColours(m_host.otherWindowColours(SettingsLine::colour_help));
}

// The window is its own background; every page takes the first page's colours.
void Thelp::applyColours(const OtherWindowColours &colours)
{
    fillWithColours(this, colours.panel);
    m_pages->setThreeD(colours.threeDTabs);
    m_pages->setTabColours(colours.tabs);
    // std::as_const keeps the range loop from detaching the Qt list, which would copy it if it
    // were shared.
    for (GradientPanel *sheet : std::as_const(m_sheets)) {
        sheet->setColours(colours.panel, colours.panelSecondary);
    }
    for (QLabel *label : std::as_const(m_labels)) {
        setTextColour(label, colours.text);
    }
    // Links take the text colour when colours.following is set; otherwise they are dark blue, RGB
    // 0, 0, 128.
    const QColor link = colours.following ? colours.text : QColor(0x00, 0x00, 0x80);
    setTextColour(m_edit1, link);
    setTextColour(m_label36, link);
}

void Thelp::edit1Click()
{
    // The menu opens 3 pixels below the link's top edge, so it covers the link itself.
    m_emailMenu->popup(m_edit1->mapToGlobal(QPoint(0, 3)));
}

void Thelp::copyToClipbrdClick()
{
    m_shell.setClipboardText(ProgramAddresses::authorEmail());
}

void Thelp::Label36Click()
{
    m_tutorialMenu->popup(m_label36->mapToGlobal(QPoint(0, 3)));
}

void Thelp::BitBtn1Click()
{
    // Closes the dialog with the same result as Escape. As the default button, it also answers
    // Enter.
    reject();
}

} // namespace denovka
