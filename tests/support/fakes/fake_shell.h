#pragma once

#include "platform/shell.h"

#include <QStringList>

namespace denovka::test {

// Records what the program asked the desktop to open, and keeps the clipboard's text.
class FakeShell final : public Shell
{
public:
    void openUrl(const QUrl &url) override { m_openedUrls.append(url.toString()); }
    void openFile(const QString &path) override { m_openedFiles.append(path); }
    void setClipboardText(const QString &text) override { m_clipboard = text; }

    const QStringList &openedUrls() const { return m_openedUrls; }
    const QStringList &openedFiles() const { return m_openedFiles; }
    const QString &clipboard() const { return m_clipboard; }

private:
    QStringList m_openedUrls;
    QStringList m_openedFiles;
    QString m_clipboard;
};

} // namespace denovka::test
