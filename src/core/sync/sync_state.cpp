#include "core/sync/sync_state.h"

#include "core/text/file_error_text.h"
#include "core/text/text_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace denovka {

namespace {

constexpr int stateVersion = 1;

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
    if (entry.uid.isEmpty() || entry.href.isEmpty() || entry.record.fields.isEmpty()) {
        return std::nullopt;
    }
    return entry;
}

std::optional<SyncState> stateOf(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || root.value(u"version").toInt() != stateVersion ||
        !root.value(u"entries").isArray()) {
        return std::nullopt;
    }
    SyncState state;
    state.calendarUrl = root.value(u"calendar").toString();
    state.syncToken = root.value(u"syncToken").toString();
    for (const QJsonValue value : root.value(u"entries").toArray()) {
        std::optional<SyncEntry> entry = entryOf(value);
        if (!entry) {
            return std::nullopt;
        }
        state.entries.append(std::move(*entry));
    }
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

bool saveSyncState(const QString &path, const SyncState &state, QString *error)
{
    QJsonArray entries;
    for (const SyncEntry &entry : state.entries) {
        entries.append(QJsonObject{{QStringLiteral("uid"), entry.uid},
                                   {QStringLiteral("href"), entry.href},
                                   {QStringLiteral("etag"), entry.etag},
                                   {QStringLiteral("kind"), kindWord(entry.record.kind)},
                                   {QStringLiteral("fields"), QJsonArray::fromStringList(entry.record.fields)}});
    }
    const QJsonObject root{{QStringLiteral("version"), stateVersion},
                           {QStringLiteral("calendar"), state.calendarUrl},
                           {QStringLiteral("syncToken"), state.syncToken},
                           {QStringLiteral("entries"), entries}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 ||
        !file.commit()) {
        if (error) {
            *error = fileErrorText(file);
        }
        return false;
    }
    return true;
}

} // namespace denovka
