/*
 * Tracks task occurrences by the clock second they fall due. The log holds those already dealt
 * with, while the unrecorded set holds those still waiting for a window or for the task file. A
 * waiting occurrence leaves through shown when it has no flag to write, otherwise through written.
 * Both sides use a map ordered by second, so the oldest moment is at the front.
 */
#include "core/tasks/occurrence_log.h"

namespace denovka {

TaskIdentity TaskIdentity::of(const Upominka &task)
{
    return TaskIdentity{task.name, task.text, task.when, task.time};
}

bool TaskIdentity::matches(const Upominka &task) const
{
    return task.name == name && task.text == text && task.when == when && task.time == time;
}

size_t qHash(const TaskIdentity &task, size_t seed) noexcept
{
    return qHashMulti(seed, task.name, task.text, task.when, task.time);
}

bool OccurrenceLog::contains(const TaskIdentity &task, const Moment &due) const
{
    const auto found = m_bySecond.find(due.clockSecond());
    return found != m_bySecond.end() && found->second.contains(task);
}

void OccurrenceLog::add(const TaskIdentity &task, const Moment &due)
{
    QSet<TaskIdentity> &tasks = m_bySecond[due.clockSecond()];
    // The set ignores an equal task, so the difference is 0 for a duplicate and m_size counts
    // distinct occurrences.
    const qsizetype before = tasks.size();
    tasks.insert(task);
    m_size += tasks.size() - before;
}

void OccurrenceLog::forgetBefore(const Moment &moment)
{
    const qint64 second = moment.clockSecond();
    // The ordered keys let the loop stop early; an occurrence at exactly this second stays.
    while (!m_bySecond.empty() && m_bySecond.begin()->first < second) {
        m_size -= m_bySecond.begin()->second.size();
        m_bySecond.erase(m_bySecond.begin());
    }
}

void UnrecordedOccurrences::add(const TaskIdentity &task, const Moment &due, Waiting waiting)
{
    const Key key{task, due.clockSecond()};
    const auto found = m_waiting.find(key);
    if (found != m_waiting.end()) {
        // Two equal tasks: the one still to be shown holds the moment back.
        if (waiting == Waiting::ForShowing) {
            *found = waiting;
        }
        return;
    }
    m_waiting.insert(key, waiting);
    // Counted only for a new key, to match the single countDown when that key leaves.
    ++m_countBySecond[key.second];
}

void UnrecordedOccurrences::shown(const TaskIdentity &task, const Moment &due, bool flagSet)
{
    const Key key{task, due.clockSecond()};
    const auto found = m_waiting.find(key);
    if (found == m_waiting.end() || *found != Waiting::ForShowing) {
        return;
    }
    if (flagSet) {
        *found = Waiting::ForWriting;
    } else {
        remove(key);
    }
}

void UnrecordedOccurrences::written()
{
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (*it != Waiting::ForWriting) {
            ++it;
            continue;
        }
        // The key has to be read before erase invalidates the iterator.
        countDown(it.key().second);
        it = m_waiting.erase(it);
    }
}

std::optional<Moment> UnrecordedOccurrences::earliest() const
{
    if (m_countBySecond.empty()) {
        return std::nullopt;
    }
    return Moment::fromClockSecond(m_countBySecond.begin()->first);
}

void UnrecordedOccurrences::remove(const Key &key)
{
    m_waiting.remove(key);
    countDown(key.second);
}

void UnrecordedOccurrences::countDown(qint64 second)
{
    const auto count = m_countBySecond.find(second);
    // Counts of 0 must go, since earliest takes the first key without looking at its count.
    if (--count->second == 0) {
        m_countBySecond.erase(count);
    }
}

} // namespace denovka
