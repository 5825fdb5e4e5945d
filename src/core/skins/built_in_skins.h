#pragma once

#include "core/skins/colour_scheme.h"

#include <QStringView>

#include <array>
#include <optional>

namespace denovka {

enum class BuiltInSkin { Classic, Navy, Sky, Sun, Grass, Gold, Evening, Dark };
constexpr int builtInSkinCount = 8;

enum class ClockPanelBevel { None, Raised };

// How a skin makes the main window look, besides its 23 colours.
struct SkinLook
{
    ColourScheme colours;
    Colour menuFrameColour; // the frame around a selected menu item
    bool threeDTabs = false; // 3D tab borders and 3D tab pages
    ClockPanelBevel clockPanelBevel = ClockPanelBevel::None; // the outer bevel of both clock panels
    bool otherWindowColoursEnabled = true; // the menu item "Barvy ostatních oken..."
};

struct BuiltInSkinInfo
{
    BuiltInSkin skin;
    QStringView menuItem; // the object name of its item in the "Skiny" menu
    QStringView caption;
    QStringView settingsWord; // what settings line 4 holds while it is chosen
    SkinLook look;
};

// The eight skins in the order of the menu.
const std::array<BuiltInSkinInfo, builtInSkinCount> &builtInSkins();
const BuiltInSkinInfo &builtInSkin(BuiltInSkin skin);
// The skin whose settings word this is, compared exactly ("Grass" is none).
std::optional<BuiltInSkin> builtInSkinForSettingsWord(QStringView word);

// A user skin's look: its colours, the menu bar's colour as the frame, flat tabs and panels, and the
// other windows' colours open to change.
SkinLook userSkinLook(const ColourScheme &colours);

} // namespace denovka
