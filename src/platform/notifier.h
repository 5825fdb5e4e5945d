#pragma once

#include <QString>

namespace denovka {

// A notification of the desktop, shown beside whatever window is in front.
class Notifier
{
public:
    virtual ~Notifier() = default;
    // Both texts are plain text. False where the desktop has no notification service to take it,
    // so that the caller may show it another way.
    virtual bool notify(const QString &title, const QString &text) = 0;
};

} // namespace denovka
