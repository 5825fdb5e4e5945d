#pragma once

#include "platform/autorun.h"

#include <QByteArray>

namespace denovka {

// The autostart entry of the freedesktop desktops: "Denovka_ZY.desktop" in the user's autostart
// directory, which the session starts at log-in.
class XdgAutorun final : public Autorun
{
public:
    // Entries live in `directory`, made when the first entry is written.
    explicit XdgAutorun(const QString &directory);

    // $XDG_CONFIG_HOME/autostart, or ~/.config/autostart where XDG_CONFIG_HOME is unset, empty or
    // not an absolute path (desktops ignore a relative one, and so do we).
    static QString userDirectory();
    // The desktop entry that starts `executable`; empty for a path no entry can hold (a control
    // character such as a line break).
    static QByteArray entryFor(const QString &executable);

    QString entryPath() const { return m_entryPath; }

    // An entry the user switched off in the desktop's start-up settings (Hidden=true,
    // X-GNOME-Autostart-enabled=false) starts nothing: it reads as empty.
    QString read() override;
    bool create(const QString &executable) override;
    void remove() override;

private:
    QString m_directory;
    QString m_entryPath;
};

} // namespace denovka
