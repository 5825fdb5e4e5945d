#pragma once

class QDialog;
class QString;

namespace denovka {

struct OtherWindowColours;

// What the main window does for the windows around it.
class WindowHost
{
public:
    // Modal dialogs run their own loop here; other windows are shown and raised.
    virtual void showCentred(QDialog *window, bool modal) = 0;
    // Restored, raised and activated, wherever it was.
    virtual void bringToFront() = 0;
    // A desktop notification of a task's alert, for a window that may be covered; nothing by
    // default, where no desktop is there to show it.
    virtual void notifyAlert([[maybe_unused]] const QString &name, [[maybe_unused]] const QString &text) { }
    // The date panel shows a text of the moment until the timer rebuilds it.
    virtual void showDatePanelText(const QString &text, const QString &hint) = 0;
    // The colours of a secondary window whose switch is this settings line, read at its showing.
    virtual OtherWindowColours otherWindowColours(int switchLine) const = 0;

protected:
    ~WindowHost() = default;
};

} // namespace denovka
