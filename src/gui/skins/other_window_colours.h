#pragma once

#include "gui/widgets/flat_menu_bar.h"
#include "gui/widgets/gradient_tab_widget.h"

#include <QColor>
#include <QList>
#include <QString>

#include <initializer_list>

class QWidget;

namespace denovka {

class GradientPanel;

// What the other windows may take from the main window, as its controls show it at the moment.
struct MainWindowLook
{
    QColor panel; // the first tab page's main colour (slot 4)
    QColor panelSecondary; // its secondary colour (slot 5)
    QColor text; // the anniversary and plan titles' text colour (slot 9)
    MenuBarColours menuBar; // with the frame around a selected item
    TabColours tabs;
    bool threeDTabs = false;
};

// The colours a secondary window shows itself in at one showing: the main window's while its
// switch (settings lines 7 to 13) is exactly "true", else those it was designed with.
struct OtherWindowColours
{
    bool following = false;
    QColor panel; // the main window's, or the face colour
    QColor panelSecondary; // the main window's, or none: no gradient
    QColor text; // the main window's, or black
    QColor container; // radio groups and group boxes: the panel's secondary colour, or the face colour
    MenuBarColours menuBar; // the main window's, or the Classic skin's
    TabColours tabs; // the main window's, or the face colour
    bool threeDTabs = true;

    static OtherWindowColours of(const MainWindowLook &look, bool following);
};

// A window's elements as the colouring of the other windows sees them.
struct OtherWindowParts
{
    // The window itself. Without a background panel of its own its whole area is painted as one,
    // from the first colouring that follows the main window on.
    QWidget *window = nullptr;
    GradientPanel *panel = nullptr;
    // The lead label takes the text colour; the further labels, and the texts of the containers,
    // take the lead label's.
    QList<QWidget *> leadLabels;
    QList<QWidget *> labels;
    // Radio groups and group boxes, filled with the container colour.
    QList<QWidget *> containers;
    // Borderless rectangles behind a container, in its colour or in the panel's.
    QList<QWidget *> containerShapes;
    QList<QWidget *> panelShapes;
};

// The rule every secondary window applies when it is shown.
void colourOtherWindow(const OtherWindowParts &parts, const OtherWindowColours &colours);
// The parts of a window all of whose labels take the text colour: the lead labels, every other
// label of the window, and the containers, whose texts take the colour too.
OtherWindowParts labelledWindowParts(QWidget *window, const QList<QWidget *> &leads,
                                     const QList<QWidget *> &containers = {});
// The same for a window that names its leads and containers by object name; a name that matches
// no widget is reported as a warning, so a renamed control does not lose its colour unnoticed.
OtherWindowParts labelledWindowParts(QWidget *window, std::initializer_list<QString> leadNames,
                                     std::initializer_list<QString> containerNames = {});

// Fills a panel, a group box or any other widget with its main colour running into the secondary
// one where the widget can draw a gradient.
void fillWithColours(QWidget *widget, const QColor &main, const QColor &secondary = QColor());
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace denovka
