/*
 * Failed writes become warning boxes shown from the event loop, with one episode per file path in
 * m_episodes. A first failure queues its path in m_waiting, showWaiting empties that queue, and a
 * success ends the episode at once or, while its box is waiting or open, once the box is closed.
 */
#include "gui/app/write_failure_reports.h"

#include "platform/prompter.h"

namespace denovka {

WriteFailureReports::WriteFailureReports(QObject *parent, Prompter &prompter)
    : QObject(parent)
    , m_prompter(prompter)
{ }

void WriteFailureReports::failed(const QString &path, const QString &message)
{
    const auto found = m_episodes.find(path);
    if (found != m_episodes.end()) {
        // A new failure revokes an earlier success, so the episode outlives its box; the first
        // message is kept.
        found->over = false;
        return;
    }
    m_episodes.insert(path, Episode{message});
    m_waiting.append(path);
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &WriteFailureReports::showWaiting, Qt::QueuedConnection);
    }
}

void WriteFailureReports::succeeded(const QString &path)
{
    const auto found = m_episodes.find(path);
    if (found == m_episodes.end()) {
        return;
    }
    if (found->stage == Stage::Shown) {
        m_episodes.erase(found);
    } else {
        found->over = true;
    }
}

void WriteFailureReports::showWaiting()
{
    // Cleared before any box opens, so that a failure arriving meanwhile can schedule its own
    // call.
    m_scheduled = false;
    while (!m_waiting.isEmpty()) {
        const QString path = m_waiting.takeFirst();
        auto found = m_episodes.find(path);
        if (found == m_episodes.end() || found->stage != Stage::Waiting) {
            continue;
        }
        found->stage = Stage::Open;
        const QString message = found->message;
        // The box runs its own loop, in which writes go on failing or succeed: look the episode up again.
        m_prompter.warn(message);
        found = m_episodes.find(path);
        // The entry still exists here, because succeeded erases only episodes in stage Shown.
        if (found->over) {
            m_episodes.erase(found);
        } else {
            found->stage = Stage::Shown;
        }
    }
}

} // namespace denovka
