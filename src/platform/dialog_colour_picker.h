/*
 * Implements the colour picker with Qt's own colour dialog, without state.
 */
#pragma once

#include "platform/colour_picker.h"

namespace denovka {

class DialogColourPicker final : public ColourPicker
{
public:
    QColor pickColour(const QColor &initial) override;
};

} // namespace denovka
