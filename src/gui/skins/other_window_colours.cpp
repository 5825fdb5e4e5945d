/*
 * Works out the colours of a secondary window and paints them onto its parts.
 * OtherWindowColours::of chooses between the main window's look and fixed defaults,
 * labelledWindowParts collects the widgets concerned, and colourOtherWindow applies the one to the
 * other. A window without a gradient panel gets a WindowBackground, an event filter that paints
 * behind the window's contents and is found again by its object name at later colourings.
 */
#include "gui/skins/other_window_colours.h"

#include "core/skins/system_colours.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/palette_colour.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace denovka {

namespace {

// The Classic skin's menu bar, which a window that does not follow shows.
MenuBarColours classicMenuBar()
{
    return {toQColor(systemColour(SystemColour::clBtnFace)), QColor(0xC6, 0xD3, 0xEF), Qt::black,
            QColor(0x31, 0x69, 0xC6)};
}

const QString backgroundName = QStringLiteral("AdvPanel1");

// The background of a window without a panel of its own: the window's area filled as a gradient
// panel fills itself, before the window paints.
class WindowBackground final : public QObject
{
public:
    // The window is the QObject parent, so it deletes this object with itself and m_window never
    // outlives its target.
    explicit WindowBackground(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        // colourBackground looks for this name; without it every colouring that follows the main
        // window would add another filter.
        setObjectName(backgroundName);
        window->installEventFilter(this);
    }

    void setColours(const QColor &main, const QColor &secondary)
    {
        // Colours that have not changed cause no repaint, so showing a window again with the same
        // look costs nothing.
        if (main != m_main || secondary != m_secondary) {
            m_main = main;
            m_secondary = secondary;
            m_window->update();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            QPainter painter(m_window);
            fillGradient(painter, m_window->rect(), m_main, m_secondary);
        }
        // False passes the paint event on, so the window's own painting runs next, on top of the
        // gradient. True would swallow it.
        return false;
    }

private:
    QWidget *m_window;
    QColor m_main;
    QColor m_secondary;
};

// A background is created only when the window first follows the main window. Once it exists it
// stays, and a later colouring that does not follow hands it the face colour with no secondary,
// which replaces the old gradient.
void colourBackground(const OtherWindowParts &parts, const OtherWindowColours &colours)
{
    if (parts.panel) {
        parts.panel->setColours(colours.panel, colours.panelSecondary);
        return;
    }
    // WindowBackground has no Q_OBJECT, so qobject_cast cannot be used. The cast gives null when
    // nothing is found or when a child of another type bears the name.
    auto *background = dynamic_cast<WindowBackground *>(
        parts.window->findChild<QObject *>(backgroundName, Qt::FindDirectChildrenOnly));
    if (!background && colours.following) {
        background = new WindowBackground(parts.window);
    }
    if (background) {
        background->setColours(colours.panel, colours.panelSecondary);
    }
}

QList<QWidget *> namedChildren(QWidget *window, std::initializer_list<QString> names)
{
    // Names without a match are left out, so the result can be shorter than the list of names but
    // holds no null.
    QList<QWidget *> children;
    for (const QString &name : names) {
        if (QWidget *child = window->findChild<QWidget *>(name)) {
            children.append(child);
        } else {
            qWarning("%s has no %s to colour", qPrintable(window->objectName()), qPrintable(name));
        }
    }
    return children;
}

// A spin box draws its arrows in the text colour it takes from its container, which a dark skin
// makes light on the light buttons: its arrows keep the buttons' own text colour in every skin.
void keepSpinBoxArrowsReadable(QWidget *window)
{
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
        setRoleColour(box, QPalette::WindowText, box->palette().color(QPalette::ButtonText));
    }
}

} // namespace

OtherWindowColours OtherWindowColours::of(const MainWindowLook &look, bool following)
{
    const QColor face = toQColor(systemColour(SystemColour::clBtnFace));
    if (!following) {
        // The invalid QColor as secondary stands for no gradient. The container colour is the face
        // colour here, while a following window uses the look's secondary panel colour for it.
        return {false, face, QColor(), Qt::black, face, classicMenuBar(), TabColours{face, face, face}, true};
    }
    return {true,         look.panel, look.panelSecondary, look.text, look.panelSecondary,
            look.menuBar, look.tabs,  look.threeDTabs};
}

// The gradient widgets receive both colours even when these are invalid. Any other widget ignores
// the secondary one, and with an invalid main colour it is left as it was.
void fillWithColours(QWidget *widget, const QColor &main, const QColor &secondary)
{
    if (auto *panel = qobject_cast<GradientPanel *>(widget)) {
        panel->setColours(main, secondary);
    } else if (auto *box = qobject_cast<GradientGroupBox *>(widget)) {
        box->setColours(main, secondary);
    } else if (main.isValid()) {
        setRoleColour(widget, QPalette::Window, main);
        // A plain child widget does not paint its Window colour by itself; without this the colour
        // set above would not show.
        widget->setAutoFillBackground(true);
    }
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    setRoleColour(widget, QPalette::WindowText, colour);
}

OtherWindowParts labelledWindowParts(QWidget *window, const QList<QWidget *> &leads, const QList<QWidget *> &containers)
{
    OtherWindowParts parts;
    parts.window = window;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A popup of one of its controls is a window of its own.
        if (label->window() == window) {
            (leads.contains(label) ? parts.leadLabels : parts.labels).append(label);
        }
    }
    for (QWidget *container : containers) {
        parts.containers.append(container);
        // A container stands in two lists: colourOtherWindow fills it from the first and colours
        // its text from this one.
        parts.labels.append(container);
    }
    return parts;
}

OtherWindowParts labelledWindowParts(QWidget *window, std::initializer_list<QString> leadNames,
                                     std::initializer_list<QString> containerNames)
{
    return labelledWindowParts(window, namedChildren(window, leadNames), namedChildren(window, containerNames));
}

void colourOtherWindow(const OtherWindowParts &parts, const OtherWindowColours &colours)
{
    colourBackground(parts, colours);
    for (QWidget *lead : parts.leadLabels) {
        setTextColour(lead, colours.text);
    }
    for (QWidget *container : parts.containers) {
        fillWithColours(container, colours.container);
    }
    for (QWidget *shape : parts.containerShapes) {
        fillWithColours(shape, colours.container);
    }
    for (QWidget *shape : parts.panelShapes) {
        fillWithColours(shape, colours.panel);
    }
    for (QWidget *label : parts.labels) {
        setTextColour(label, colours.text);
    }
    // Comes after the containers have their text colour, because spin boxes take theirs from the
    // container and would otherwise pick up the new one.
    keepSpinBoxArrowsReadable(parts.window);
}

} // namespace denovka
