#include "platform/xdg_autorun.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace denovka {

namespace {

const QString entryFileName = QStringLiteral("Denovka_ZY.desktop");
constexpr QLatin1StringView entryGroup("[Desktop Entry]");

// Exec holds the program as one argument in double quotes: backslash, double quote, backquote and
// dollar take a backslash before them, a percent sign is doubled (it starts a field code); then
// the value is escaped as any string value, which doubles every backslash once more.
QString execValue(const QString &executable)
{
    QString argument;
    for (const QChar c : executable) {
        if (c == u'\\' || c == u'"' || c == u'`' || c == u'$') {
            argument += u'\\';
        } else if (c == u'%') {
            argument += u'%';
        }
        argument += c;
    }
    QString value = u'"' + argument + u'"';
    return value.replace(u'\\', QStringLiteral("\\\\"));
}

} // namespace

XdgAutorun::XdgAutorun(const QString &directory)
    : m_directory(directory)
    , m_entryPath(QDir(directory).filePath(entryFileName))
{ }

QString XdgAutorun::userDirectory()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        QDir::isAbsolutePath(configHome) ? configHome : QDir(QDir::homePath()).filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("autostart"));
}

QByteArray XdgAutorun::entryFor(const QString &executable)
{
    // A line break would end the Exec line; no other control character belongs in a path either.
    if (std::any_of(executable.begin(), executable.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; })) {
        return {};
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Denovka\n"
                                         "Exec=%1\n"
                                         "Icon=denovka\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(executable));
    return entry.toUtf8();
}

QString XdgAutorun::read()
{
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString exec;
    bool inEntryGroup = false;
    bool switchedOff = false;
    for (const QByteArray &rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inEntryGroup = line == entryGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntryGroup || equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Exec") {
            exec = value;
        } else if ((key == u"Hidden" && value == u"true") ||
                   (key == u"X-GNOME-Autostart-enabled" && value == u"false")) {
            switchedOff = true;
        }
    }
    return switchedOff ? QString() : exec;
}

bool XdgAutorun::create(const QString &executable)
{
    const QByteArray entry = entryFor(executable);
    if (entry.isEmpty() || !QDir().mkpath(m_directory)) {
        return false;
    }
    // A session that starts while the entry is being written finds the old entry or the new one.
    QSaveFile file(m_entryPath);
    return file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size() && file.commit();
}

void XdgAutorun::remove()
{
    QFile::remove(m_entryPath);
}

} // namespace denovka
