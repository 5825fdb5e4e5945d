#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

namespace denovka::test {

// Stands in for a screen reader while it lives: accessibility is on, and every event the widgets
// send is recorded with the text a reader would then fetch. One at a time.
class AccessibleEventLog final
{
    Q_DISABLE_COPY_MOVE(AccessibleEventLog)

public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString text; // the description after a description change, the value after a value change, else the name
    };

    AccessibleEventLog();
    ~AccessibleEventLog();

    const QList<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }
    // The texts of the events of `type` about `object`, in order.
    QStringList textsOf(QAccessible::Event type, const QObject *object) const;

private:
    static void record(QAccessibleEvent *event);

    QList<Event> m_events;
};

} // namespace denovka::test
