#pragma once

#include "platform/clock.h"

namespace denovka::test {

// A clock that stands still until the test sets or advances it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(const QDateTime &now)
        : m_now(now)
    { }

    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void advanceDays(qint64 days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};

} // namespace denovka::test
