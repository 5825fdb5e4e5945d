#pragma once

class QWidget;

namespace denovka {

// Gives the window's buttons, check boxes, radio buttons and the captions of its fields access keys
// that no two of them share; a caption that has one keeps it. Called once the controls are made.
void giveAccessKeys(QWidget *window);

} // namespace denovka
