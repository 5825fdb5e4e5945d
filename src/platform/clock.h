#pragma once

#include <QDateTime>

namespace denovka {

// The current local date and time; tests set and advance a fake one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace denovka
