#pragma once

#include "core/skins/colour.h"

#include <optional>

namespace denovka {

// The system colours a colour text may name, by their number: a window maps each to the role of the
// desktop's palette that plays its part (clBtnFace the face of buttons and dialogs, clWindow the
// background of lists, clHighlight a selection, ...). Number 25 has no name.
enum class SystemColour : int {
    clScrollBar = 0,
    clBackground = 1,
    clActiveCaption = 2,
    clInactiveCaption = 3,
    clMenu = 4,
    clWindow = 5,
    clWindowFrame = 6,
    clMenuText = 7,
    clWindowText = 8,
    clCaptionText = 9,
    clActiveBorder = 10,
    clInactiveBorder = 11,
    clAppWorkSpace = 12,
    clHighlight = 13,
    clHighlightText = 14,
    clBtnFace = 15,
    clBtnShadow = 16,
    clGrayText = 17,
    clBtnText = 18,
    clInactiveCaptionText = 19,
    clBtnHighlight = 20,
    cl3DDkShadow = 21,
    cl3DLight = 22,
    clInfoText = 23,
    clInfoBk = 24,
    clHotLight = 26,
    clGradientActiveCaption = 27,
    clGradientInactiveCaption = 28,
    clMenuHighlight = 29,
    clMenuBar = 30,
};

constexpr Colour systemColour(SystemColour colour)
{
    return Colour{0xFF000000u | quint32(colour)};
}

// The named system colour a colour value stands for; nothing for an RGB value, clNone, clDefault or
// a system colour without a name.
constexpr std::optional<SystemColour> namedSystemColour(Colour colour)
{
    const int number = colour.systemColourNumber();
    if (!colour.isSystemColour() || colour.value > 0xFF0000FFu || number > int(SystemColour::clMenuBar) ||
        number == 25) {
        return std::nullopt;
    }
    return SystemColour(number);
}

} // namespace denovka
