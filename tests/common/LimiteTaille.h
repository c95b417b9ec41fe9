#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vyr::test {

// A writer that fails half-way: while it lives, no file of this process may grow past
// `octets` bytes (a write beyond fails with EFBIG, as on a full disk). The signal the system
// sends for it is ignored here as the program ignores it; both are given back at the end.
class LimiteTaille
{
public:
    explicit LimiteTaille(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit petite = m_avant;
        petite.rlim_cur = octets;
        m_ok = setrlimit(RLIMIT_FSIZE, &petite) == 0;
    }
    ~LimiteTaille()
    {
        setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    bool ok() const { return m_ok; }

private:
    struct rlimit m_avant;
    void (*m_signal)(int);
    bool m_ok = false;
};

} // namespace vyr::test
