/*
 * Compares the records here, the server's events and the state of the last sync, and works out
 * what to change on each side without touching the network. A Planner pairs each known entry with
 * a local record, decides entry by entry, then takes in events the state does not know, and last
 * queues the records still without an entry. These steps share a working list whose indices stay
 * fixed throughout, and each relies on the pairings made before it. uploaded() and removed() then
 * enter into the state the writes the server took.
 */
#include "core/sync/sync_plan.h"

#include <QCryptographicHash>
#include <QHash>
#include <QUuid>

namespace denovka {

namespace {

// The kind comes first, so records of two kinds with equal fields get different keys. The
// separator keeps the fields "ab", "c" apart from "a", "bc".
QString recordKey(const SyncRecord &record)
{
    return kindWord(record.kind) + QChar(0x1f) + record.fields.join(QChar(0x1f));
}

QString nameKey(const SyncRecord &record)
{
    return kindWord(record.kind) + QChar(0x1f) + record.name();
}

// The identities an export would give the records, numbering each kind's records of one name.
QStringList uidsOf(const QList<std::optional<SyncRecord>> &records)
{
    QHash<QString, int> ordinals;
    QStringList uids;
    uids.reserve(records.size());
    for (const std::optional<SyncRecord> &record : records) {
        // A removed record gets an empty identity, so the result keeps the indices of the input,
        // and it uses up no number: the next record of its name takes it.
        uids.append(record ? syncUid(*record, ordinals[nameKey(*record)]++) : QString());
    }
    return uids;
}

// Good for one run, as run() moves the result out. It holds the input by reference, so the input
// has to outlive it.
class Planner
{
public:
    explicit Planner(const SyncInput &input)
        : m_in(input)
    {
        for (const SyncRecord &record : input.local) {
            m_working.append(record);
        }
        // Runs parallel to m_working, -1 meaning that no entry holds the record. appendLocal()
        // lengthens both lists together.
        m_entryOfLocal.fill(-1, m_working.size());
        for (const SyncEntry &entry : input.state.entries) {
            m_knownHrefs.insert(entry.href);
            m_usedUids.insert(entry.uid);
        }
    }

    SyncPlan run()
    {
        m_out.state.calendarUrl = m_in.state.calendarUrl;
        m_out.state.calendarTag = m_in.state.calendarTag;
        // Pairing is finished for all entries before the first decision, since it reads each
        // working record without asking whether it is still there, and decide() may remove some.
        matchEntries();
        for (qsizetype j = 0; j < m_in.state.entries.size(); ++j) {
            const SyncEntry &entry = m_in.state.entries[j];
            if (synced(entry.record.kind)) {
                decide(entry, m_localOfEntry.value(j, -1));
            } else {
                // An entry of a kind not synced now is carried over unchanged, so its event is
                // still known when that kind is synced again.
                m_out.state.entries.append(entry);
            }
        }
        takeNewServerEvents();
        sendNewLocalRecords();
        for (const std::optional<SyncRecord> &record : m_working) {
            if (record) {
                m_out.local.append(*record);
            }
        }
        return std::move(m_out);
    }

private:
    bool synced(RecordKind kind) const { return m_in.kinds.contains(kind); }

    // Each entry finds its record here: first the one unchanged since, then one of its kind and name.
    void matchEntries()
    {
        QHash<QString, QList<qsizetype>> byRecord;
        QHash<QString, QList<qsizetype>> byName;
        for (qsizetype i = 0; i < m_working.size(); ++i) {
            if (synced(m_working[i]->kind)) {
                byRecord[recordKey(*m_working[i])].append(i);
            }
        }
        QList<qsizetype> unmatched;
        for (qsizetype j = 0; j < m_in.state.entries.size(); ++j) {
            const SyncEntry &entry = m_in.state.entries[j];
            QList<qsizetype> &same = byRecord[recordKey(entry.record)];
            if (synced(entry.record.kind) && !same.isEmpty()) {
                // Equal records are paired in list order: of two identical ones the first goes to
                // the first entry, the second to the next.
                pair(j, same.takeFirst());
            } else {
                unmatched.append(j);
            }
        }
        // What is left in these lists are the records no entry claimed unchanged.
        for (auto it = byRecord.cbegin(); it != byRecord.cend(); ++it) {
            for (const qsizetype i : it.value()) {
                byName[nameKey(*m_working[i])].append(i);
            }
        }
        for (QList<qsizetype> &rows : byName) {
            // The hash above is walked in no fixed order. Sorting the indices pairs records of one
            // name in list order, so the same input gives the same pairs.
            std::sort(rows.begin(), rows.end());
        }
        for (const qsizetype j : unmatched) {
            // An entry of a kind not synced finds nothing here, as the key begins with the kind
            // and only synced records were indexed.
            QList<qsizetype> &named = byName[nameKey(m_in.state.entries[j].record)];
            if (!named.isEmpty()) {
                pair(j, named.takeFirst());
            }
        }
        matchRenamed(unmatched);
    }

    // A record renamed here and changed in nothing else stays the event it was, so that the
    // update keeps what other clients put in it rather than deleting it for a new one.
    void matchRenamed(const QList<qsizetype> &unmatched)
    {
        QHash<QString, QList<qsizetype>> byOtherFields;
        for (qsizetype i = 0; i < m_working.size(); ++i) {
            if (m_entryOfLocal[i] < 0 && synced(m_working[i]->kind)) {
                byOtherFields[otherFieldsKey(*m_working[i])].append(i);
            }
        }
        for (const qsizetype j : unmatched) {
            const SyncRecord &record = m_in.state.entries[j].record;
            if (m_localOfEntry.contains(j) || !synced(record.kind)) {
                continue;
            }
            QList<qsizetype> &alike = byOtherFields[otherFieldsKey(record)];
            if (!alike.isEmpty()) {
                pair(j, alike.takeFirst());
            }
        }
    }

    // Leaves out the first field, so two records of a kind that differ only there get the same
    // key.
    static QString otherFieldsKey(const SyncRecord &record)
    {
        return kindWord(record.kind) + QChar(0x1f) + record.fields.mid(1).join(QChar(0x1f));
    }

    void pair(qsizetype entry, qsizetype local)
    {
        m_localOfEntry.insert(entry, local);
        m_entryOfLocal[local] = entry;
    }

    // With no local record and no event on the server, none of the branches applies, and the entry
    // is dropped because both sides have deleted it.
    void decide(const SyncEntry &entry, qsizetype local)
    {
        const auto tag = m_in.serverTags.constFind(entry.href);
        const bool onServer = tag != m_in.serverTags.cend();
        // An event counts as changed there only if its tag differs and it was fetched. With a new
        // tag but no fetched event it goes to the last branch, where a write still carries the old
        // tag and the entry keeps it, so hrefsToFetch() names the event again next time.
        const auto fetched = onServer && *tag != entry.etag ? m_in.fetched.constFind(entry.href) : m_in.fetched.cend();
        const bool changedHere = local >= 0 && m_working[local]->fields != entry.record.fields;
        if (fetched != m_in.fetched.cend()) {
            takeServerChange(entry, local, changedHere, *fetched);
        } else if (!onServer) {
            if (local >= 0 && changedHere) {
                // Deleted there, changed here: the record stays and goes back as a new event.
                upload(*m_working[local], entry.uid, entry.href, QString());
                // The old entry stays until uploaded() replaces it. If the write fails, the next
                // sync finds the same case again: changed here and gone there.
                m_out.state.entries.append(entry);
            } else if (local >= 0) {
                // Emptied, not erased: the pairings hold indices into this list, and erasing would
                // shift them. The entry is not carried over either, so the event is forgotten.
                m_working[local].reset();
                m_out.localChanged = true;
                ++m_out.report.removedHere;
            }
        } else {
            if (local < 0) {
                // The entry is still kept below and goes only through removed(). After a failed
                // removal the next sync again sees an entry without a record and retries.
                m_out.removals.append({entry.href, entry.etag});
            } else if (changedHere) {
                upload(*m_working[local], entry.uid, entry.href, entry.etag, &entry.record);
            }
            m_out.state.entries.append(entry);
        }
    }

    void takeServerChange(const SyncEntry &entry, qsizetype local, bool changedHere, const ServerEvent &fetched)
    {
        const std::variant<SyncRecord, QString> converted = recordOfEvent(fetched.event, m_in.context);
        if (const QString *reason = std::get_if<QString>(&converted)) {
            m_out.report.unsynced.append({fetched.event.summary, *reason});
            // Keeps the old tag along with the entry, so the event is fetched and reported again
            // at the next sync. The local record is not touched.
            m_out.state.entries.append(entry);
            return;
        }
        const SyncRecord &server = std::get<SyncRecord>(converted);
        SyncEntry next{entry.uid, entry.href, fetched.etag, server};
        if (local < 0) {
            // Deleted here, changed there: the server's version comes back.
            appendLocal(server);
            ++m_out.report.received;
        } else if (normalisedRecord(*m_working[local], m_in.context) == server) {
            // The server holds what is here (its own form of the same dates, or the same edit on
            // both sides): the record stays as it is, and so does its alert.
            next.record = *m_working[local];
        } else if (!changedHere) {
            replaceLocal(local, server);
            ++m_out.report.received;
        } else {
            keepBoth(local, server);
        }
        m_out.state.entries.append(std::move(next));
    }

    // The server's version takes the record's place; the local one stays as a marked copy.
    void keepBoth(qsizetype local, const SyncRecord &server)
    {
        m_out.report.conflicts.append(m_working[local]->name());
        // Copied before the server's version overwrites the record. The copy is appended without
        // an entry, so sendNewLocalRecords() finds it and sends it as an event of its own.
        const SyncRecord copy = conflictCopy(*m_working[local]);
        replaceLocal(local, server);
        appendLocal(copy, false);
        ++m_out.report.received;
    }

    void takeNewServerEvents()
    {
        QStringList hrefs;
        for (auto it = m_in.serverTags.cbegin(); it != m_in.serverTags.cend(); ++it) {
            // The known addresses include those of kinds not synced now, so their events are not
            // mistaken for new ones.
            if (!m_knownHrefs.contains(it.key())) {
                hrefs.append(it.key());
            }
        }
        // The hash has no fixed order; sorting makes the order of appended records and the choice
        // of partners repeatable.
        hrefs.sort();
        // Taken once, before the loop appends anything. Records added during the loop lie past the
        // end of this list and so are never offered as partners.
        const QStringList localUids = uidsOf(m_working);
        for (const QString &href : hrefs) {
            const auto fetched = m_in.fetched.constFind(href);
            if (fetched == m_in.fetched.cend()) {
                // No entry is made for an event that was not fetched, so the next sync asks for it
                // again.
                continue;
            }
            const std::variant<SyncRecord, QString> converted = recordOfEvent(fetched->event, m_in.context);
            if (const QString *reason = std::get_if<QString>(&converted)) {
                m_out.report.unsynced.append({fetched->event.summary, *reason});
                continue;
            }
            const SyncRecord &server = std::get<SyncRecord>(converted);
            if (!synced(server.kind)) {
                continue;
            }
            // Reserves the identity, so that a new local record that works out to the same one is
            // given another.
            m_usedUids.insert(fetched->event.uid);
            SyncEntry next{fetched->event.uid, href, fetched->etag, server};
            const qsizetype local = unsyncedPartner(server, fetched->event.uid, localUids);
            if (local < 0) {
                appendLocal(server);
                ++m_out.report.received;
            } else if (normalisedRecord(*m_working[local], m_in.context) == server) {
                next.record = *m_working[local];
            } else {
                keepBoth(local, server);
            }
            if (local >= 0) {
                // The position the entry is about to take, so this has to be set before the append
                // below. It also keeps the record from being sent as new.
                m_entryOfLocal[local] = m_out.state.entries.size();
            }
            m_out.state.entries.append(std::move(next));
        }
    }

    // A record here that no entry holds and that is the event: the one of its identity, or else
    // one that means the same. Both are looked up by hash: a first sync with a full calendar, or
    // one after a lost state, meets every record here and every event there.
    qsizetype unsyncedPartner(const SyncRecord &server, const QString &uid, const QStringList &localUids)
    {
        if (!m_partnersIndexed) {
            m_partnersIndexed = true;
            for (qsizetype i = 0; i < localUids.size(); ++i) {
                if (m_entryOfLocal[i] < 0 && m_working[i] && synced(m_working[i]->kind)) {
                    m_unsyncedByUid.insert(localUids[i], i);
                }
            }
        }
        if (const auto byUid = m_unsyncedByUid.constFind(uid); byUid != m_unsyncedByUid.cend()) {
            const qsizetype local = *byUid;
            // The index was built at the first call and may be out of date by now, so the record
            // is checked again for having been paired since. One of another kind is passed over,
            // and the search goes on by meaning.
            if (m_entryOfLocal[local] < 0 && m_working[local] && m_working[local]->kind == server.kind) {
                return local;
            }
        }
        // Built only once an event is not settled by identity, as it has to normalise each record
        // that is still free.
        if (!m_meaningsIndexed) {
            m_meaningsIndexed = true;
            for (qsizetype i = 0; i < localUids.size(); ++i) {
                if (m_entryOfLocal[i] < 0 && m_working[i] && synced(m_working[i]->kind)) {
                    m_unsyncedByMeaning[recordKey(normalisedRecord(*m_working[i], m_in.context))].append(i);
                }
            }
        }
        QList<qsizetype> &same = m_unsyncedByMeaning[recordKey(server)];
        while (!same.isEmpty()) {
            // Taken out whether it fits or not, so a record already paired is met once and not
            // looked at again. The kind needs no check, being part of the key.
            const qsizetype local = same.takeFirst();
            if (m_entryOfLocal[local] < 0 && m_working[local]) {
                return local;
            }
        }
        return -1;
    }

    void sendNewLocalRecords()
    {
        // Worked out afresh, since the list may have lost records and gained conflict copies by
        // now.
        const QStringList uids = uidsOf(m_working);
        for (qsizetype i = 0; i < m_working.size(); ++i) {
            if (!m_working[i] || (i < m_entryOfLocal.size() && m_entryOfLocal[i] >= 0) || !synced(m_working[i]->kind)) {
                continue;
            }
            QString uid = uids[i];
            QString href = hrefOf(uid);
            // The numbering can clash with an identity already given. Say the first of two records
            // named X was deleted and synced: the other now counts as number 0 while its entry
            // keeps the identity of number 1, which a newly added X would get. A random identity
            // avoids that.
            if (m_usedUids.contains(uid) || m_knownHrefs.contains(href) || m_in.serverTags.contains(href)) {
                uid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@denovka");
                href = hrefOf(uid);
            }
            m_usedUids.insert(uid);
            upload(*m_working[i], uid, href, QString());
        }
    }

    QString hrefOf(const QString &uid) const
    {
        // Paths are kept decoded; the network part encodes them. Identities made here hold no '/'.
        return m_in.calendarPath + uid + QStringLiteral(".ics");
    }

    // An empty `ifMatch` marks an event that must not exist on the server yet. The parameter
    // `synced`, which hides the method of that name here, is the record as of the last sync.
    void upload(const SyncRecord &record, const QString &uid, const QString &href, const QString &ifMatch,
                const SyncRecord *synced = nullptr)
    {
        std::variant<CalendarEvent, QString> event = eventOfRecord(record, uid, m_in.context);
        if (const QString *reason = std::get_if<QString>(&event)) {
            m_out.report.unsynced.append({record.name(), *reason});
            // Nothing is queued for a record that cannot become an event. It stays here and is
            // reported at each sync until that changes.
            return;
        }
        std::optional<CalendarEvent> before;
        if (synced) {
            std::variant<CalendarEvent, QString> was = eventOfRecord(*synced, uid, m_in.context);
            if (CalendarEvent *event = std::get_if<CalendarEvent>(&was)) {
                before = std::move(*event);
            }
        }
        // The entry's tag is empty, as only the server can give it; uploaded() fills it in.
        m_out.uploads.append(
            {href, ifMatch, std::move(std::get<CalendarEvent>(event)), {uid, href, QString(), record}, before});
    }

    void replaceLocal(qsizetype local, const SyncRecord &record)
    {
        // Compared first, so that an equal record does not mark the local list as changed.
        if (*m_working[local] != record) {
            m_working[local] = record;
            m_out.localChanged = true;
        }
    }

    // `held`: the record came from the server and has its entry; a copy has none and is sent.
    void appendLocal(const SyncRecord &record, bool held = true)
    {
        m_working.append(record);
        // The number of entries so far is the index the record's own entry will get, so callers
        // append the record first and the entry after it.
        m_entryOfLocal.append(held ? m_out.state.entries.size() : -1);
        m_out.localChanged = true;
    }

    const SyncInput &m_in;
    SyncPlan m_out;
    QList<std::optional<SyncRecord>> m_working;
    QList<qsizetype> m_entryOfLocal; // an index into the input state, or later into the new one
    QHash<qsizetype, qsizetype> m_localOfEntry;
    QSet<QString> m_knownHrefs;
    QSet<QString> m_usedUids;
    bool m_partnersIndexed = false;
    bool m_meaningsIndexed = false;
    QHash<QString, qsizetype> m_unsyncedByUid;
    QHash<QString, QList<qsizetype>> m_unsyncedByMeaning;
};

} // namespace

QByteArray recordsDigest(const QList<SyncRecord> &records, const QSet<RecordKind> &kinds)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A fixed order, because a set has none of its own. Tasks and plans without anniversaries give
    // "101", so a change of kinds changes the digest even if no record does.
    for (const RecordKind kind : {RecordKind::Task, RecordKind::Anniversary, RecordKind::Plan}) {
        hash.addData(kinds.contains(kind) ? QByteArrayView("1") : QByteArrayView("0"));
    }
    // Every record and field comes with its length, so that no two lists give one stream.
    for (const SyncRecord &record : records) {
        if (!kinds.contains(record.kind)) {
            continue;
        }
        hash.addData(kindWord(record.kind).toUtf8() + ' ' + QByteArray::number(record.fields.size()));
        for (const QString &field : record.fields) {
            // The fields "ab" and "c" go in as " 2:ab 1:c", "a" and "bc" as " 1:a 2:bc". The
            // length counts UTF-16 units, and each takes two of the bytes hashed next.
            hash.addData(' ' + QByteArray::number(field.size()) + ':');
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(field.utf16()), field.size() * 2));
        }
    }
    return hash.result().toHex();
}

QStringList hrefsToFetch(const SyncState &state, const QHash<QString, QString> &serverTags)
{
    QHash<QString, QString> known;
    for (const SyncEntry &entry : state.entries) {
        known.insert(entry.href, entry.etag);
    }
    QStringList hrefs;
    for (auto it = serverTags.cbegin(); it != serverTags.cend(); ++it) {
        const auto seen = known.constFind(it.key());
        // Listed when the address is unknown, when the tag differs from the stored one, or when
        // the server gives no tag, since an empty one cannot show that nothing changed.
        if (seen == known.cend() || *seen != it.value() || it.value().isEmpty()) {
            hrefs.append(it.key());
        }
    }
    hrefs.sort();
    return hrefs;
}

SyncPlan planSync(const SyncInput &input)
{
    return Planner(input).run();
}

void uploaded(SyncState &state, const Upload &upload, const QString &etag)
{
    SyncEntry next = upload.next;
    next.etag = etag;
    for (SyncEntry &entry : state.entries) {
        // A changed record, or one sent back after its deletion there, finds its old entry by
        // identity and replaces it. A new record finds none and is appended below.
        if (entry.uid == next.uid) {
            entry = std::move(next);
            return;
        }
    }
    state.entries.append(std::move(next));
}

void removed(SyncState &state, const Removal &removal)
{
    state.entries.removeIf([&removal](const SyncEntry &entry) { return entry.href == removal.href; });
}

} // namespace denovka
