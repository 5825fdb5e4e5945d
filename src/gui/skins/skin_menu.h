#pragma once

#include "core/skins/built_in_skins.h"
#include "core/skins/start_skin.h"

#include <QObject>

class QAction;

namespace denovka {

class MainMenu;
class MainWindowColours;
class SettingsStore;
class SkinStore;

// The skins of the "Skiny" menu: the eight built-in items and the five user-skin slots, one radio
// group, each applying its skin and recording it in settings line 4; and the skin the first showing
// applies. Triggering an item from the program does what the user's click does.
class SkinMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinMenu)

public:
    SkinMenu(QObject *parent, MainMenu &menu, SettingsStore &settings, SkinStore &skins, MainWindowColours &colours);

    // The items' handlers.
    void Klasickskin1Click();
    void Modra1Click();
    void skyClick();
    void Sunskin1Click();
    void grassClick();
    void Goldskin1Click();
    void eveningClick();
    void Blackskin1Click();
    void user01Click();
    void user02Click();
    void user03Click();
    void user04Click();
    void user05Click();

    // Applies user skin number `index` (0-based) with the storing flag, as a slot or a preview does;
    // false, changing nothing, when the list holds no such skin.
    bool user00(int index, bool storing);

    // The first showing's skins, after the settings are checked: each user slot named after the skin
    // its settings line shows, the skin of settings line 4 applied (an empty user slot falls back to
    // Grass, a word that names no skin applies none), the slots without a name hidden.
    void applyStartSkin();
    // The slots' captions from settings lines 22..26, empty for a slot that shows no skin.
    void nameUserSlots();
    void hideEmptyUserSlots();

    QAction *builtInItem(BuiltInSkin skin) const;
    // Slot 1..5.
    QAction *userSlotItem(int slot) const;

private:
    void applyBuiltInSkin(BuiltInSkin skin);
    void chooseUserSlot(int slot);

    MainMenu &m_menu;
    SettingsStore &m_settings;
    SkinStore &m_skins;
    MainWindowColours &m_colours;
};

} // namespace denovka
