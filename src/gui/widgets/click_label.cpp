/*
 * Makes a label that can be pressed: a left click and the keyboard link both end in the signal
 * clicked().
 */
#include "gui/widgets/click_label.h"

#include "gui/widgets/keyboard_link.h"

#include <QMouseEvent>

namespace denovka {

ClickLabel::ClickLabel(const QString &text, QWidget *parent, Look look)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    makeKeyboardLink(this, [this] { emit clicked(); });
    if (look == Link) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside it is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace denovka
