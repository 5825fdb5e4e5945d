#pragma once

#include <QObject>

class QMainWindow;
class QTabWidget;

namespace denovka {

class ClockPanel;
class DatePanel;
class MainMenu;
class TaskTab;

// "Skrýt úkolníček / výročí" leaves only the clock and the date panel under a menu of two rows;
// "Skrýt panel s datem" then hides the date panel too.
class CompactMode final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompactMode)

public:
    struct Parts
    {
        QMainWindow &window;
        MainMenu &menu;
        ClockPanel &clock;
        DatePanel &datePanel;
        QTabWidget &pages;
        TaskTab &taskTab;
    };

    explicit CompactMode(Parts parts);

    bool isCompact() const { return m_compact; }
    void toggle();
    void toggleDatePanel();

private:
    Parts m_parts;
    bool m_compact = false;
};

} // namespace denovka
