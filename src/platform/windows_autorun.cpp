/*
 * Keeps the start-up command as one registry value. Each call opens the key anew, so nothing is
 * held between calls.
 */
#include "platform/windows_autorun.h"

#include <QDir>
#include <QSettings>

namespace denovka {

namespace {

const QString runKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString valueName = QStringLiteral("Denovka_ZY");

} // namespace

QString WindowsAutorun::read()
{
    // A missing value reads as an empty string; the quotes put there by create() are returned too.
    return QSettings(runKey, QSettings::NativeFormat).value(valueName).toString();
}

bool WindowsAutorun::create(const QString &executable)
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.setValue(valueName, u'"' + QDir::toNativeSeparators(executable) + u'"');
    run.sync();
    // setValue() returns nothing, so a refused write shows only here.
    return run.status() == QSettings::NoError;
}

void WindowsAutorun::remove()
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.remove(valueName);
}

} // namespace denovka
