#pragma once

#include <QString>

namespace denovka {

// The per-user entry "Denovka_ZY" that has the system start the program with the user's session.
class Autorun
{
public:
    virtual ~Autorun() = default;
    // The command the entry starts; empty when there is no entry, or one that starts nothing.
    virtual QString read() = 0;
    // Makes the entry, or replaces it, so that it starts `executable` (a full path); false when it
    // cannot be written, and then any entry there was is left as it was.
    virtual bool create(const QString &executable) = 0;
    // Nothing happens when there is no entry.
    virtual void remove() = 0;
};

} // namespace denovka
