#pragma once

#include "platform/autorun.h"

namespace denovka {

// The value "Denovka_ZY" under the current user's Run key of the Windows registry.
class WindowsAutorun final : public Autorun
{
public:
    QString read() override;
    // The path is written in double quotes: a path with spaces left bare lets Windows try
    // "C:\Program.exe" and its kin first.
    bool create(const QString &executable) override;
    void remove() override;
};

} // namespace denovka
