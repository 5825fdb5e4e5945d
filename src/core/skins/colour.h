#pragma once

#include <QString>

#include <optional>

namespace denovka {

// A colour as the data files store it: $00BBGGRR for RGB, $FF0000nn for system colour nn,
// clNone $1FFFFFFF and clDefault $20000000.
struct Colour
{
    quint32 value = 0;

    static constexpr quint32 noneValue = 0x1FFFFFFF;
    static constexpr quint32 defaultValue = 0x20000000;

    static constexpr Colour fromRgb(int red, int green, int blue)
    {
        return Colour{quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16};
    }
    constexpr bool isSystemColour() const { return (value & 0xFF000000) == 0xFF000000; }
    constexpr int systemColourNumber() const { return int(value & 0xFF); }
    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int(value >> 8 & 0xFF); }
    constexpr int blue() const { return int(value >> 16 & 0xFF); }

    friend constexpr bool operator==(Colour, Colour) = default;
};

// A colour name (letter case ignored), a decimal integer as readInteger() reads it, or "$" with
// hexadecimal digits; spaces and tabs around any of them are ignored.
std::optional<Colour> colourFromText(QStringView text);
// The colour's name where it has one, else "$" and 8 upper-case hexadecimal digits.
QString colourToText(Colour colour);

} // namespace denovka
