#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace denovka::test {

// While it lives, no file this process writes grows past the limit: the write that would fails
// with EFBIG, as on a full disk, for root as for anyone (SIGXFSZ is ignored meanwhile, so the
// process is not ended). A limit of 0 stops a write before its first byte.
class FileSizeLimit final
{
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

    // Whether the limit holds; the running test has failed when it does not.
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace denovka::test
