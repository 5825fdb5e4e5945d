#include "gui/widgets/colour_conversion.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace denovka {

namespace {

struct PaletteColour
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colours 0-30 by number, each as the palette colour that plays its part.
// Number 25 has no name on Windows; it and numbers past the table take the window colour.
constexpr std::array<PaletteColour, 31> systemColours{{
    {QPalette::Active, QPalette::Button}, // clScrollBar
    {QPalette::Active, QPalette::Dark}, // clBackground
    {QPalette::Active, QPalette::Highlight}, // clActiveCaption
    {QPalette::Inactive, QPalette::Mid}, // clInactiveCaption
    {QPalette::Active, QPalette::Window}, // clMenu
    {QPalette::Active, QPalette::Base}, // clWindow
    {QPalette::Active, QPalette::Shadow}, // clWindowFrame
    {QPalette::Active, QPalette::WindowText}, // clMenuText
    {QPalette::Active, QPalette::Text}, // clWindowText
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText
    {QPalette::Active, QPalette::Button}, // clActiveBorder
    {QPalette::Inactive, QPalette::Button}, // clInactiveBorder
    {QPalette::Active, QPalette::Dark}, // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight}, // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button}, // clBtnFace
    {QPalette::Active, QPalette::Dark}, // clBtnShadow
    {QPalette::Disabled, QPalette::Text}, // clGrayText
    {QPalette::Active, QPalette::ButtonText}, // clBtnText
    {QPalette::Disabled, QPalette::WindowText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light}, // clBtnHighlight
    {QPalette::Active, QPalette::Shadow}, // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight}, // cl3DLight
    {QPalette::Active, QPalette::ToolTipText}, // clInfoText
    {QPalette::Active, QPalette::ToolTipBase}, // clInfoBk
    {QPalette::Active, QPalette::Window}, // 25
    {QPalette::Active, QPalette::Link}, // clHotLight
    {QPalette::Active, QPalette::Highlight}, // clGradientActiveCaption
    {QPalette::Inactive, QPalette::Midlight}, // clGradientInactiveCaption
    {QPalette::Active, QPalette::Highlight}, // clMenuHighlight
    {QPalette::Active, QPalette::Window}, // clMenuBar
}};

} // namespace

QColor toQColor(Colour colour)
{
    if (colour.value == Colour::noneValue) {
        return QColor();
    }
    if (!colour.isSystemColour() && colour.value != Colour::defaultValue) {
        return QColor(colour.red(), colour.green(), colour.blue());
    }
    const QPalette palette = QGuiApplication::palette();
    const int number = colour.isSystemColour() ? colour.systemColourNumber() : -1;
    if (number < 0 || number >= int(systemColours.size())) {
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return palette.color(systemColours[number].group, systemColours[number].role);
}

Colour fromQColor(const QColor &colour)
{
    if (!colour.isValid()) {
        return Colour{Colour::noneValue};
    }
    return Colour::fromRgb(colour.red(), colour.green(), colour.blue());
}

} // namespace denovka
