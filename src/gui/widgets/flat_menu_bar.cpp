/*
 * Draws the menu bar itself once a base colour is set, and otherwise leaves it to `QMenuBar`. The
 * same colours reach the drop-down menus through their palettes, each time one is about to open.
 */
#include "gui/widgets/flat_menu_bar.h"

#include "gui/widgets/palette_colour.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace denovka {

FlatMenuBar::FlatMenuBar(QWidget *parent)
    : QMenuBar(parent)
{ }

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
    // The action must already have its menu when it is added, as this is where the menu is
    // connected. The unique connection keeps an action removed and added again from being
    // connected twice.
    if (event->type() == QEvent::ActionAdded && event->action()->menu()) {
        connect(event->action()->menu(), &QMenu::aboutToShow, this, &FlatMenuBar::menuAboutToShow,
                Qt::UniqueConnection);
    }
}

// A menu takes the bar's colours when it opens: most runs open few menus, and skins change often.
void FlatMenuBar::menuAboutToShow()
{
    auto *menu = qobject_cast<QMenu *>(sender());
    if (!menu) {
        return;
    }
    // Submenus found below the opening menu are coloured with it, since just the bar's own menus
    // are connected.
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
        // Skips hidden items and those outside the area being repainted.
        if (!action->isVisible() || item.isEmpty() || !event->rect().intersects(item)) {
            continue;
        }
        const bool selected = action == activeAction() && action->isEnabled();
        if (selected) {
            painter.fillRect(item, m_colours.selected.isValid() ? m_colours.selected : m_colours.base);
            if (m_colours.frame.isValid()) {
                painter.setPen(m_colours.frame);
                painter.drawRect(item.adjusted(0, 0, -1, -1));
            }
        }
        // Set anew for each item, as the frame or the previous item may have left another pen;
        // `NoRole` below makes the style draw with this pen instead of a palette colour.
        painter.setPen(selected && m_colours.selectedText.isValid() ? m_colours.selectedText : text);
        style()->drawItemText(&painter, item, Qt::AlignCenter | mnemonics, palette(), action->isEnabled(),
                              action->text(), QPalette::NoRole);
    }
}

} // namespace denovka
