#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace denovka {

// Shows `face` to a screen reader as a clock called `name` whose value is the time it shows, read
// from `shownTime` only when asked: the clock's tick pays nothing for it.
void makeClockAccessible(QWidget *face, const QString &name, std::function<QString()> shownTime);

// Tells an active screen reader that the clock's value changed; while none listens it is one test.
void announceClockTime(QWidget *face);

} // namespace denovka
