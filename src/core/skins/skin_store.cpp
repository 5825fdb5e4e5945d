/*
 * Refills the store from the skins file; the old list is replaced even when reading fails.
 */
#include "core/skins/skin_store.h"

namespace denovka {

UserSkinsLoad SkinStore::skiny_nahraj(const QString &path, const QDateTime &now)
{
    m_current.clear();
    // The qualified name is needed because the member of the same name hides the free function.
    UserSkinsLoad load = denovka::skiny_nahraj(path, now);
    m_userSkins = load.skins;
    return load;
}

} // namespace denovka
