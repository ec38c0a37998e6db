#pragma once

// Shared by the benchmark programs; header-only because every .cpp in this
// folder becomes a program of its own.

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The database service reports its progress on the standard output; keep it
// out of the benchmark's table while this object lives.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) {
            dup2(sink, STDOUT_FILENO);
            ::close(sink);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};
