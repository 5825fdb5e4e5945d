/*
 * Sizes a label at its first show event; later shows leave alone any size set since, such as a
 * cut.
 */
#include "gui/widgets/fit_on_show_label.h"

namespace denovka {

FitOnShowLabel::FitOnShowLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{ }

void FitOnShowLabel::showEvent(QShowEvent *event)
{
    if (!m_fitted) {
        m_fitted = true;
        adjustSize();
    }
    QLabel::showEvent(event);
}

} // namespace denovka
