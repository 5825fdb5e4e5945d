/*
 * Keeps the sync settings in a JSON file beside the data files and decides which server addresses
 * are accepted. Loading tells a missing file, which gives the defaults, from one that cannot be
 * read or parsed, which gives nothing and a reason. Saving writes the same keys that loading
 * reads, so the two lists have to change together. Neither of them checks the address: that is
 * left to the caller, through refusedAddressReason().
 */
#include "core/sync/sync_setup.h"

#include "core/text/file_error_text.h"
#include "core/text/text_file.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>

namespace denovka {

QString syncSetupPath(const DataFiles &files)
{
    return files.withExtension(QStringLiteral(".caldav"));
}

QString syncStatePath(const DataFiles &files)
{
    return files.withExtension(QStringLiteral(".caldav-state"));
}

std::optional<SyncSetup> loadSyncSetup(const QString &path, QString *error)
{
    if (fileIsMissing(path)) {
        return SyncSetup{};
    }
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(*bytes, &parseError).object();
    // A failed parse leaves `root` empty, and an empty object would pass for default settings, so
    // the error has to be checked before the values are read.
    if (parseError.error != QJsonParseError::NoError) {
        if (error) {
            *error = QStringLiteral("Soubor nastavení synchronizace %1 je poškozený.").arg(path);
        }
        return std::nullopt;
    }
    SyncSetup setup;
    setup.server = root.value(u"server").toString();
    setup.user = root.value(u"user").toString();
    setup.calendar = root.value(u"calendar").toString();
    // A key that is missing or not a boolean counts as switched on, the same default as in
    // SyncSetup.
    setup.tasks = root.value(u"tasks").toBool(true);
    setup.anniversaries = root.value(u"anniversaries").toBool(true);
    setup.plans = root.value(u"plans").toBool(true);
    // Held between 0 and one day: -5 becomes 0, which means no timed runs, and 5000 becomes 1440.
    setup.intervalMinutes = std::clamp(root.value(u"intervalMinutes").toInt(0), 0, 24 * 60);
    return setup;
}

bool saveSyncSetup(const QString &path, const SyncSetup &setup, QString *error)
{
    const QJsonObject root{{QStringLiteral("server"), setup.server},
                           {QStringLiteral("user"), setup.user},
                           {QStringLiteral("calendar"), setup.calendar},
                           {QStringLiteral("tasks"), setup.tasks},
                           {QStringLiteral("anniversaries"), setup.anniversaries},
                           {QStringLiteral("plans"), setup.plans},
                           {QStringLiteral("intervalMinutes"), setup.intervalMinutes}};
    // QSaveFile replaces the target only in commit(), so a failure in any of the three steps
    // leaves the old settings in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        if (error) {
            *error = fileErrorText(file);
        }
        return false;
    }
    return true;
}

// An empty result means the address is accepted; a text is the reason for refusing it.
std::optional<QString> refusedAddressReason(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return QStringLiteral("Adresa serveru %1 není platná.").arg(address);
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") {
        return std::nullopt;
    }
    const QString host = url.host().toLower();
    // Whole host names are compared, so a longer name that merely begins with "localhost" does not
    // match. host() gives an IPv6 address without its brackets, hence "::1".
    if (scheme == u"http" && (host == u"localhost" || host == u"127.0.0.1" || host == u"::1")) {
        return std::nullopt;
    }
    return QStringLiteral("Nešifrované spojení je dovoleno jen k tomuto počítači; zadejte adresu začínající https://.");
}

} // namespace denovka
