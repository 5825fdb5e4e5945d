#pragma once

#include "platform/autorun.h"

namespace denovka::test {

// The start-up entry in memory; a write fails while `failWrites` is set.
class FakeAutorun final : public Autorun
{
public:
    QString read() override { return m_entry; }
    bool create(const QString &executable) override
    {
        if (failWrites) {
            return false;
        }
        m_entry = executable;
        return true;
    }
    void remove() override { m_entry.clear(); }

    bool failWrites = false;

private:
    QString m_entry;
};

} // namespace denovka::test
