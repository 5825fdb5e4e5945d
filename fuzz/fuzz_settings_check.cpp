#include "core/app/settings.h"
#include "core/text/text_file.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>

using namespace denovka;

namespace {

// The files a valid settings file may name: a sound beside the executable and the name-day file.
// They live apart from the scratch directory, which is emptied after every input.
const QString &fixtureDirectory()
{
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/denovka-fuzz-fixtures-XXXXXX"));
    static const bool created = [] {
        for (const QString &name : {QStringLiteral("denovka.wav"), defaultNameDayFileName}) {
            QFile file(directory.filePath(name));
            if (!file.open(QIODevice::WriteOnly)) {
                return false;
            }
        }
        return true;
    }();
    static const QString path = directory.path() + u'/';
    fuzz::require(directory.isValid() && created, "no fixture directory");
    return path;
}

SettingsCheckContext contextFor(const QString &settingsPath, const QStringList &userSkinLines)
{
    return SettingsCheckContext{
        settingsPath,           fixtureDirectory() + QStringLiteral("denovka"),
        fixtureDirectory(),     fuzz::fixedNow().date(),
        SystemFormats::czech(), userSkinLines,
    };
}

// Reads the input as a settings file; a file of another length than 27 lines goes aside whole.
void checkReading(const QString &path, const QByteArray &input, qsizetype lineCount)
{
    const SettingsRead read = readSettingsFile(path, fuzz::fixedNow(), SystemFormats::czech(), fixtureDirectory());
    if (lineCount == settingsLineCount) {
        fuzz::require(read.status == SettingsRead::Status::Read, "a file of 27 lines was not read");
    } else {
        fuzz::require(read.status == SettingsRead::Status::Damaged, "a file of another length was read");
        fuzz::requireKeptAside(path, input);
    }
}

// The repaired settings as the program saves them read back unchanged (a CR inside a value is
// written as a space) and pass the check without a message.
void checkSavedRepair(const QString &path, const SettingsArray &repaired, const SettingsCheckContext &context)
{
    QString error;
    fuzz::require(writeSettingsFile(path, repaired, &error), "the repaired settings cannot be saved");
    SettingsRead read = readSettingsFile(path, fuzz::fixedNow(), SystemFormats::czech(), fixtureDirectory());
    fuzz::require(read.status == SettingsRead::Status::Read, "the saved settings do not read");
    for (int i = 0; i < settingsLineCount; ++i) {
        fuzz::require(read.lines[i] == QString(repaired[i]).replace(u'\r', u' '), "a saved line reads back changed");
    }
    fuzz::require(checkSettings(read.lines, context).messages.isEmpty(), "the saved settings do not pass the check");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt warns about every path holding a NUL; the check takes such a path for a missing file, as it should.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    return 0;
}

// The first 27 lines of the input are the settings, the rest the user skins file. The check
// repairs what it reports, so checking the repaired lines again must find nothing new.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    const QString path = fuzz::writeScratchFile(QStringLiteral("denovka.ini"), input);
    const std::optional<QStringList> lines = readLines(path);
    fuzz::require(lines.has_value(), "cannot read the input back as lines");

    SettingsArray settings;
    std::copy_n(lines->cbegin(), std::min<qsizetype>(lines->size(), settingsLineCount), settings.begin());
    const QStringList userSkinLines = lines->mid(settingsLineCount);
    const SettingsCheckContext context = contextFor(path, userSkinLines);

    const SettingsCheck first = checkSettings(settings, context);
    const SettingsArray repaired = settings;
    const SettingsCheck second = checkSettings(settings, context);
    fuzz::require(settings == repaired, "checking repaired lines changed them again");
    fuzz::require(second.fatal() == first.fatal(), "a repair changed whether the check is fatal");
    const bool onlyClosing = second.fatal()
        ? std::all_of(second.messages.cbegin(), second.messages.cend(),
                      [&](const QString &text) { return text == second.messages.at(second.closingMessage); })
        : second.messages.isEmpty();
    fuzz::require(onlyClosing, "checking repaired lines reported more than the last run");
    fuzz::require(second.lastRunDate == first.lastRunDate && second.lastRunTime == first.lastRunTime,
                  "the last run moment changed");
    fuzz::require(second.trayMinimise == first.trayMinimise && second.minimiseAfterStart == first.minimiseAfterStart,
                  "a repaired switch changed its value");
    fuzz::require(!first.fatal() || first.messages.at(first.closingMessage).contains(u"uzavřen"),
                  "the closing message does not say the program closes");

    checkReading(path, input, lines->size());
    if (!first.fatal()) {
        checkSavedRepair(path, repaired, context);
    }
    fuzz::clearScratch();
    return 0;
}
