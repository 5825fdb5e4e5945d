#pragma once

namespace denovka {

// Compact mode as the parts that need the full window see it.
class CompactControl
{
public:
    virtual bool isCompact() const = 0;
    // Nothing where the window is in full size already.
    virtual void leaveCompactMode() = 0;

protected:
    ~CompactControl() = default;
};

} // namespace denovka
