/*
 * Builds the dialog's controls once, just before the first showing or at an earlier
 * ensureControls().
 */
#include "gui/widgets/lazy_dialog.h"

namespace denovka {

void LazyDialog::setVisible(bool visible)
{
    if (visible) {
        ensureControls();
    }
    QDialog::setVisible(visible);
}

void LazyDialog::ensureControls()
{
    if (!m_built) {
        // Set first, so that buildControls() can reach ensureControls() again without building
        // twice.
        m_built = true;
        buildControls();
    }
}

} // namespace denovka
