#pragma once

#include <functional>

class QWidget;

namespace denovka {

// Makes a clickable label usable without a mouse: it takes the focus by Tab and by a click, shows
// a dotted frame while it has the focus, and Enter or Space run `activate` as a click does.
void makeKeyboardLink(QWidget *link, std::function<void()> activate);

// Draws a dotted frame over `target`, inside its edge, while it has the focus; for controls that
// draw no focus of their own.
void addFocusFrame(QWidget *target);

} // namespace denovka
