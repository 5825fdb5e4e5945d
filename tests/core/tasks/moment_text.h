#pragma once

#include "core/tasks/moment.h"

#include <QtTest>

namespace denovka {

// Shown by QCOMPARE when two moments differ.
inline char *toString(const Moment &moment)
{
    return QTest::toString(moment.date.toString(QStringLiteral("d.M.yyyy")) + u' ' +
                           moment.time.toString(QStringLiteral("H:mm:ss")));
}

} // namespace denovka
