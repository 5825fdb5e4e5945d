#pragma once

#include "core/records/records.h"
#include "core/tasks/moment.h"

#include <QString>

#include <deque>

namespace denovka {

// The fields that tell a task apart, without its flag, which an announcement changes. An edited
// task is another task.
struct TaskIdentity
{
    QString name;
    QString text;
    QString when;
    QString time;

    static TaskIdentity of(const Upominka &task);
    bool matches(const Upominka &task) const;
    // A 64-bit digest that stands for the identity in memory; two tasks that differ share it only
    // by a chance too small to matter.
    quint64 key() const;
    bool operator==(const TaskIdentity &) const = default;
};

size_t qHash(const TaskIdentity &task, size_t seed = 0) noexcept;

// The occurrences (a task at one due moment) that were announced or reported as missed, sixteen
// bytes each in the order of their moments, so that a day of announcements costs little memory
// and the oldest are forgotten first.
class OccurrenceLog final
{
public:
    bool contains(quint64 task, const Moment &due) const;
    void add(quint64 task, const Moment &due);
    void forgetBefore(const Moment &moment);
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    struct Entry
    {
        qint64 second = 0;
        quint64 task = 0;
        auto operator<=>(const Entry &) const = default;
    };

    // Sorted; the scan adds at the end, only a clock put back adds in the middle.
    std::deque<Entry> m_entries;
};

} // namespace denovka
