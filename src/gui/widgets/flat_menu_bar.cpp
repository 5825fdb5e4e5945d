/*
 * Paints a menu bar in given colours and rewrites captions so that titles and the items of open
 * menus carry access keys. Titles are keyed whenever an action is added, which is also when its
 * menu is hooked up to the bar. An opening menu then takes the colours through its aboutToShow
 * signal, has its items keyed on the Show event and gets the old captions back on Hide. The pairs
 * in m_plainCaptions link those last two steps.
 */
#include "gui/widgets/flat_menu_bar.h"

#include "core/text/access_keys.h"
#include "gui/widgets/palette_colour.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

namespace denovka {

FlatMenuBar::FlatMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // The shortcut hangs on the parent when there is one, so it may outlive the bar; naming the
    // bar as the connection's context drops the connection with it. Hidden and disabled titles are
    // passed over.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), parent ? parent : this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction *title : actions()) {
            if (title->isVisible() && title->isEnabled()) {
                setActiveAction(title);
                return;
            }
        }
    });
}

void FlatMenuBar::setColours(const MenuBarColours &colours)
{
    if (colours == m_colours) {
        return;
    }
    m_colours = colours;
    update();
}

void FlatMenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    // An action must have its menu by the time it is added, as the hook-up happens only here. One
    // removed and added again is not connected twice, and installing the same filter again does
    // not double it.
    if (event->type() == QEvent::ActionAdded && event->action()->menu()) {
        connect(event->action()->menu(), &QMenu::aboutToShow, this, &FlatMenuBar::menuAboutToShow,
                Qt::UniqueConnection);
        event->action()->menu()->installEventFilter(this);
    }
    // Setting a title's text sends an ActionChanged event back here; keying on ActionAdded alone
    // keeps that from looping.
    if (event->type() == QEvent::ActionAdded) {
        giveTitlesAccessKeys();
    }
}

void FlatMenuBar::giveTitlesAccessKeys()
{
    QStringList captions;
    for (const QAction *title : actions()) {
        captions.append(title->isSeparator() ? QStringLiteral("-") : title->text());
    }
    const QStringList keyed = withAccessKeys(captions);
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (keyed.at(i) != captions.at(i)) {
            actions().at(i)->setText(keyed.at(i));
        }
    }
}

// Done when the menu shows, after its own handlers have set its items for this opening.
void FlatMenuBar::giveItemsAccessKeys(QMenu *menu)
{
    QList<QAction *> items;
    QStringList captions;
    for (QAction *item : menu->actions()) {
        if (item->isVisible()) {
            // Hidden items are left out, so the indexes below go into this list and not into the
            // menu's actions.
            items.append(item);
            captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        }
    }
    const QStringList keyed = withAccessKeys(captions);
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (keyed.at(i) != captions.at(i)) {
            m_plainCaptions.insert(items.at(i), {captions.at(i), keyed.at(i)});
            items.at(i)->setText(keyed.at(i));
        }
    }
    // Each level hooks up the next one down, so a nested menu is keyed on its own Show.
    for (QMenu *submenu : menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        submenu->installEventFilter(this);
    }
}

void FlatMenuBar::takeItemsAccessKeys(QMenu *menu)
{
    for (QAction *item : menu->actions()) {
        const auto plain = m_plainCaptions.constFind(item);
        if (plain == m_plainCaptions.cend()) {
            continue;
        }
        // A caption that its owner changed while the menu was open stays as the owner set it.
        if (item->text() == plain->second) {
            item->setText(plain->first);
        }
        // The entry goes in either case, so the next opening starts from the caption as it then
        // is.
        m_plainCaptions.erase(plain);
    }
}

bool FlatMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *menu = qobject_cast<QMenu *>(watched)) {
        if (event->type() == QEvent::Show) {
            giveItemsAccessKeys(menu);
        } else if (event->type() == QEvent::Hide) {
            takeItemsAccessKeys(menu);
        }
    }
    return QMenuBar::eventFilter(watched, event);
}

// A menu takes the bar's colours when it opens: most runs open few menus, and skins change often.
void FlatMenuBar::menuAboutToShow()
{
    auto *menu = qobject_cast<QMenu *>(sender());
    if (!menu) {
        return;
    }
    QList<QMenu *> menus = menu->findChildren<QMenu *>();
    menus.prepend(menu);
    for (QMenu *each : std::as_const(menus)) {
        setRoleColour(each, QPalette::Highlight, m_colours.selected);
        setRoleColour(each, QPalette::HighlightedText, m_colours.selectedText);
    }
}

void FlatMenuBar::paintEvent(QPaintEvent *event)
{
    if (!m_colours.base.isValid()) {
        QMenuBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_colours.base);
    const int mnemonics =
        style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const QColor text = palette().color(QPalette::ButtonText);
    for (QAction *action : actions()) {
        const QRect item = actionGeometry(action);
        if (!action->isVisible() || item.isEmpty() || !event->rect().intersects(item)) {
            continue;
        }
        const bool selected = action == activeAction() && action->isEnabled();
        if (selected) {
            painter.fillRect(item, m_colours.selected.isValid() ? m_colours.selected : m_colours.base);
            if (m_colours.frame.isValid()) {
                painter.setPen(m_colours.frame);
                // A one-pixel pen draws a rectangle one pixel beyond its size: for an item 40 wide
                // the rectangle is 39, and the line covers columns 0 to 39.
                painter.drawRect(item.adjusted(0, 0, -1, -1));
            }
        }
        painter.setPen(selected && m_colours.selectedText.isValid() ? m_colours.selectedText : text);
        // NoRole leaves the pen set above in force instead of a palette colour.
        style()->drawItemText(&painter, item, Qt::AlignCenter | mnemonics, palette(), action->isEnabled(),
                              action->text(), QPalette::NoRole);
    }
}

} // namespace denovka
