#include "gui/skins/other_window_colours.h"

#include "core/skins/system_colours.h"
#include "gui/widgets/colour_conversion.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/palette_colour.h"

#include <QEvent>
#include <QWidget>

namespace denovka {

namespace {

// The Classic skin's menu bar, which a window that does not follow shows.
MenuBarColours classicMenuBar()
{
    return {toQColor(systemColour(SystemColour::clBtnFace)), QColor(0xC6, 0xD3, 0xEF), Qt::black,
            QColor(0x31, 0x69, 0xC6)};
}

// A background panel that keeps the size of its window.
class WindowBackground final : public QObject
{
public:
    explicit WindowBackground(QWidget *window)
        : QObject(window)
        , m_panel(new GradientPanel(window))
    {
        m_panel->setObjectName(QStringLiteral("AdvPanel1"));
        m_panel->setGeometry(window->rect());
        m_panel->lower();
        m_panel->show();
        window->installEventFilter(this);
    }

    GradientPanel *panel() const { return m_panel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            m_panel->setGeometry(static_cast<QWidget *>(watched)->rect());
        }
        return false;
    }

private:
    GradientPanel *m_panel;
};

GradientPanel *backgroundPanel(const OtherWindowParts &parts, bool following)
{
    if (parts.panel) {
        return parts.panel;
    }
    auto *background = parts.window->findChild<WindowBackground *>(QString(), Qt::FindDirectChildrenOnly);
    if (!background && following) {
        background = new WindowBackground(parts.window);
    }
    return background ? background->panel() : nullptr;
}

} // namespace

OtherWindowColours OtherWindowColours::of(const MainWindowLook &look, bool following)
{
    const QColor face = toQColor(systemColour(SystemColour::clBtnFace));
    if (!following) {
        return {false, face, QColor(), Qt::black, face, classicMenuBar(), TabColours{face, face, face}, true};
    }
    return {true,         look.panel, look.panelSecondary, look.text, look.panelSecondary,
            look.menuBar, look.tabs,  look.threeDTabs};
}

void fillWithColours(QWidget *widget, const QColor &main, const QColor &secondary)
{
    if (auto *panel = qobject_cast<GradientPanel *>(widget)) {
        panel->setColours(main, secondary);
    } else if (auto *box = qobject_cast<GradientGroupBox *>(widget)) {
        box->setColours(main, secondary);
    } else if (main.isValid()) {
        setRoleColour(widget, QPalette::Window, main);
        widget->setAutoFillBackground(true);
    }
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    setRoleColour(widget, QPalette::WindowText, colour);
}

void colourOtherWindow(const OtherWindowParts &parts, const OtherWindowColours &colours)
{
    if (GradientPanel *panel = backgroundPanel(parts, colours.following)) {
        panel->setColours(colours.panel, colours.panelSecondary);
    }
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
}

} // namespace denovka
