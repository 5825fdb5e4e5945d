#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

namespace denovka {

class Prompter;

// The failed writes of every writer of the program, one box per file at a time: a file that keeps
// failing (a full disk, a directory in its place) is reported once, and again only after a write
// of it has succeeded; while its box is open no second box for it stacks up. The boxes are shown
// from the event loop, so that what the write was part of (an alert's panel and sound, the rest
// of a tick) never waits behind one.
class WriteFailureReports final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WriteFailureReports)

public:
    WriteFailureReports(QObject *parent, Prompter &prompter);

    void failed(const QString &path, const QString &message);
    // Ends the file's episode of failures; a box not yet shown is still shown, as the failure happened.
    void succeeded(const QString &path);
    // Shows the boxes still waiting at once: at closing the event loop may not run again.
    void showWaiting();

private:
    enum class Stage { Waiting, Open, Shown };
    struct Episode
    {
        QString message;
        Stage stage = Stage::Waiting;
        bool over = false; // a write succeeded since: the episode ends when its box is closed
    };

    Prompter &m_prompter;
    QHash<QString, Episode> m_episodes; // by file path
    QStringList m_waiting; // the paths whose boxes wait, in the order the failures came
    bool m_scheduled = false;
};

} // namespace denovka
