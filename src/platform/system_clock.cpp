/*
 * Reads the current local date and time from the system.
 */
#include "platform/system_clock.h"

namespace denovka {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace denovka
