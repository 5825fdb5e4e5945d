/*
 * Converts colours between their text and their 32-bit value. Reading strips blanks, then tries
 * the names, then "$" with hexadecimal digits, then a decimal integer; a text that fits none gives
 * no colour. Writing prefers a name from the same table. A value therefore survives writing and
 * reading back, but its spelling may change: "$00FF0000" comes back as "clBlue".
 */
#include "core/skins/colour.h"

#include "core/text/integer_text.h"

#include <array>
#include <limits>

namespace denovka {

namespace {

struct NamedColour
{
    QStringView name;
    quint32 value;
};

// The top byte FF marks a system colour and the number fills the low byte, so 15 becomes
// $FF00000F.
constexpr quint32 systemColour(quint32 number)
{
    return 0xFF000000 | number;
}

// The values are distinct, so writing finds at most one name. Number 25 has no entry and is
// written as $FF000019. The array size must match the rows: a spare entry would have an empty name
// and the value 0, and an empty text would then read as black.
constexpr std::array<NamedColour, 52> namedColours{{
    {u"clBlack", 0x00000000},
    {u"clMaroon", 0x00000080},
    {u"clGreen", 0x00008000},
    {u"clOlive", 0x00008080},
    {u"clNavy", 0x00800000},
    {u"clPurple", 0x00800080},
    {u"clTeal", 0x00808000},
    {u"clGray", 0x00808080},
    {u"clSilver", 0x00C0C0C0},
    {u"clRed", 0x000000FF},
    {u"clLime", 0x0000FF00},
    {u"clYellow", 0x0000FFFF},
    {u"clBlue", 0x00FF0000},
    {u"clFuchsia", 0x00FF00FF},
    {u"clAqua", 0x00FFFF00},
    {u"clWhite", 0x00FFFFFF},
    {u"clMoneyGreen", 0x00C0DCC0},
    {u"clSkyBlue", 0x00F0CAA6},
    {u"clCream", 0x00F0FBFF},
    {u"clMedGray", 0x00A4A0A0},
    {u"clScrollBar", systemColour(0)},
    {u"clBackground", systemColour(1)},
    {u"clActiveCaption", systemColour(2)},
    {u"clInactiveCaption", systemColour(3)},
    {u"clMenu", systemColour(4)},
    {u"clWindow", systemColour(5)},
    {u"clWindowFrame", systemColour(6)},
    {u"clMenuText", systemColour(7)},
    {u"clWindowText", systemColour(8)},
    {u"clCaptionText", systemColour(9)},
    {u"clActiveBorder", systemColour(10)},
    {u"clInactiveBorder", systemColour(11)},
    {u"clAppWorkSpace", systemColour(12)},
    {u"clHighlight", systemColour(13)},
    {u"clHighlightText", systemColour(14)},
    {u"clBtnFace", systemColour(15)},
    {u"clBtnShadow", systemColour(16)},
    {u"clGrayText", systemColour(17)},
    {u"clBtnText", systemColour(18)},
    {u"clInactiveCaptionText", systemColour(19)},
    {u"clBtnHighlight", systemColour(20)},
    {u"cl3DDkShadow", systemColour(21)},
    {u"cl3DLight", systemColour(22)},
    {u"clInfoText", systemColour(23)},
    {u"clInfoBk", systemColour(24)},
    {u"clHotLight", systemColour(26)},
    {u"clGradientActiveCaption", systemColour(27)},
    {u"clGradientInactiveCaption", systemColour(28)},
    {u"clMenuHighlight", systemColour(29)},
    {u"clMenuBar", systemColour(30)},
    {u"clNone", Colour::noneValue},
    {u"clDefault", Colour::defaultValue},
}};

// Other characters pass unchanged. The Kelvin sign, which Unicode folds to "k", thus does not
// complete "clBlack".
constexpr char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Names compare in ASCII only, so that no other script's case folding makes a name.
bool sameName(QStringView text, QStringView name)
{
    if (text.size() != name.size()) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i].unicode()) != asciiLower(name[i].unicode())) {
            return false;
        }
    }
    return true;
}

// Gives -1 for anything else, which the caller must test before converting to unsigned.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

std::optional<Colour> fromHex(QStringView digits)
{
    // Eight digits fill the 32 bits exactly, so the shift below never loses one. A lone "$"
    // arrives here as an empty text and is refused.
    if (digits.isEmpty() || digits.size() > 8) {
        return std::nullopt;
    }
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
        value = value << 4 | quint32(digit);
    }
    return Colour{value};
}

// A negative number stands for its 32-bit pattern ("-16777201" is $FF00000F), so both the
// signed and the unsigned 32-bit ranges are accepted.
std::optional<Colour> fromDecimal(QStringView text)
{
    const std::optional<qint64> value =
        readInteger64(text, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max());
    if (!value) {
        return std::nullopt;
    }
    // The conversion wraps modulo 2^32, so -1 becomes $FFFFFFFF.
    return Colour{quint32(*value)};
}

} // namespace

std::optional<Colour> colourFromText(QStringView text)
{
    // Blanks around a colour are forgiven as around any integer of the files.
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
    for (const NamedColour &named : namedColours) {
        if (sameName(text, named.name)) {
            return Colour{named.value};
        }
    }
    if (text.startsWith(u'$')) {
        // Blanks were stripped only around the whole text, so "$ FF" fails at its inner space.
        return fromHex(text.mid(1));
    }
    return fromDecimal(text);
}

QString colourToText(Colour colour)
{
    for (const NamedColour &named : namedColours) {
        if (named.value == colour.value) {
            return named.name.toString();
        }
    }
    // The number is padded with zeros to 8 digits, and toUpper() is needed because arg() writes
    // hexadecimal letters in lower case.
    return QStringLiteral("$%1").arg(colour.value, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace denovka
