#pragma once

class QDialog;
class QWidget;

namespace denovka {

// The window centred over the frame and whole on the frame's screen; a modal dialog runs its own
// loop here, any other window is shown and raised.
void showCentredOver(const QWidget &frame, QDialog *window, bool modal);

} // namespace denovka
