#pragma once

#include "core/app/data_files.h"

#include <QString>

namespace denovka {

// The alert sound is a copy of the file the user chose, lying beside the executable under its
// base name with the chosen file's own extension; settings line 3 holds that extension with its
// dot, or this word when the system beep sounds instead.
inline const QString noStoredSound = QStringLiteral("none");

// "." and what follows the last dot of the file's name; empty when the name has no dot.
QString soundExtension(const QString &path);

// Whether a stored sound may carry the extension: a dot and ASCII letters and digits only (it is
// a line of the settings file and a part of a path), and none that the executable or a data file
// has, so that a sound never takes the place of one of them.
bool isStoredSoundExtension(const QString &extension, const DataFiles &files);

// The stored sound of the extension; empty for "none" and for an extension no stored sound may have.
QString storedSoundPath(const DataFiles &files, const QString &extension);

// What choosing a sound did.
struct SoundChoice
{
    enum class Status { Unchanged, Stored, Failed };
    Status status = Status::Unchanged;
    // Settings line 3 from now on: the previous extension unless the sound was stored.
    QString extension;
    // Why nothing was stored, for the user; empty otherwise.
    QString error;
};

// Stores `chosen` as the alert sound in place of the stored sound of `currentExtension`: the whole
// file is copied beside the executable under a temporary name and renamed into place, so a read
// or write error leaves the previous stored sound and extension as they were; only then is the
// previous stored sound removed, when it is another file (a failure there is ignored). The copy is
// writable whatever the source's permissions. Choosing the stored sound itself changes nothing.
SoundChoice storeSound(const QString &chosen, const DataFiles &files, const QString &currentExtension);

// Removes the stored sound of the extension, if there is one; a failure is ignored, as the sound
// is no longer used. Returns the extension of no sound.
QString removeStoredSound(const DataFiles &files, const QString &extension);

} // namespace denovka
