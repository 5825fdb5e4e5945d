#pragma once

namespace denovka {

// The desktop's information sound.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace denovka
