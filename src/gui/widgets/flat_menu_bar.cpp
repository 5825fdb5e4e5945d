#include "gui/widgets/flat_menu_bar.h"

#include "gui/widgets/palette_colour.h"

#include <QAction>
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
    // The open menus highlight their items as the bar does.
    for (QMenu *menu : findChildren<QMenu *>()) {
        setRoleColour(menu, QPalette::Highlight, colours.selected);
        setRoleColour(menu, QPalette::HighlightedText, colours.selectedText);
    }
    update();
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
                painter.drawRect(item.adjusted(0, 0, -1, -1));
            }
        }
        painter.setPen(selected && m_colours.selectedText.isValid() ? m_colours.selectedText : text);
        style()->drawItemText(&painter, item, Qt::AlignCenter | mnemonics, palette(), action->isEnabled(),
                              action->text(), QPalette::NoRole);
    }
}

} // namespace denovka
