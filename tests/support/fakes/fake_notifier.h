#pragma once

#include "platform/notifier.h"

#include <QList>

namespace denovka::test {

// Keeps the notifications it was given; `serviceAvailable` says whether it takes them.
class FakeNotifier final : public Notifier
{
public:
    struct Notification
    {
        QString title;
        QString text;
        bool operator==(const Notification &) const = default;
    };

    bool notify(const QString &title, const QString &text) override
    {
        if (!serviceAvailable) {
            return false;
        }
        m_shown.append({title, text});
        return true;
    }

    const QList<Notification> &shown() const { return m_shown; }

    bool serviceAvailable = true;

private:
    QList<Notification> m_shown;
};

} // namespace denovka::test
