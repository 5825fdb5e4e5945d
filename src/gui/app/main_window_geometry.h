#pragma once

#include <QRect>
#include <QSize>

// Everything is placed in pixels of the client area, as the window has a fixed size.
namespace denovka::MainWindowGeometry {

constexpr int menuHeight = 24;
constexpr int compactMenuHeight = 48;
// The window is a pixel taller after leaving compact mode than at start.
constexpr QSize startClientSize(640, 304);
constexpr QSize fullClientSize(640, 305);
constexpr QSize compactClientSize(208, 329);
constexpr int compactWithoutDateHeight = 248;
// The date panel stands this far below the top of the clock panels.
constexpr int datePanelOffset = 216;

constexpr QRect clockPanelRect(0, menuHeight, 209, 281);
constexpr QRect datePanelRect(6, 240, 195, 57);
constexpr QRect pageControlRect(209, menuHeight, 432, 282);

} // namespace denovka::MainWindowGeometry
