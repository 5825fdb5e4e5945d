#include "gui/app/window_placement.h"

#include <QDialog>
#include <QScreen>

#include <algorithm>

namespace denovka {

void showCentredOver(const QWidget &frame, QDialog *window, bool modal)
{
    window->adjustSize();
    QPoint at = frame.frameGeometry().center() - window->rect().center();
    // A main window near a screen edge still gets its dialogs whole on the screen.
    if (const QScreen *screen = frame.screen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    window->move(at);
    if (modal) {
        window->exec();
    } else {
        window->show();
        window->raise();
    }
}

} // namespace denovka
