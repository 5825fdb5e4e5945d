#include "core/tasks/stored_sound.h"

#include "core/text/file_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace denovka {

namespace {

const QString unchangedNote = QStringLiteral("\nNastavení zvuku zůstává beze změny.");

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A dot and ASCII letters and digits.
bool hasStorableShape(const QString &extension)
{
    if (extension.size() < 2 || extension.front() != u'.') {
        return false;
    }
    for (qsizetype i = 1; i < extension.size(); ++i) {
        if (!isAsciiLetterOrDigit(extension.at(i))) {
            return false;
        }
    }
    return true;
}

bool hasExtensionOfProgramFile(const QString &extension, const DataFiles &files)
{
    // The name-day file may be chosen beside the executable under its base name too.
    const std::array<QString, 8> taken{soundExtension(files.executable),    soundExtension(files.tasks),
                                       soundExtension(files.anniversaries), soundExtension(files.plans),
                                       soundExtension(files.notes),         soundExtension(files.userSkins),
                                       soundExtension(files.settings),      QStringLiteral(".zyk")};
    for (const QString &other : taken) {
        if (extension.compare(other, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool sameFile(const QString &path, const QString &other)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

// The whole source under a temporary name beside the target, renamed over it only when every
// byte was read and written; otherwise the target stays as it was.
bool copyWhole(const QString &source, const QString &target, QString &error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        error = fileErrorText(input);
        return false;
    }
    QSaveFile output(target);
    // Unbuffered, so that a full disk shows in write() with its own error text.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = fileErrorText(output);
        return false;
    }
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = input.read(block.data(), block.size());
        if (read < 0) {
            error = fileErrorText(input);
            return false;
        }
        if (read == 0) {
            break;
        }
        // A short write is retried; the retry is the call that reports why the disk took no more.
        for (qint64 written = 0; written < read;) {
            const qint64 count = output.write(block.constData() + written, read - written);
            if (count <= 0) {
                error = fileErrorText(output);
                return false;
            }
            written += count;
        }
    }
    if (!output.commit()) {
        error = fileErrorText(output);
        return false;
    }
    return true;
}

SoundChoice failed(const QString &currentExtension, const QString &error)
{
    return SoundChoice{SoundChoice::Status::Failed, currentExtension, error + unchangedNote};
}

} // namespace

QString soundExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 ? name.mid(dot) : QString();
}

bool isStoredSoundExtension(const QString &extension, const DataFiles &files)
{
    return hasStorableShape(extension) && !hasExtensionOfProgramFile(extension, files);
}

QString storedSoundPath(const DataFiles &files, const QString &extension)
{
    return isStoredSoundExtension(extension, files) ? files.withExtension(extension) : QString();
}

SoundChoice storeSound(const QString &chosen, const DataFiles &files, const QString &currentExtension)
{
    const QString previous = storedSoundPath(files, currentExtension);
    if (!previous.isEmpty() && sameFile(chosen, previous)) {
        return SoundChoice{SoundChoice::Status::Unchanged, currentExtension, {}};
    }
    const QString name = QFileInfo(chosen).fileName();
    const QString extension = soundExtension(chosen);
    if (!isStoredSoundExtension(extension, files)) {
        const QString reason = hasStorableShape(extension)
            ? QStringLiteral("příponu %1 mají soubory programu.").arg(extension)
            : QStringLiteral("název souboru nemá příponu z písmen a číslic.");
        return failed(currentExtension, QStringLiteral("Zvuk %1 nelze uložit: %2").arg(name, reason));
    }
    const QString target = files.withExtension(extension);
    QString error;
    if (!copyWhole(chosen, target, error)) {
        return failed(
            currentExtension,
            QStringLiteral("Zvuk %1 nelze uložit jako %2: %3").arg(name, QFileInfo(target).fileName(), error));
    }
    // A read-only source, or an earlier copy made read-only, must not leave the copy so.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!previous.isEmpty() && previous != target) {
        QFile::remove(previous);
    }
    return SoundChoice{SoundChoice::Status::Stored, extension, {}};
}

QString removeStoredSound(const DataFiles &files, const QString &extension)
{
    if (const QString path = storedSoundPath(files, extension); !path.isEmpty()) {
        QFile::remove(path);
    }
    return noStoredSound;
}

} // namespace denovka
