/*
 * Keeps a sorted, duplicate-free record of which task was handled at which second. Lookup and
 * insertion both rely on entries comparing by second first and task key second, and trimming
 * relies on the oldest lying in front.
 */
#include "core/tasks/occurrence_log.h"

#include <algorithm>

namespace denovka {

TaskIdentity TaskIdentity::of(const Upominka &task)
{
    return TaskIdentity{task.name, task.text, task.when, task.time};
}

bool TaskIdentity::matches(const Upominka &task) const
{
    return task.name == name && task.text == text && task.when == when && task.time == time;
}

quint64 TaskIdentity::key() const
{
    return qHash(*this, 0);
}

size_t qHash(const TaskIdentity &task, size_t seed) noexcept
{
    return qHashMulti(seed, task.name, task.text, task.when, task.time);
}

bool OccurrenceLog::contains(quint64 task, const Moment &due) const
{
    return std::binary_search(m_entries.cbegin(), m_entries.cend(), Entry{due.clockSecond(), task});
}

void OccurrenceLog::add(quint64 task, const Moment &due)
{
    const Entry entry{due.clockSecond(), task};
    // The usual case, an entry later than all others, needs no search.
    if (m_entries.empty() || m_entries.back() < entry) {
        m_entries.push_back(entry);
        return;
    }
    // An entry of the last second with a smaller key comes here too; one already present is
    // dropped.
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
    if (at == m_entries.end() || *at != entry) {
        m_entries.insert(at, entry);
    }
}

void OccurrenceLog::forgetBefore(const Moment &moment)
{
    const qint64 second = moment.clockSecond();
    // Entries of exactly this second stay.
    while (!m_entries.empty() && m_entries.front().second < second) {
        m_entries.pop_front();
    }
}

} // namespace denovka
