#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a file is expected, for readers that must refuse it. A reader that opened it
// anyway would wait for a writer for good; after a grace time a writer comes and goes, so such a
// reader sees an empty file and its test fails instead of hanging.
class FifoInPlace final
{
public:
    explicit FifoInPlace(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_made(::mkfifo(m_path.constData(), 0600) == 0)
    {
        if (m_made) {
            m_releaser = std::thread([this] { releaseBlockedReader(); });
        }
    }
    ~FifoInPlace()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_doneChanged.notify_all();
        if (m_releaser.joinable()) {
            m_releaser.join();
        }
    }
    FifoInPlace(const FifoInPlace &) = delete;
    FifoInPlace &operator=(const FifoInPlace &) = delete;

    bool made() const { return m_made; }

private:
    void releaseBlockedReader()
    {
        std::unique_lock lock(m_mutex);
        if (m_doneChanged.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; })) {
            return;
        }
        // Opening for writing without blocking succeeds only once a reader waits in open().
        while (!m_doneChanged.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; })) {
            const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    std::thread m_releaser;
};
