#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

// While held, no file of this process may grow past `bytes`: a write that
// needs more fails as on a full disk (EFBIG, its signal ignored).
class NoRoomToGrow {
public:
    explicit NoRoomToGrow(qint64 bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit now = m_old;
        now.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~NoRoomToGrow() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    NoRoomToGrow(const NoRoomToGrow&) = delete;
    NoRoomToGrow& operator=(const NoRoomToGrow&) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
};
