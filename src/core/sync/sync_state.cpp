/*
 * Reads and writes what a sync remembers as two lines of JSON: a small head, then the array of
 * entries. saveSyncState() writes both, loadSyncState() reads both, and loadSyncStateHead() stops
 * after the first line. A full load is all or nothing: one bad entry makes the whole file count as
 * damaged, so the caller does not get a partial list. A file that cannot be read is reported as an
 * error instead and stays where it is.
 */
#include "core/sync/sync_state.h"

#include "core/text/file_error_text.h"
#include "core/text/text_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace denovka {

namespace {

// Version 2 is two lines: the head, then the entries. Version 1 was one object with both; its
// sync-token is no tag of this version, so the next sync lists the calendar.
constexpr int stateVersion = 2;
constexpr int singleObjectVersion = 1;

// Gives an entry only if it is complete: a known kind, a uid, an href and at least one field, with
// every field a string. The etag may be missing and is then empty.
std::optional<SyncEntry> entryOf(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const std::optional<RecordKind> kind = kindOfWord(object.value(u"kind").toString());
    const QJsonValue fields = object.value(u"fields");
    if (!kind || !fields.isArray() || !object.value(u"uid").isString() || !object.value(u"href").isString()) {
        return std::nullopt;
    }
    SyncEntry entry;
    entry.uid = object.value(u"uid").toString();
    entry.href = object.value(u"href").toString();
    entry.etag = object.value(u"etag").toString();
    entry.record.kind = *kind;
    for (const QJsonValue field : fields.toArray()) {
        if (!field.isString()) {
            return std::nullopt;
        }
        entry.record.fields.append(field.toString());
    }
    // An empty string passes isString() and an empty array passes isArray(), so emptiness needs
    // this check of its own.
    if (entry.uid.isEmpty() || entry.href.isEmpty() || entry.record.fields.isEmpty()) {
        return std::nullopt;
    }
    return entry;
}

// One bad entry rejects the list. Skipping it would hand the caller a shortened list that looks
// complete.
std::optional<QList<SyncEntry>> entriesOf(const QJsonArray &array)
{
    QList<SyncEntry> entries;
    entries.reserve(array.size());
    for (const QJsonValue value : array) {
        std::optional<SyncEntry> entry = entryOf(value);
        if (!entry) {
            return std::nullopt;
        }
        entries.append(std::move(*entry));
    }
    return entries;
}

// Lenient where the entries are strict: a missing key becomes an empty string, which for
// calendarTag means unknown. `entries` stays empty here; stateOf() fills it in.
SyncState headOf(const QJsonObject &root)
{
    SyncState state;
    state.calendarUrl = root.value(u"calendar").toString();
    state.calendarTag = root.value(u"calendarTag").toString();
    // Latin-1 maps each byte to one character and back, so the digest comes through the JSON
    // string unchanged. saveSyncState() has to use the same encoding.
    state.recordsDigest = root.value(u"recordsDigest").toString().toLatin1();
    for (const QJsonValue value : root.value(u"unsynced").toArray()) {
        const QJsonObject event = value.toObject();
        state.unsynced.append({event.value(u"summary").toString(), event.value(u"reason").toString()});
    }
    return state;
}

// Both loaders use this, so they agree on what a readable head is. The line break that readLine()
// leaves at the end is white space to the JSON parser.
std::optional<QJsonObject> headObject(QByteArrayView line)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

std::optional<SyncState> stateOf(const QByteArray &bytes)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    // Without a line break the whole text is taken as the head, which is how a version 1 file gets
    // through.
    const std::optional<QJsonObject> root =
        headObject(QByteArrayView(bytes).first(lineEnd < 0 ? bytes.size() : lineEnd));
    if (!root) {
        return std::nullopt;
    }
    const int version = root->value(u"version").toInt();
    // Only the calendar address and the entries are carried over from version 1. The tag, the
    // digest and the unsynced events stay empty.
    if (version == singleObjectVersion && lineEnd < 0 && root->value(u"entries").isArray()) {
        SyncState state;
        state.calendarUrl = root->value(u"calendar").toString();
        std::optional<QList<SyncEntry>> entries = entriesOf(root->value(u"entries").toArray());
        if (!entries) {
            return std::nullopt;
        }
        state.entries = std::move(*entries);
        return state;
    }
    // Rejects an unknown version, a missing one, which reads as 0, and a version 2 file that ends
    // before its second line.
    if (version != stateVersion || lineEnd < 0) {
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.sliced(lineEnd + 1), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    std::optional<QList<SyncEntry>> entries = entriesOf(document.array());
    if (!entries) {
        return std::nullopt;
    }
    SyncState state = headOf(*root);
    state.entries = std::move(*entries);
    return state;
}

} // namespace

SyncStateLoad loadSyncState(const QString &path, const QDateTime &now)
{
    SyncStateLoad load;
    if (fileIsMissing(path)) {
        return load;
    }
    QString error;
    const std::optional<QByteArray> bytes = readFileBytes(path, &error);
    // The content may still be good when reading fails, so the file is neither called damaged nor
    // set aside.
    if (!bytes) {
        load.error = error;
        return load;
    }
    if (std::optional<SyncState> state = stateOf(*bytes)) {
        load.state = std::move(*state);
    } else {
        load.damaged = true;
        load.message = setDamagedFileAside(path, now);
    }
    return load;
}

SyncStateLoad loadSyncStateHead(const QString &path)
{
    SyncStateLoad load;
    if (fileIsMissing(path)) {
        return load;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = fileErrorText(file);
        return load;
    }
    const std::optional<QJsonObject> root = headObject(file.readLine());
    // A version 1 file or a broken head ends with an empty state and no error, just like a missing
    // file. The caller cannot tell these apart and needs loadSyncState() for that.
    if (root && root->value(u"version").toInt() == stateVersion) {
        load.state = headOf(*root);
    }
    return load;
}

bool saveSyncState(const QString &path, const SyncState &state, QString *error)
{
    QJsonArray entries;
    for (const SyncEntry &entry : state.entries) {
        // The keys and the kind word must match what entryOf() reads: if one it requires is
        // missing, the next load treats the whole file as damaged.
        entries.append(QJsonObject{{QStringLiteral("uid"), entry.uid},
                                   {QStringLiteral("href"), entry.href},
                                   {QStringLiteral("etag"), entry.etag},
                                   {QStringLiteral("kind"), kindWord(entry.record.kind)},
                                   {QStringLiteral("fields"), QJsonArray::fromStringList(entry.record.fields)}});
    }
    QJsonArray unsynced;
    for (const UnsyncedEvent &event : state.unsynced) {
        unsynced.append(
            QJsonObject{{QStringLiteral("summary"), event.summary}, {QStringLiteral("reason"), event.reason}});
    }
    const QJsonObject head{{QStringLiteral("version"), stateVersion},
                           {QStringLiteral("calendar"), state.calendarUrl},
                           {QStringLiteral("calendarTag"), state.calendarTag},
                           {QStringLiteral("recordsDigest"), QString::fromLatin1(state.recordsDigest)},
                           {QStringLiteral("unsynced"), unsynced}};
    // Compact JSON holds no line break: the head is the first line.
    const QByteArray bytes = QJsonDocument(head).toJson(QJsonDocument::Compact) + '\n' +
        QJsonDocument(entries).toJson(QJsonDocument::Compact);
    QSaveFile file(path);
    // commit() also fails if an earlier write went wrong, so its result decides whether the new
    // state is on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        if (error) {
            *error = fileErrorText(file);
        }
        return false;
    }
    return true;
}

} // namespace denovka
