#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Limits the size of every file this process writes, as a disk with that
// much room would: a write past it fails with EFBIG ("File too large")
// instead of killing the process. The previous limit comes back at the end
// of the scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        struct rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool IsSet() const { return m_set; }

private:
    void (*m_handler)(int);
    struct rlimit m_saved {};
    bool m_set = false;
};

} // namespace testsupport
