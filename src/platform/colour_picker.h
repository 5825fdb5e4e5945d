#pragma once

#include <QColor>

namespace denovka {

// The colour dialog; tests answer it with a prepared colour.
class ColourPicker
{
public:
    virtual ~ColourPicker() = default;
    // The chosen colour, starting from `initial`; an invalid colour when the user cancelled.
    virtual QColor pickColour(const QColor &initial) = 0;
};

} // namespace denovka
