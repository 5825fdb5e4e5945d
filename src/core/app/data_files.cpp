/*
 * Derives the paths of the data files from the executable's path by exchanging its extension, so
 * they share its directory and base name. This is string work with '/' as the separator; nothing
 * is looked up on disk.
 */
#include "core/app/data_files.h"

namespace denovka {

namespace {

// The extension starts at the last '.' of the file name; a dot in a directory name is no extension.
QString replaceExtension(const QString &path, const QString &extension)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A missing dot (-1) or one inside a directory name lies before nameStart, and the extension
    // is then appended: /opt/a.b/denovka gives /opt/a.b/denovka.zyu.
    const QString base = dot >= nameStart ? path.left(dot) : path;
    return base + extension;
}

} // namespace

DataFiles DataFiles::forExecutable(const QString &executablePath)
{
    DataFiles files;
    files.executable = executablePath;
    const qsizetype slash = executablePath.lastIndexOf(u'/');
    // A bare file name has no slash, so the current directory stands in, with the trailing '/'
    // kept.
    files.dataDirectory = slash >= 0 ? executablePath.left(slash + 1) : QStringLiteral("./");
    files.tasks = replaceExtension(executablePath, QStringLiteral(".zyu"));
    files.anniversaries = replaceExtension(executablePath, QStringLiteral(".zyv"));
    files.plans = replaceExtension(executablePath, QStringLiteral(".zyp"));
    files.notes = replaceExtension(executablePath, QStringLiteral(".zyo"));
    files.userSkins = replaceExtension(executablePath, QStringLiteral(".zys"));
    files.settings = replaceExtension(executablePath, QStringLiteral(".ini"));
    files.ledger = replaceExtension(executablePath, QStringLiteral(".zyl"));
    return files;
}

QString DataFiles::withExtension(const QString &extension) const
{
    return replaceExtension(executable, extension);
}

} // namespace denovka
