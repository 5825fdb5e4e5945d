/*
 * Gives code written against Clock the real time.
 */
#pragma once

#include "platform/clock.h"

namespace denovka {

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
};

} // namespace denovka
