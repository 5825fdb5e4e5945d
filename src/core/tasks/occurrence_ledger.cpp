/*
 * Keeps the announced and the waiting occurrences in memory and converts them to and from a text
 * file. The entry list is what gets saved; beside it, a hash by task key answers whether a notice
 * already waits, and both must change together. An entry starts either as waiting, through
 * queue(), or as shown, through announced(); shown() turns the first kind into the second or drops
 * it, and passedOnDisk() prunes shown entries. The changed flag stays set until written(), which
 * is to follow a successful save.
 */
#include "core/tasks/occurrence_ledger.h"

#include "core/text/text_file.h"

#include <QFileInfo>

#include <algorithm>

namespace denovka {

namespace {

// Six lines an entry: the task's name, text, when and time, its due moment, and "1" when shown.
constexpr qsizetype linesPerEntry = 6;
// The clock's reading, without a zone: a time that a change of summer time skips is kept as read.
const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString timeFormat = QStringLiteral("HH:mm:ss");
const QString shownFlag = QStringLiteral("1");
const QString queuedFlag = QStringLiteral("0");

// Needs six lines from `first` on, which the loader's size check ensures. The due line must split
// at its blank into exactly a date and a time, and a flag other than the two known ones rejects
// the entry.
std::optional<LedgerEntry> readEntry(const QStringList &lines, qsizetype first)
{
    const QStringList due = lines[first + 4].split(u' ');
    const QDate date = due.size() == 2 ? QDate::fromString(due[0], dateFormat) : QDate();
    const QTime time = due.size() == 2 ? QTime::fromString(due[1], timeFormat) : QTime();
    const QString &flag = lines[first + 5];
    if (!date.isValid() || !time.isValid() || (flag != shownFlag && flag != queuedFlag)) {
        return std::nullopt;
    }
    return LedgerEntry{
        {lines[first], lines[first + 1], lines[first + 2], lines[first + 3]}, Moment(date, time), flag == shownFlag};
}

// A line break inside a field would shift all lines after it and spoil the count of six per entry.
QString oneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

void OccurrenceLedger::restore(QList<LedgerEntry> entries)
{
    m_entries = std::move(entries);
    m_queuedByTask.clear();
    // The hash is not stored in the file, so it is rebuilt from the waiting entries. Later calls
    // must pass the same task.key() value as `key` to find them.
    for (const LedgerEntry &entry : std::as_const(m_entries)) {
        if (!entry.shown) {
            m_queuedByTask.insert(entry.task.key(), entry.due.clockSecond());
        }
    }
    m_earliestUnwritten.reset();
    m_changed = false;
}

bool OccurrenceLedger::queue(const TaskIdentity &task, quint64 key, const Moment &due)
{
    if (m_queuedByTask.contains(key)) {
        return false;
    }
    const qint64 second = due.clockSecond();
    m_queuedByTask.insert(key, second);
    m_entries.append(LedgerEntry{task, due, false});
    // Notices can be queued out of time order, so the minimum is kept: seconds 500 and then 300
    // leave 300.
    m_earliestUnwritten = std::min(m_earliestUnwritten.value_or(second), second);
    m_changed = true;
    return true;
}

void OccurrenceLedger::shown(const TaskIdentity &task, quint64 key, const Moment &due, bool gone)
{
    // Matches only an entry still waiting, so a repeated call for the same notice finds nothing
    // and does not mark the ledger as changed.
    const auto found = std::find(m_entries.begin(), m_entries.end(), LedgerEntry{task, due, false});
    if (found == m_entries.end()) {
        return;
    }
    // Frees the task in both cases, so that queue() accepts its next missed occurrence.
    m_queuedByTask.remove(key);
    if (gone) {
        m_entries.erase(found);
    } else {
        found->shown = true;
    }
    m_changed = true;
}

void OccurrenceLedger::announced(const TaskIdentity &task, const Moment &due)
{
    m_entries.append(LedgerEntry{task, due, true});
    m_changed = true;
}

std::optional<qint64> OccurrenceLedger::queuedSecond(quint64 key) const
{
    const auto found = m_queuedByTask.constFind(key);
    if (found == m_queuedByTask.cend()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<Moment> OccurrenceLedger::earliestUnwritten() const
{
    if (!m_earliestUnwritten) {
        return std::nullopt;
    }
    return Moment::fromClockSecond(*m_earliestUnwritten);
}

// Waiting notices stay however old they are, since they have yet to be shown. With `moment` 08:00
// and an earlier `oldest`, a shown entry due 08:00 goes and one due 08:01 stays.
void OccurrenceLedger::passedOnDisk(const Moment &moment, const Moment &oldest)
{
    // Not a change of its own: the file loses these entries with its next write.
    m_entries.removeIf(
        [&](const LedgerEntry &entry) { return entry.shown && (entry.due <= moment || entry.due < oldest); });
}

void OccurrenceLedger::written()
{
    m_changed = false;
    m_earliestUnwritten.reset();
}

LedgerLoad loadLedgerFile(const QString &path, const QDateTime &now)
{
    LedgerLoad load;
    if (!QFileInfo::exists(path)) {
        return load;
    }
    QString error;
    const std::optional<QStringList> lines = readLines(path, &error);
    // 13 lines leave a remainder of 1 and count as damaged; no lines at all are a valid empty
    // ledger. Unreadable lines set the flag too, which keeps the loop from touching them.
    bool damaged = !lines || lines->size() % linesPerEntry != 0;
    for (qsizetype first = 0; !damaged && first < lines->size(); first += linesPerEntry) {
        if (const std::optional<LedgerEntry> entry = readEntry(*lines, first)) {
            load.entries.append(*entry);
        } else {
            damaged = true;
        }
    }
    if (damaged) {
        // One bad entry discards those read before it, so a ledger is taken whole or not at all.
        // Only a file that could be read is set aside; otherwise the message carries the read
        // error.
        load.entries.clear();
        const QString reason = lines ? QString() : QStringLiteral(" (") + error + u')';
        load.message = QStringLiteral("Soubor ") + QFileInfo(path).fileName() + QStringLiteral(" byl poškozen") +
            reason + QStringLiteral(". Zmeškaná upozornění se hledají jen podle času posledního spuštění.\n") +
            (lines ? setDamagedFileAside(path, now) : QString());
    }
    return load;
}

bool saveLedgerFile(const QString &path, const QList<LedgerEntry> &entries, QString *error)
{
    QStringList lines;
    lines.reserve(entries.size() * linesPerEntry);
    for (const LedgerEntry &entry : entries) {
        // The order of the six values must match the offsets readEntry uses.
        lines << oneLine(entry.task.name) << oneLine(entry.task.text) << oneLine(entry.task.when)
              << oneLine(entry.task.time)
              << entry.due.date.toString(dateFormat) + u' ' + entry.due.time.toString(timeFormat)
              << (entry.shown ? shownFlag : queuedFlag);
    }
    return writeLines(path, lines, error);
}

} // namespace denovka
