/*
 * Builds the icon from four bundled PNG sizes and can put off installing it until a window has
 * painted, using a one-shot event filter that queues the work and then deletes itself.
 */
#include "gui/app/program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace denovka {

namespace {

class IconAfterFirstPaint final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so a second paint cannot queue the icon again.
            watched->removeEventFilter(this);
            // After the paint, from the event loop: the first picture goes to the screen first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(programIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // The event is passed on, so the window still paints.
        return false;
    }
};

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/denovka-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void setProgramIconAfterFirstPaint(QWidget &window)
{
    // Parented to the window, the filter goes with it if no paint ever comes.
    window.installEventFilter(new IconAfterFirstPaint(&window));
}

} // namespace denovka
