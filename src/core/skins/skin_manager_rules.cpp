/*
 * Keeps the list of user skins, the manager's state and the five slot lines of the settings
 * pointing at the same skins while the list is sorted or shortened. Two numberings meet here: list
 * indices, with -1 for none, and slot list positions, one higher, with 0 for none. Sorting and
 * deleting change all three together in memory. The name checks change nothing and return a
 * problem, which the message functions turn into a warning.
 */
#include "core/skins/skin_manager_rules.h"

#include "core/text/integer_text.h"
#include "core/text/typed_text.h"
#include "core/text/windows1250.h"

#include <algorithm>
#include <numeric>

namespace denovka {

namespace {

// Counts slots from 0, while userSlotSkin() counts them from 1; the loops below differ
// accordingly.
int slotLine(int slot)
{
    return SettingsLine::user_skin_1 + slot;
}

} // namespace

SlotPositions slotPositions(const SettingsArray &settings, const UserSkinList &skins)
{
    SlotPositions positions{};
    for (int slot = 1; slot <= userSlotCount; ++slot) {
        const std::optional<int> skin = userSlotSkin(settings, slot, skins);
        // Skin index 3 becomes position 4; a slot without a skin becomes 0.
        positions[std::size_t(slot - 1)] = skin ? *skin + 1 : 0;
    }
    return positions;
}

void storeSlotPositions(SettingsArray &settings, const SlotPositions &positions)
{
    for (int slot = 0; slot < userSlotCount; ++slot) {
        // The reverse step: position 4 is stored as "3", position 0 as "-1".
        settings[slotLine(slot)] = QString::number(positions[std::size_t(slot)] - 1);
    }
}

bool zkontroluj_opakovani(const SlotPositions &positions)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        for (std::size_t j = i + 1; j < positions.size(); ++j) {
            // Positions {3, 0, 0, 3, 1} fail on the two 3s, while {0, 0, 0, 2, 1} pass.
            if (positions[i] != 0 && positions[i] == positions[j]) {
                return false;
            }
        }
    }
    return true;
}

bool skinNameLess(const QString &left, const QString &right)
{
    const QByteArray a = encodeWindows1250(left);
    const QByteArray b = encodeWindows1250(right);
    // Where plain char is signed, bytes from 0x80 up would be negative and sort accented letters
    // before "A"; the casts prevent that.
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                                        [](char x, char y) { return quint8(x) < quint8(y); });
}

void serad_skiny(UserSkinList &skins, SkinManagerState &state, SettingsArray &settings)
{
    // `order` gives the old index for each new position, `moved` the new position for each old
    // index. For the names B, C, A, `order` is {2, 0, 1} and `moved` is {1, 2, 0}.
    const QStringList names = skins.names();
    QList<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort swaps no equal names, as the neighbour swaps of a bubble sort do not.
    std::stable_sort(order.begin(), order.end(),
                     [&](int left, int right) { return skinNameLess(names.at(left), names.at(right)); });
    QList<int> moved(order.size());
    for (int position = 0; position < order.size(); ++position) {
        moved[order.at(position)] = position;
    }
    // An index outside the list, -1 included, maps to -1, so "none" stays "none".
    const auto movedIndex = [&](int index) { return index >= 0 && index < moved.size() ? moved.at(index) : -1; };

    // Slot lines are read against the list before it changes.
    for (int slot = 0; slot < userSlotCount; ++slot) {
        const std::optional<int> skin = userSlotSkin(settings, slot + 1, skins);
        // A line that named no skin is rewritten as "-1", whatever it held.
        settings[slotLine(slot)] = QString::number(skin ? movedIndex(*skin) : -1);
    }
    skins.reorder(order);
    state.selected = movedIndex(state.selected);
    state.previewed = movedIndex(state.previewed);
    for (int &position : state.slotLists) {
        // Goes from position to index and back; the -1 of an unknown index turns into 0 again.
        position = position > 0 ? movedIndex(position - 1) + 1 : 0;
    }
}

SkinDeletion deleteUserSkin(UserSkinList &skins, int index, SkinManagerState &state, SettingsArray &settings)
{
    SkinDeletion deletion;
    // An index the list does not hold changes nothing, not even the selection.
    if (!skins.contains(index)) {
        return deletion;
    }
    for (int &position : state.slotLists) {
        // Positions are one above indices: deleting skin 2 turns position 3 into 0 and position 4
        // into 3.
        if (position == index + 1) {
            position = 0;
        } else if (position > index + 1) {
            --position;
        }
    }
    if (state.previewed == index) {
        state.previewed = -1;
        deletion.previewDeleted = true;
    } else if (state.previewed > index) {
        --state.previewed;
    }
    for (int slot = 0; slot < userSlotCount; ++slot) {
        QString &line = settings[slotLine(slot)];
        const std::optional<int> skin = readInteger(line);
        // The number is compared as it stands, without checking it against the list. Deleting skin
        // 2 turns "2" into "-1" and "4" into "3"; negative numbers and text that is no integer
        // stay untouched.
        if (skin && *skin == index) {
            line = QStringLiteral("-1");
        } else if (skin && *skin > index) {
            line = QString::number(*skin - 1);
        }
    }
    skins.remove(index);
    // This has to follow both the renumbering of the lines and the removal, because
    // slotPositions() reads the new numbers against the shortened list.
    if (deletion.previewDeleted) {
        // The preview had put its skin into slot list 1: it shows slot 1's own skin again.
        state.slotLists[0] = slotPositions(settings, skins)[0];
    }
    state.selected = -1;
    return deletion;
}

// The tests run in a fixed order and the first that fails is reported, so a name that is both
// unholdable and taken gives NotHoldable.
SkinNameProblem checkNewSkinName(const UserSkinList &skins, QStringView name)
{
    if (name.isEmpty()) {
        return SkinNameProblem::Empty;
    }
    // Any difference means the name would not be kept exactly as typed.
    if (holdableText(name, TypedLines::One) != name) {
        return SkinNameProblem::NotHoldable;
    }
    for (int index = 0; index < skins.count(); ++index) {
        if (skins.name(index) == name) {
            return SkinNameProblem::Taken;
        }
    }
    return SkinNameProblem::None;
}

SkinNameProblem checkSkinRename(const UserSkinList &skins, int index, QStringView name)
{
    if (name.isEmpty()) {
        return SkinNameProblem::Empty;
    }
    if (holdableText(name, TypedLines::One) != name) {
        return SkinNameProblem::NotHoldable;
    }
    for (int other = 0; other < skins.count(); ++other) {
        // Skipping the skin itself lets a rename to the unchanged name pass.
        if (other != index && skins.name(other) == name) {
            return SkinNameProblem::Taken;
        }
    }
    return SkinNameProblem::None;
}

QString newSkinNameMessage(SkinNameProblem problem)
{
    switch (problem) {
    case SkinNameProblem::Empty:
        return QStringLiteral("Zadané jméno skinu není platné, zadejte jiný název..");
    case SkinNameProblem::Taken:
        return QStringLiteral("Skin se zadaným jménem již existuje, zadejte jiný název.");
    case SkinNameProblem::NotHoldable:
        return QStringLiteral("Jméno skinu obsahuje znaky, které soubor skinů neuloží, zadejte jiný název.");
    case SkinNameProblem::None:
        break;
    }
    // Reached for None: no problem gives an empty text.
    return QString();
}

QString renameSkinMessage(SkinNameProblem problem)
{
    // Only the empty name has its own wording here; the other problems share the texts for a new
    // skin.
    if (problem == SkinNameProblem::Empty) {
        return QStringLiteral("Zadaný název skinu není platný, zadejte jiný název.");
    }
    return newSkinNameMessage(problem);
}

} // namespace denovka
