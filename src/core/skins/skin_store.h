#pragma once

#include "core/skins/colour_scheme.h"
#include "core/skins/user_skins.h"

namespace denovka {

// The skins of the run in memory: the user skins file line by line, as the settings check, the menu
// slots and the skin manager read it, and the Current scheme, the colour texts of the look last
// applied with storing on.
class SkinStore final
{
public:
    const UserSkinList &userSkins() const { return m_userSkins; }
    // The skin manager and the colour editor change the skins here; the file is written when the
    // manager closes.
    UserSkinList &userSkins() { return m_userSkins; }
    void setUserSkins(UserSkinList skins) { m_userSkins = std::move(skins); }

    const CurrentScheme &currentScheme() const { return m_current; }
    CurrentScheme &currentScheme() { return m_current; }

    // Empties the Current scheme, as the skins it came from may be gone, and takes the file's skins
    // (created, repaired or emptied as `skiny_nahraj` does). Returns what there is to report.
    UserSkinsLoad skiny_nahraj(const QString &path, const QDateTime &now);

private:
    UserSkinList m_userSkins;
    CurrentScheme m_current;
};

} // namespace denovka
