#pragma once

#include "core/app/settings.h"
#include "core/skins/built_in_skins.h"
#include "core/skins/user_skins.h"

#include <array>
#include <optional>

namespace denovka {

// The five items of the "Skiny" menu that show user skins, `user01` .. `user05`.
constexpr int userSlotCount = 5;

// The user skin that slot K (1..5) shows: the index in settings line 21 + K. Nothing for an empty
// slot: "-1", any other negative number, or an index the list does not hold.
std::optional<int> userSlotSkin(const SettingsArray &settings, int slot, const UserSkinList &skins);
// The captions of the five slots: the skin's name, or nothing for a slot that is hidden.
std::array<QString, userSlotCount> userSlotCaptions(const SettingsArray &settings, const UserSkinList &skins);
// What settings line 4 holds while slot K is chosen: "1" .. "5".
QString userSlotSettingsWord(int slot);

// The skin the first showing applies: a built-in skin, a user slot, or none.
struct StartSkin
{
    std::optional<BuiltInSkin> builtIn;
    int userSlot = 0; // 1..5, or 0
    std::optional<int> userSkin; // the index of the user slot's skin

    bool none() const { return !builtIn && userSlot == 0; }
};

// The skin settings line 4 names: one of the eight settings words, or the user slot "1" .. "5".
// A slot that shows no skin falls back to Grass and line 4 becomes "grass"; any other word applies
// no skin.
StartSkin chooseStartSkin(SettingsArray &settings, const UserSkinList &skins);

} // namespace denovka
