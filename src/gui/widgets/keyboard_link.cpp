/*
 * Adds keyboard use to an existing widget from outside, through event filters instead of a
 * subclass. makeKeyboardLink() sets the focus policy and attaches a FocusFrame, which follows the
 * widget's focus and size, and a LinkKeys, which turns key presses into the callback. Both are
 * children of the widget and are deleted with it, so no pointer to them is kept.
 */
#include "gui/widgets/keyboard_link.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace denovka {

namespace {

// A frame laid over its target: it takes no clicks and no focus, and shows only while the target
// has the focus.
class FocusFrame final : public QWidget
{
public:
    explicit FocusFrame(QWidget *target)
        : QWidget(target)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is installed on the target alone, which is a QWidget.
        auto *target = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(target->rect());
            // Children added to the target after the frame would otherwise cover it.
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(target->rect());
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(parentWidget()->palette().color(parentWidget()->foregroundRole()), 1, Qt::DotLine));
        // A one pixel pen draws one column and row past the rectangle's size: for a 100 by 20
        // target the 99 by 19 rectangle ends at column 99 and row 19, just inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

class LinkKeys final : public QObject
{
public:
    LinkKeys(QWidget *link, std::function<void()> activate)
        : QObject(link)
        , m_activate(std::move(activate))
    {
        link->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                m_activate();
                // The key ends here; passed on, Enter could also press the default button of a
                // dialog around the link.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_activate;
};

} // namespace

void addFocusFrame(QWidget *target)
{
    new FocusFrame(target);
}

void makeKeyboardLink(QWidget *link, std::function<void()> activate)
{
    link->setFocusPolicy(Qt::StrongFocus);
    addFocusFrame(link);
    new LinkKeys(link, std::move(activate));
}

} // namespace denovka
