/*
 * Collects accessibility events for the one living log, which the static handler finds through a
 * file-level pointer, as Qt passes it no context of its own.
 */
#include "support/accessible_events.h"

namespace denovka::test {

namespace {

AccessibleEventLog *current = nullptr;

} // namespace

AccessibleEventLog::AccessibleEventLog()
{
    Q_ASSERT(!current);
    current = this;
    QAccessible::installUpdateHandler(&AccessibleEventLog::record);
    QAccessible::setActive(true);
}

AccessibleEventLog::~AccessibleEventLog()
{
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    current = nullptr;
}

QStringList AccessibleEventLog::textsOf(QAccessible::Event type, const QObject *object) const
{
    QStringList texts;
    for (const Event &event : m_events) {
        // The stored pointer turns null when its object is destroyed, so an old event cannot match
        // a new object that happens to get the same address.
        if (event.type == type && event.object == object) {
            texts.append(event.text);
        }
    }
    return texts;
}

void AccessibleEventLog::record(QAccessibleEvent *event)
{
    if (!current) {
        return;
    }
    QAccessibleInterface *accessible = event->accessibleInterface();
    QAccessible::Text asked = QAccessible::Name;
    if (event->type() == QAccessible::DescriptionChanged) {
        asked = QAccessible::Description;
    } else if (event->type() == QAccessible::ValueChanged) {
        asked = QAccessible::Value;
    }
    // An object without an accessible interface still has its event logged, with a null text.
    current->m_events.append({event->type(), event->object(), accessible ? accessible->text(asked) : QString()});
}

} // namespace denovka::test
