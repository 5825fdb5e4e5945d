#pragma once

#include <QString>
#include <QUrl>

namespace denovka {

// What the desktop does for the program: open an address or a local file in the program the user
// chose for it, and keep a text on the clipboard. Nothing is reported when a request fails: the
// desktop shows its own errors, if any.
class Shell
{
public:
    virtual ~Shell() = default;
    // A web address or a "mailto:" link.
    virtual void openUrl(const QUrl &url) = 0;
    // A file that does not exist is not opened.
    virtual void openFile(const QString &path) = 0;
    virtual void setClipboardText(const QString &text) = 0;
};

} // namespace denovka
