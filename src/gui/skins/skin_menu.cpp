/*
 * Ties the thirteen skin items of the menu to their handlers and turns a chosen item into colours
 * on the main window. The handlers end in applyBuiltInSkin or chooseUserSlot, which check the
 * item, write its word to the settings and pass the look on to MainWindowColours. The start takes
 * the same path by triggering an item, so it needs the connections made in the constructor. User
 * slots count from 1 and find their skin through the settings lines and the list in SkinStore.
 */
#include "gui/skins/skin_menu.h"

#include "core/app/settings_store.h"
#include "core/skins/skin_store.h"
#include "gui/app/main_menu.h"
#include "gui/skins/main_window_colours.h"

#include <QAction>

#include <array>
#include <utility>

namespace denovka {

SkinMenu::SkinMenu(QObject *parent, MainMenu &menu, SettingsStore &settings, SkinStore &skins,
                   MainWindowColours &colours)
    : QObject(parent)
    , m_menu(menu)
    , m_settings(settings)
    , m_skins(skins)
    , m_colours(colours)
{
    // The array's size comes from the two counts, so an extra row does not compile, while a
    // forgotten one would leave a null item at the end.
    const std::array<std::pair<QAction *, void (SkinMenu::*)()>, builtInSkinCount + userSlotCount> handlers{{
        {menu.Klasickskin1, &SkinMenu::Klasickskin1Click},
        {menu.Modra1, &SkinMenu::Modra1Click},
        {menu.sky, &SkinMenu::skyClick},
        {menu.Sunskin1, &SkinMenu::Sunskin1Click},
        {menu.grass, &SkinMenu::grassClick},
        {menu.Goldskin1, &SkinMenu::Goldskin1Click},
        {menu.evening, &SkinMenu::eveningClick},
        {menu.Blackskin1, &SkinMenu::Blackskin1Click},
        {menu.user01, &SkinMenu::user01Click},
        {menu.user02, &SkinMenu::user02Click},
        {menu.user03, &SkinMenu::user03Click},
        {menu.user04, &SkinMenu::user04Click},
        {menu.user05, &SkinMenu::user05Click},
    }};
    for (const auto &[item, handler] : handlers) {
        // The signal is triggered, not toggled: setChecked() in the handlers emits only the
        // latter, so checking an item does not run its handler again.
        connect(item, &QAction::triggered, this, handler);
    }
}

QAction *SkinMenu::builtInItem(BuiltInSkin skin) const
{
    switch (skin) {
    case BuiltInSkin::Classic:
        return m_menu.Klasickskin1;
    case BuiltInSkin::Navy:
        return m_menu.Modra1;
    case BuiltInSkin::Sky:
        return m_menu.sky;
    case BuiltInSkin::Sun:
        return m_menu.Sunskin1;
    case BuiltInSkin::Grass:
        return m_menu.grass;
    case BuiltInSkin::Gold:
        return m_menu.Goldskin1;
    case BuiltInSkin::Evening:
        return m_menu.evening;
    case BuiltInSkin::Dark:
        // Dark leaves the switch for the shared return, so the function gives an item on every
        // path.
        break;
    }
    return m_menu.Blackskin1;
}

QAction *SkinMenu::userSlotItem(int slot) const
{
    const std::array<QAction *, userSlotCount> items{m_menu.user01, m_menu.user02, m_menu.user03, m_menu.user04,
                                                     m_menu.user05};
    // Slot 3 reads entry 2. A slot outside 1..5 makes at() throw instead of reading past the
    // array.
    return items.at(std::size_t(slot - 1));
}

void SkinMenu::applyBuiltInSkin(BuiltInSkin skin)
{
    const BuiltInSkinInfo &info = builtInSkin(skin);
    builtInItem(skin)->setChecked(true);
    m_settings.setPole_lb3(SettingsLine::skin, info.settingsWord.toString());
    m_colours.applyLook(info.look, builtInSkinOperationOrder(), true);
}

void SkinMenu::chooseUserSlot(int slot)
{
    const std::optional<int> index = userSlotSkin(m_settings.lines(), slot, m_skins.userSkins());
    // A slot whose skin is gone shows Grass, as everywhere a chosen user skin is no longer there.
    if (!index || !m_skins.userSkins().colours(*index)) {
        // trigger() runs grassClick, so Grass is also checked and recorded in the settings, and
        // this slot's own word is not written.
        m_menu.grass->trigger();
        return;
    }
    userSlotItem(slot)->setChecked(true);
    m_settings.setPole_lb3(SettingsLine::skin, userSlotSettingsWord(slot));
    user00(*index, true);
}

bool SkinMenu::user00(int index, bool storing)
{
    const std::optional<ColourScheme> colours = m_skins.userSkins().colours(index);
    if (!colours) {
        return false;
    }
    m_colours.applyLook(userSkinLook(*colours), userSkinOperationOrder(), storing);
    // Only a preview hands over the menu bar's colour text separately; a stored choice goes
    // through applyLook alone.
    if (!storing) {
        m_colours.setPreviewMenuColour(m_skins.userSkins().colourText(index, ColourSlot::MenuBar));
    }
    return true;
}

// The naming has to come first, because hideEmptyUserSlots decides by the captions it finds on the
// items. A built-in skin is looked at before a slot, and a userSlot of 0 stands for none.
void SkinMenu::applyStartSkin()
{
    nameUserSlots();
    const StartSkin start = chooseStartSkin(m_settings.lines(), m_skins.userSkins());
    if (start.builtIn) {
        builtInItem(*start.builtIn)->trigger();
    } else if (start.userSlot > 0) {
        userSlotItem(start.userSlot)->trigger();
    }
    hideEmptyUserSlots();
}

void SkinMenu::nameUserSlots()
{
    const std::array<QString, userSlotCount> captions = userSlotCaptions(m_settings.lines(), m_skins.userSkins());
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        userSlotItem(slot)->setText(captions[std::size_t(slot - 1)]);
    }
}

void SkinMenu::hideEmptyUserSlots()
{
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        QAction *item = userSlotItem(slot);
        // Set both ways, so a slot that has gained a name since the last call is shown again.
        item->setVisible(!item->text().isEmpty());
    }
}

void SkinMenu::Klasickskin1Click()
{
    applyBuiltInSkin(BuiltInSkin::Classic);
}

void SkinMenu::Modra1Click()
{
    applyBuiltInSkin(BuiltInSkin::Navy);
}

void SkinMenu::skyClick()
{
    applyBuiltInSkin(BuiltInSkin::Sky);
}

void SkinMenu::Sunskin1Click()
{
    applyBuiltInSkin(BuiltInSkin::Sun);
}

void SkinMenu::grassClick()
{
    applyBuiltInSkin(BuiltInSkin::Grass);
}

void SkinMenu::Goldskin1Click()
{
    applyBuiltInSkin(BuiltInSkin::Gold);
}

void SkinMenu::eveningClick()
{
    applyBuiltInSkin(BuiltInSkin::Evening);
}

void SkinMenu::Blackskin1Click()
{
    applyBuiltInSkin(BuiltInSkin::Dark);
}

void SkinMenu::user01Click()
{
    chooseUserSlot(1);
}

void SkinMenu::user02Click()
{
    chooseUserSlot(2);
}

void SkinMenu::user03Click()
{
    chooseUserSlot(3);
}

void SkinMenu::user04Click()
{
    chooseUserSlot(4);
}

void SkinMenu::user05Click()
{
    chooseUserSlot(5);
}

} // namespace denovka
