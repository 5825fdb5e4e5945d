#pragma once

#include <QObject>

class QSocketNotifier;

namespace denovka {

// SIGTERM, SIGINT and SIGHUP (a log-out, a shutdown, a terminal closed) as one signal of the event
// loop instead of the end of the process. The handler only writes a byte into a pipe that the
// event loop reads, the one safe thing a handler may do; a second signal while the program closes
// is taken the same way and cuts nothing short. One object per process.
class ClosingSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClosingSignals)

public:
    explicit ClosingSignals(QObject *parent = nullptr);
    ~ClosingSignals() override;

signals:
    // The first of the signals arrived; later ones are swallowed.
    void closeRequested();

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};

} // namespace denovka
