#include "platform/desktop_shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>

namespace denovka {

void DesktopShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void DesktopShell::openFile(const QString &path)
{
    // xdg-open would answer a missing file with an error window of its own.
    if (QFileInfo(path).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

void DesktopShell::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace denovka
