#include "gui/app/hint_pause.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace denovka {

HintPause::HintPause(int hideAfterMs, QObject *parent)
    : QObject(parent)
    , m_hideAfterMs(hideAfterMs)
{ }

bool HintPause::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return false;
    }
    // A widget without a hint of its own passes the event on to its parent, as Qt does.
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->toolTip().isEmpty()) {
        return false;
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), m_hideAfterMs);
    return true;
}

} // namespace denovka
