#pragma once

#include "core/records/records.h"
#include "core/tasks/moment.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <map>
#include <optional>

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
    bool operator==(const TaskIdentity &) const = default;
};

size_t qHash(const TaskIdentity &task, size_t seed = 0) noexcept;

// The occurrences (a task at one due moment) that were announced or reported as missed, kept by
// their moment so that the oldest are forgotten first.
class OccurrenceLog final
{
public:
    bool contains(const TaskIdentity &task, const Moment &due) const;
    void add(const TaskIdentity &task, const Moment &due);
    void forgetBefore(const Moment &moment);
    qsizetype size() const { return m_size; }

private:
    std::map<qint64, QSet<TaskIdentity>> m_bySecond;
    qsizetype m_size = 0;
};

// Occurrences handed to the window whose outcome is not yet safe on disk: a missed-alert notice not
// yet shown, or a task whose flag was set in memory and not yet written.
class UnrecordedOccurrences final
{
public:
    enum class Waiting { ForShowing, ForWriting };

    void add(const TaskIdentity &task, const Moment &due, Waiting waiting);
    // The notice is on screen: its flag, if it has one to set, now waits for the task file.
    void shown(const TaskIdentity &task, const Moment &due, bool flagSet);
    // The task file holds every flag set so far.
    void written();
    std::optional<Moment> earliest() const;
    bool isEmpty() const { return m_waiting.isEmpty(); }

private:
    struct Key
    {
        TaskIdentity task;
        qint64 second = 0;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept { return qHashMulti(seed, key.task, key.second); }
    };

    void remove(const Key &key);
    void countDown(qint64 second);

    QHash<Key, Waiting> m_waiting;
    std::map<qint64, int> m_countBySecond;
};

} // namespace denovka
