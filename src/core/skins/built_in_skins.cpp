/*
 * Holds the built-in skins as constant tables and hands them out by enumerator or by settings
 * word. Each table lists just the colours that vary; scheme() adds the shared ones and puts all of
 * them in slot order. flat() then wraps the scheme in the look common to the flat skins, while
 * Classic's look is spelled out in the list. User skins get the same flat settings through
 * userSkinLook, from a scheme supplied by the caller.
 */
#include "core/skins/built_in_skins.h"

#include "core/skins/system_colours.h"

namespace denovka {

namespace {

// The value is written as $00BBGGRR, blue first: 0x00C56A31 is red 49, green 106, blue 197.
constexpr Colour rgb(quint32 value)
{
    return Colour{value};
}

// These two come from the system colour list instead of a fixed rgb() value.
constexpr Colour clBtnFace = systemColour(SystemColour::clBtnFace);
constexpr Colour clGradientActiveCaption = systemColour(SystemColour::clGradientActiveCaption);
constexpr Colour clBlack = rgb(0x00000000);
constexpr Colour clWhite = rgb(0x00FFFFFF);
constexpr Colour clMaroon = rgb(0x00000080);
constexpr Colour clGreen = rgb(0x00008000);
constexpr Colour clNavy = rgb(0x00800000);
constexpr Colour clRed = rgb(0x000000FF);
constexpr Colour clGray = rgb(0x00808080);
constexpr Colour clSilver = rgb(0x00C0C0C0);
constexpr Colour clSkyBlue = rgb(0x00F0CAA6);

// The slots in which the skins differ: 1, 2, 4 to 14, 21 and 23, in this order. In every skin the
// selected menu item's text, the clock's digits, outline and hands and the date panel's text are
// black and the clock's centre white.
struct SkinColours
{
    Colour menuBar;
    Colour selectedMenuItem;
    Colour tabPanelMain;
    Colour tabPanelSecondary;
    Colour inactiveTabMain;
    Colour inactiveTabSecondary;
    Colour messagePanel;
    Colour baseText;
    Colour taskAlertText;
    Colour anniversaryAlertText;
    Colour clockPanelMain;
    Colour clockPanelSecondary;
    Colour dialMain;
    // The members follow the slot numbers 14, 21 and 23, so the date panel stands between the two
    // dial colours. The tables below are filled by position and all members have one type, so a
    // swapped pair would still compile.
    Colour datePanel;
    Colour dialSecondary;
};

constexpr ColourScheme scheme(const SkinColours &c)
{
    // The position in this list is the slot. The fixed entries are slot 3, slots 15 to 19 and slot
    // 22 in black, and slot 20 in white.
    return ColourScheme{{
        c.menuBar,
        c.selectedMenuItem,
        clBlack,
        c.tabPanelMain,
        c.tabPanelSecondary,
        c.inactiveTabMain,
        c.inactiveTabSecondary,
        c.messagePanel,
        c.baseText,
        c.taskAlertText,
        c.anniversaryAlertText,
        c.clockPanelMain,
        c.clockPanelSecondary,
        c.dialMain,
        clBlack,
        clBlack,
        clBlack,
        clBlack,
        clBlack,
        clWhite,
        c.datePanel,
        clBlack,
        c.dialSecondary,
    }};
}

// Flat tabs and panels with the other windows' colours open: every skin but Classic.
constexpr SkinLook flat(const SkinColours &colours, Colour menuFrameColour)
{
    return SkinLook{scheme(colours), menuFrameColour, false, ClockPanelBevel::None, true};
}

// Classic follows the desktop's own colours: its tabs and panels stand out in 3D, and the other
// windows keep the desktop's colours.
constexpr SkinColours classic{
    clBtnFace, rgb(0x00EFD3C6), clBtnFace, clBtnFace, clBtnFace,       clBtnFace,       clBtnFace,       clBlack,
    clMaroon,  clNavy,          clBtnFace, clBtnFace, rgb(0x0012C09D), rgb(0x00F2F2F2), rgb(0x009EF5E4),
};
// As in the other skins, the menu bar, the main tab panel and the main clock panel share one
// colour, and the two secondary panels share another. Both alert texts are the same here.
constexpr SkinColours navy{
    rgb(0x00C56A31), clSkyBlue,       rgb(0x00C56A31), rgb(0x008B4A23), rgb(0x00F7BE9F),
    rgb(0x00F29766), rgb(0x008B4A23), clWhite,         rgb(0x005BEEE7), rgb(0x005BEEE7),
    rgb(0x00C56A31), rgb(0x008B4A23), rgb(0x004AFFFF), rgb(0x00F2F2F2), rgb(0x00E1FFFF),
};
// The message panel is close to the secondary panels' colour but not equal to it (0x00FBC759
// against 0x00FACA67), so the two values must be edited separately.
constexpr SkinColours sky{
    rgb(0x00AC7606), clGradientActiveCaption, rgb(0x00AC7606), rgb(0x00FACA67), rgb(0x00B08948),
    rgb(0x00CFB68B), rgb(0x00FBC759),         clWhite,         rgb(0x0000003C), rgb(0x0000003C),
    rgb(0x00AC7606), rgb(0x00FACA67),         rgb(0x007E93E2), rgb(0x00C6F3FF), rgb(0x00E7EBFA),
};
// The dial and date panel colours repeat those of Classic.
constexpr SkinColours sun{
    rgb(0x000080FF), rgb(0x0091C8FF), rgb(0x000080FF), rgb(0x0080FFFF), rgb(0x0080FFFF),
    rgb(0x004080FF), rgb(0x0080FFFF), clBlack,         clRed,           rgb(0x00AE0000),
    rgb(0x000080FF), rgb(0x0080FFFF), rgb(0x0012C09D), rgb(0x00F2F2F2), rgb(0x009EF5E4),
};
// The dial and date panel colours are repeated in Evening and Dark; each table has its own copy,
// so a change here does not reach them.
constexpr SkinColours grass{
    clGreen,         rgb(0x0022CA4D), clGreen,         rgb(0x0080FFFF), rgb(0x0058B000),
    rgb(0x0000C100), rgb(0x0080FFF9), clBlack,         rgb(0x000000AA), rgb(0x00AE0000),
    clGreen,         rgb(0x0080FFFF), rgb(0x0009ADF4), rgb(0x00F2F2F2), rgb(0x006FF2FD),
};
constexpr SkinColours gold{
    rgb(0x000E91B1), rgb(0x0064C1D9), rgb(0x000E91B1), rgb(0x0080FFFF), rgb(0x0000D2D2),
    rgb(0x00109BAF), rgb(0x0080FFF9), clBlack,         clRed,           rgb(0x00AE0000),
    rgb(0x000E91B1), rgb(0x0080FFFF), rgb(0x00D6B674), rgb(0x00FFF9F2), rgb(0x00F4EDDD),
};
constexpr SkinColours evening{
    rgb(0x00289569), rgb(0x0075C192), rgb(0x00289569), clBlack,         rgb(0x008FCD96),
    rgb(0x006AB78B), rgb(0x000A1F13), clWhite,         rgb(0x006F6FFF), rgb(0x0080FFFF),
    rgb(0x00289569), clBlack,         rgb(0x0009ADF4), rgb(0x00F2F2F2), rgb(0x006FF2FD),
};
// The alert texts are those of Evening, but the menu frame is black instead of repeating the menu
// bar's colour.
constexpr SkinColours dark{
    rgb(0x005F5F5F), clSilver,        rgb(0x005F5F5F), clBlack,         clGray,
    clSilver,        rgb(0x00232323), clWhite,         rgb(0x006F6FFF), rgb(0x0080FFFF),
    rgb(0x005F5F5F), clBlack,         rgb(0x0009ADF4), rgb(0x00F2F2F2), rgb(0x006FF2FD),
};

} // namespace

const std::array<BuiltInSkinInfo, builtInSkinCount> &builtInSkins()
{
    // The entries must stand in the order of the BuiltInSkin enumerators, because builtInSkin()
    // uses the enumerator as an index. The array is built on the first call and lives until the
    // program ends, so references to it may be kept.
    static const std::array<BuiltInSkinInfo, builtInSkinCount> skins{{
        {BuiltInSkin::Classic, u"Klasickskin1", u"Classic skin", u"classic",
         SkinLook{scheme(classic), rgb(0x00C66931), true, ClockPanelBevel::Raised, false}},
        {BuiltInSkin::Navy, u"Modra1", u"Navy skin", u"navy", flat(navy, rgb(0x00C66931))},
        {BuiltInSkin::Sky, u"sky", u"Sky skin", u"sky", flat(sky, rgb(0x00C66931))},
        {BuiltInSkin::Sun, u"Sunskin1", u"Sun skin", u"sun", flat(sun, clMaroon)},
        {BuiltInSkin::Grass, u"grass", u"Grass skin", u"grass", flat(grass, clGreen)},
        {BuiltInSkin::Gold, u"Goldskin1", u"Gold skin", u"gold", flat(gold, rgb(0x000E91B1))},
        {BuiltInSkin::Evening, u"evening", u"Evening skin", u"evening", flat(evening, rgb(0x00289569))},
        {BuiltInSkin::Dark, u"Blackskin1", u"Dark skin", u"black", flat(dark, clBlack)},
    }};
    return skins;
}

const BuiltInSkinInfo &builtInSkin(BuiltInSkin skin)
{
    // There is no range check: the argument must be one of the eight enumerators. Grass has the
    // value 4 and gives the fifth entry.
    return builtInSkins()[std::size_t(skin)];
}

std::optional<BuiltInSkin> builtInSkinForSettingsWord(QStringView word)
{
    for (const BuiltInSkinInfo &info : builtInSkins()) {
        // The word can differ from the enumerator's name: "black" finds Dark, while "dark" finds
        // nothing.
        if (info.settingsWord == word) {
            return info.skin;
        }
    }
    return std::nullopt;
}

SkinLook userSkinLook(const ColourScheme &colours)
{
    // The frame colour is copied now; changing the menu bar in the returned scheme later does not
    // move it.
    return SkinLook{colours, colours[ColourSlot::MenuBar], false, ClockPanelBevel::None, true};
}

} // namespace denovka
