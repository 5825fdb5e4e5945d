/*
 * Works out which skin the program starts with and what the five user slots show, from the
 * settings lines and the list of user skins. Both go through userSlotSkin(), so a slot without a
 * caption index is also one that cannot be started with. chooseStartSkin() may change the settings
 * it is given.
 */
#include "core/skins/start_skin.h"

#include <algorithm>

namespace denovka {

namespace {

// As the settings check reads a slot's line: decimal digits with an optional minus sign, nothing else.
std::optional<int> parseIndex(const QString &text)
{
    // "-1" passes, while "-", "--1" and "+1" do not. The digit test is needed because toInt()
    // alone would accept blanks around the number; toInt() in turn refuses a number too large for
    // int.
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    const bool onlyDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool inRange = false;
    const int value = text.toInt(&inRange);
    if (!onlyDigits || !inRange) {
        return std::nullopt;
    }
    return value;
}

StartSkin builtInStart(BuiltInSkin skin)
{
    StartSkin start;
    start.builtIn = skin;
    return start;
}

} // namespace

std::optional<int> userSlotSkin(const SettingsArray &settings, int slot, const UserSkinList &skins)
{
    if (slot < 1 || slot > userSlotCount) {
        return std::nullopt;
    }
    // Slot 3 reads the line two past user_skin_1. Negative numbers parse here and are then turned
    // away by contains().
    const std::optional<int> index = parseIndex(settings[SettingsLine::user_skin_1 + slot - 1]);
    if (!index || !skins.contains(*index)) {
        return std::nullopt;
    }
    return index;
}

std::array<QString, userSlotCount> userSlotCaptions(const SettingsArray &settings, const UserSkinList &skins)
{
    std::array<QString, userSlotCount> captions;
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        if (const std::optional<int> skin = userSlotSkin(settings, slot, skins)) {
            captions[std::size_t(slot - 1)] = skins.name(*skin);
        }
    }
    return captions;
}

QString userSlotSettingsWord(int slot)
{
    return QString::number(slot);
}

StartSkin chooseStartSkin(SettingsArray &settings, const UserSkinList &skins)
{
    QString &word = settings[SettingsLine::skin];
    if (const std::optional<BuiltInSkin> skin = builtInSkinForSettingsWord(word)) {
        return builtInStart(*skin);
    }
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        if (word != userSlotSettingsWord(slot)) {
            continue;
        }
        if (const std::optional<int> skin = userSlotSkin(settings, slot, skins)) {
            StartSkin start;
            start.userSlot = slot;
            start.userSkin = skin;
            return start;
        }
        // word refers to the settings line itself, so this changes the settings and the next start
        // finds Grass directly.
        word = builtInSkin(BuiltInSkin::Grass).settingsWord.toString();
        return builtInStart(BuiltInSkin::Grass);
    }
    // The word named neither a built-in skin nor a slot; it stays in the settings and none() is
    // true for the result.
    return StartSkin{};
}

} // namespace denovka
