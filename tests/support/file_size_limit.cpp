/*
 * Lowers the soft RLIMIT_FSIZE while an object lives, then puts the saved limit and signal handler
 * back.
 */
#include "support/file_size_limit.h"

#include <QTest>

#include <csignal>

namespace denovka::test {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0) {
        QTest::qFail("Cannot read the file size limit", __FILE__, __LINE__);
        return;
    }
    rlimit limited = m_saved;
    // Only the soft limit changes. The hard one stays as it was, so the destructor can raise the
    // soft limit again without privileges.
    limited.rlim_cur = rlim_t(bytes);
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    if (!m_set) {
        std::signal(SIGXFSZ, m_savedHandler);
        QTest::qFail("Cannot set the file size limit", __FILE__, __LINE__);
    }
}

FileSizeLimit::~FileSizeLimit()
{
    if (m_set) {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
}

} // namespace denovka::test
