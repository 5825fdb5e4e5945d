#pragma once

#include "core/skins/colour_scheme.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace denovka {

// Each user skin takes this many lines of the file: an empty separator, its name, its 23 colours.
constexpr int userSkinLines = 2 + colourSlotCount;

// The user skins file held line by line, as the settings check reads it and the skin manager changes
// it: the number of skins, then each skin's lines. Skin i's name is line 25 × i + 2, its colour of
// slot k line 25 × i + 2 + k.
class UserSkinList final
{
public:
    UserSkinList(); // no skins: the single line "0"
    explicit UserSkinList(QStringList lines); // the lines of a checked file
    // The two skins a new file starts with, "Omalovánky" and "Růžovááááá".
    static UserSkinList samples();

    const QStringList &lines() const { return m_lines; }
    int count() const;
    bool contains(int index) const;
    QString name(int index) const;
    QString colourText(int index, ColourSlot slot) const;
    // The skin's colours; nothing for a skin the list does not hold or a line that is no colour.
    std::optional<ColourScheme> colours(int index) const;
    QStringList names() const;

    // The changes of the skin manager and the colour editor; an index the list does not hold
    // changes nothing.
    void setName(int index, const QString &name);
    // The skin's 23 colour lines, slot k into the line k after its name.
    void setColours(int index, const ColourScheme &colours);
    // `pridej_skin`: a new skin at the end, the count one more.
    void append(const QString &name, const ColourScheme &colours);
    // The skin's 25 lines go, the count one less.
    void remove(int index);
    // The skins in a new order: skin i of the result is skin order[i] of this list, with all its lines.
    void reorder(const QList<int> &order);

    friend bool operator==(const UserSkinList &, const UserSkinList &) = default;

private:
    QStringList m_lines;
};

struct UserSkinsLoad
{
    UserSkinList skins; // always whole: 25 lines for each skin after the count
    QStringList messages; // the damage found and repaired, shown one by one
    QString error; // the file could not be read or written: its name and the system's error
};

// Reads the user skins file, creating it with the two samples when it is missing. A file whose first
// line is no number or whose length does not match it loses all its skins (it is kept aside beside
// the original and replaced by the line "0"); a colour line that is no colour becomes "clgreen", one
// message for each. Every repair is written back at once. The caller empties the Current scheme
// before, as the skins it held may be gone.
UserSkinsLoad skiny_nahraj(const QString &path, const QDateTime &now);
// Replaces the file with the list; a line break inside a name is written as a space.
[[nodiscard]] bool skiny_uloz(const QString &path, const UserSkinList &skins, QString *error);
// Makes the list the two samples and writes it.
[[nodiscard]] bool vytvor_zys(const QString &path, UserSkinList &skins, QString *error);

} // namespace denovka
