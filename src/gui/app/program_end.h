#pragma once

namespace denovka {

// Whether and how the program ends before its usual closing.
class ProgramEnd
{
public:
    // A damaged or unreadable record file: the program ends without the writes of closing.
    virtual void endWithoutSaving() = 0;
    // The start-up already knows that the program ends (a damaged file): nothing more is asked.
    virtual bool ending() const = 0;

protected:
    ~ProgramEnd() = default;
};

} // namespace denovka
