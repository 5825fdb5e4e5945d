/*
 * Opens addresses and files through the desktop and puts text on the clipboard.
 */
#pragma once

#include "platform/shell.h"

namespace denovka {

class DesktopShell final : public Shell
{
public:
    void openUrl(const QUrl &url) override;
    void openFile(const QString &path) override;
    void setClipboardText(const QString &text) override;
};

} // namespace denovka
