#include "core/records/record_files.h"

#include "core/text/integer_text.h"
#include "core/text/packed_texts.h"
#include "core/text/text_file.h"
#include "core/text/windows1250.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <array>
#include <optional>

namespace denovka {

namespace {

// The order of the fields is the order of the lines of a record on disk.
constexpr std::array taskFields{&Upominka::name, &Upominka::text, &Upominka::when, &Upominka::time,
                                &Upominka::retro_check};
constexpr std::array anniversaryFields{&RVyroci::name, &RVyroci::text, &RVyroci::date, &RVyroci::days_ahead,
                                       &RVyroci::usage};
constexpr std::array planFields{&RPlan::name, &RPlan::text, &RPlan::first_day, &RPlan::last_day};

// A line break inside a field would shift every following record by a line.
QString oneLine(QString text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n')) {
        return text;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Texts, dates, times and codes repeat across thousands of records: equal ones share one text, made once,
// and each distinct one is read once.
class RepeatedFields
{
public:
    RepeatedFields(const SystemFormats &formats, const QDate &today)
        : m_formats(formats)
        , m_today(today)
    { }

    // The one text equal to the decoded line; a new one is stored in `storage`.
    QString shared(QByteArrayView line, PackedTexts &storage)
    {
        // Looked up without an allocation: a field is a few characters, a longer one takes the heap.
        QVarLengthArray<char16_t, 64> characters(line.size());
        decodeWindows1250(line, characters.data());
        const auto *decodedCharacters = reinterpret_cast<const QChar *>(characters.constData());
        const QString decoded = QString::fromRawData(decodedCharacters, characters.size());
        auto found = m_texts.constFind(decoded);
        if (found == m_texts.cend()) {
            found = m_texts.insert(storage.decode(line));
        }
        return *found;
    }

    bool isTime(const QString &text)
    {
        auto found = m_times.constFind(text);
        if (found == m_times.cend()) {
            found = m_times.insert(text, parseTime(text, m_formats).has_value());
        }
        return *found;
    }

    std::optional<QDate> date(const QString &text)
    {
        auto found = m_dates.constFind(text);
        if (found == m_dates.cend()) {
            found = m_dates.insert(text, parseDate(text, m_formats, m_today));
        }
        return *found;
    }

    // An integer field is held in the plain form the program writes, so that the codes compared as
    // text ("0" and "1" of retro_check and usage) mean what the field reads as: " 0" and "00" are "0".
    bool readInteger(QString &field)
    {
        auto found = m_integers.constFind(field);
        if (found == m_integers.cend()) {
            found = m_integers.insert(field, plainIntegerText(field));
        }
        if (!*found) {
            return false;
        }
        field = **found;
        return true;
    }

private:
    const SystemFormats &m_formats;
    const QDate m_today;
    QSet<QString> m_texts;
    QHash<QString, bool> m_times;
    QHash<QString, std::optional<QDate>> m_dates;
    QHash<QString, std::optional<QString>> m_integers;
};

bool checkTask(Upominka &task, RepeatedFields &fields)
{
    return fields.isTime(task.time) && fields.readInteger(task.retro_check);
}

bool checkAnniversary(RVyroci &anniversary, RepeatedFields &fields)
{
    const bool daysAhead = fields.readInteger(anniversary.days_ahead);
    const bool usage = fields.readInteger(anniversary.usage);
    const bool valid = fields.date(anniversary.date).has_value() && daysAhead && usage;
    // 29 February without a year does not parse in a common year, yet it is a valid yearly anniversary.
    return valid || anniversary.date == u"29.2" || anniversary.date == u"2/29";
}

bool checkPlan(RPlan &plan, RepeatedFields &fields, QStringList &warnings)
{
    const std::optional<QDate> first = fields.date(plan.first_day);
    const std::optional<QDate> last = fields.date(plan.last_day);
    if (!first || !last) {
        return false;
    }
    if (*last < *first) {
        warnings.append(QStringLiteral("V plánu ") + plan.name +
                        QStringLiteral(" jsou špatně nastavena data (první datum je pozdější než první). První "
                                       "datum bude uvedeno i jako poslední."));
        plan.last_day = plan.first_day;
    }
    return true;
}

template<class Record, std::size_t FieldCount, class Check>
RecordLoad<Record> loadRecordFile(const QString &path, const std::array<QString Record::*, FieldCount> &fields,
                                  const SystemFormats &formats, const QDateTime &now, Check check)
{
    RecordLoad<Record> load;
    if (fileIsMissing(path)) {
        if (!createEmptyFile(path, &load.error)) {
            load.notCreated = true;
        }
        return load;
    }
    const std::optional<QByteArray> bytes = readFileBytes(path, &load.error);
    if (!bytes) {
        return load;
    }
    // Records are made straight from the file's bytes: its lines are never all held as texts at once.
    LineSplitter lines(*bytes);
    const qsizetype lineCount = lines.count();
    // Grown once to its size: with thousands of records, growing step by step would hold two arrays at once.
    load.records.reserve((lineCount + qsizetype(FieldCount) - 1) / qsizetype(FieldCount));
    RepeatedFields repeated(formats, now.date());
    PackedTexts texts;
    for (qsizetype position = 0; position < lineCount; position += qsizetype(FieldCount)) {
        Record record;
        for (std::size_t field = 0; field < FieldCount; ++field) {
            // A line missing at the end of the file reads as empty.
            const QByteArrayView line = lines.next();
            // Names are nearly all different; texts repeat ("narozeniny", a task's usual words) as
            // dates and codes do.
            record.*fields[field] = field == 0 ? texts.decode(line) : repeated.shared(line, texts);
        }
        if (!check(record, repeated, load.warnings)) {
            // Records read before the damaged one go too: the file is kept whole beside the original.
            load.records.clear();
            load.damaged = true;
            load.message = setDamagedRecordFileAside(path, now);
            return load;
        }
        load.records.append(std::move(record));
    }
    return load;
}

template<class Record, std::size_t FieldCount>
QByteArray encodeRecord(const Record &record, const std::array<QString Record::*, FieldCount> &fields)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (QString Record::*field : fields) {
        size += (record.*field).size() + 2;
    }
    bytes.reserve(size);
    for (QString Record::*field : fields) {
        appendWindows1250(bytes, oneLine(record.*field));
        bytes += "\r\n";
    }
    return bytes;
}

template<class Record, class Encode>
bool saveRecordFile(const QString &path, const QList<Record> &records, Encode encode, QString *error)
{
    QByteArray bytes;
    for (const Record &record : records) {
        bytes += encode(record);
    }
    return saveEncodedRecords(path, bytes, error);
}

} // namespace

RecordLoad<Upominka> loadTaskFile(const QString &path, const SystemFormats &formats, const QDateTime &now)
{
    return loadRecordFile(path, taskFields, formats, now, [](Upominka &task, RepeatedFields &fields, QStringList &) {
        return checkTask(task, fields);
    });
}

RecordLoad<RVyroci> loadAnniversaryFile(const QString &path, const SystemFormats &formats, const QDateTime &now)
{
    return loadRecordFile(path, anniversaryFields, formats, now,
                          [](RVyroci &anniversary, RepeatedFields &fields, QStringList &) {
                              return checkAnniversary(anniversary, fields);
                          });
}

RecordLoad<RPlan> loadPlanFile(const QString &path, const SystemFormats &formats, const QDateTime &now)
{
    RecordLoad<RPlan> load =
        loadRecordFile(path, planFields, formats, now, [](RPlan &plan, RepeatedFields &fields, QStringList &warnings) {
            return checkPlan(plan, fields, warnings);
        });
    // Written back by the program once it knows it may write, what was found kept aside.
    load.repaired = !load.warnings.isEmpty() && !load.damaged && load.error.isEmpty();
    return load;
}

NotesLoad loadNotesFile(const QString &path, const QDateTime &now)
{
    NotesLoad load;
    if (fileIsMissing(path)) {
        return load;
    }
    std::optional<QStringList> read = readLines(path, &load.error);
    if (!read) {
        return load;
    }
    QStringList &lines = *read;
    // A block is its title, the count n, n - 1 text lines and an empty line. Each block is held in that form, so
    // that the notepad can edit, move and delete it by its count: a count of 0 (the title and the count alone)
    // is held as the note without text lines that is written with the count 1, and a last block that lacks its
    // empty line gets one.
    load.lines.reserve(lines.size() + 1);
    qsizetype position = 0;
    while (position < lines.size()) {
        // A missing count line reads as empty; a negative count would hold the position still or move it back.
        const QString countLine = lines.value(position + 1);
        const std::optional<int> count = readInteger(countLine, 0);
        if (!count || position + *count >= lines.size()) {
            load.titles.clear();
            load.lines.clear();
            load.damaged = true;
            load.message = setDamagedRecordFileAside(path, now);
            return load;
        }
        load.titles.append(lines[position]);
        load.lines.append(std::move(lines[position]));
        if (*count == 0) {
            load.lines.append(QStringLiteral("1"));
            load.lines.append(QString());
            position += 2;
            continue;
        }
        load.lines.append(plainIntegerText(countLine).value_or(countLine));
        for (qsizetype line = position + 2; line <= position + *count; ++line) {
            load.lines.append(std::move(lines[line]));
        }
        const qsizetype emptyLine = position + *count + 1;
        load.lines.append(emptyLine < lines.size() ? std::move(lines[emptyLine]) : QString());
        position = emptyLine + 1;
    }
    return load;
}

QByteArray encodeTask(const Upominka &task)
{
    return encodeRecord(task, taskFields);
}

QByteArray encodeAnniversary(const RVyroci &anniversary)
{
    return encodeRecord(anniversary, anniversaryFields);
}

QByteArray encodePlan(const RPlan &plan)
{
    return encodeRecord(plan, planFields);
}

bool saveEncodedRecords(const QString &path, const QByteArray &records, QString *error)
{
    return writeFileBytes(path, records, error);
}

bool saveTaskFile(const QString &path, const TaskList &tasks, QString *error)
{
    return saveRecordFile(path, tasks, encodeTask, error);
}

bool saveAnniversaryFile(const QString &path, const AnniversaryList &anniversaries, QString *error)
{
    return saveRecordFile(path, anniversaries, encodeAnniversary, error);
}

bool savePlanFile(const QString &path, const PlanList &plans, QString *error)
{
    return saveRecordFile(path, plans, encodePlan, error);
}

bool saveNotesFile(const QString &path, const QStringList &noteLines, QString *error)
{
    QStringList lines;
    lines.reserve(noteLines.size());
    for (const QString &line : noteLines) {
        lines.append(oneLine(line));
    }
    return writeLines(path, lines, error);
}

QString setDamagedRecordFileAside(const QString &path, const QDateTime &now)
{
    return QStringLiteral("Soubor ") + QFileInfo(path).fileName() +
        QStringLiteral(" byl poškozen. Všechny záznamy budou smazány a aplikace uzavřena.\n") +
        setDamagedFileAside(path, now);
}

} // namespace denovka
