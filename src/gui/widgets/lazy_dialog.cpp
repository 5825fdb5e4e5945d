/*
 * Builds a dialog's controls on demand and, before each showing, walks the focus chain for the
 * first usable field.
 */
#include "gui/widgets/lazy_dialog.h"

namespace denovka {

void LazyDialog::setVisible(bool visible)
{
    if (visible) {
        ensureControls();
        if (!isVisible()) {
            focusFirstField(this);
        }
    }
    QDialog::setVisible(visible);
}

void LazyDialog::ensureControls()
{
    if (!m_built) {
        m_built = true;
        buildControls();
    }
}

void focusFirstField(QWidget *window)
{
    for (QWidget *next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
        // isVisibleTo() is asked because the window itself may still be hidden, when isVisible()
        // is false for its children.
        if (next->window() == window && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(window) && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace denovka
