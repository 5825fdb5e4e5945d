#pragma once

#include "core/app/settings.h"
#include "core/skins/start_skin.h"
#include "core/skins/user_skins.h"

#include <QString>
#include <QStringView>

#include <array>

namespace denovka {

// What each slot list of the skin manager offers at position 0.
inline const QString noSkinEntry = QStringLiteral("--žádný--");

// Positions in the five slot lists: 0 is "--žádný--", p > 0 is user skin p - 1.
using SlotPositions = std::array<int, userSlotCount>;

// What the skin manager shows besides its list of names: the entry selected in it, the skin the main
// window previews and what each slot list shows; -1 for no entry and no preview.
struct SkinManagerState
{
    int selected = -1;
    int previewed = -1;
    SlotPositions slotLists{};

    friend bool operator==(const SkinManagerState &, const SkinManagerState &) = default;
};

// The slot lists as the manager opens: each at the skin its settings line names, "--žádný--" for a
// line that names none (-1, another negative number, an index the list does not hold).
SlotPositions slotPositions(const SettingsArray &settings, const UserSkinList &skins);
// Settings lines 22 .. 26 from the slot lists, as "OK" stores them.
void storeSlotPositions(SettingsArray &settings, const SlotPositions &positions);
// True when no skin sits in two slot lists ("--žádný--" may sit in any number).
bool zkontroluj_opakovani(const SlotPositions &positions);

// Names compare on their Windows-1250 bytes as unsigned numbers, a proper prefix first.
bool skinNameLess(const QString &left, const QString &right);
// `serad_skiny`: the skins in name order (equal names keep their order), the selection, the preview,
// the slot lists and settings lines 22 .. 26 still pointing at the same skins.
void serad_skiny(UserSkinList &skins, SkinManagerState &state, SettingsArray &settings);

// What a deletion leaves to the window.
struct SkinDeletion
{
    bool previewDeleted = false; // the main window must show the Current scheme again
};
// Deletes the skin with its 25 lines: the slot lists lose its entry (one that showed it shows
// "--žádný--"), settings lines 22 .. 26 that named it become "-1" and those past it move down by
// one, as does the preview; nothing is selected afterwards. When the previewed skin goes, slot
// list 1 shows the skin of slot 1 again.
SkinDeletion deleteUserSkin(UserSkinList &skins, int index, SkinManagerState &state, SettingsArray &settings);

// Why a name cannot be taken; names compare exactly, letter case counting.
enum class SkinNameProblem { None, Empty, NotHoldable, Taken };
// A new skin's name: not empty, held by the skins file as it is (two names never become one there),
// and no skin's name yet.
SkinNameProblem checkNewSkinName(const UserSkinList &skins, QStringView name);
// A skin's new name: the same, except that its own name is allowed.
SkinNameProblem checkSkinRename(const UserSkinList &skins, int index, QStringView name);

// The warnings of the two name dialogs.
QString newSkinNameMessage(SkinNameProblem problem);
QString renameSkinMessage(SkinNameProblem problem);

} // namespace denovka
