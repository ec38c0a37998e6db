#pragma once

#include <QString>

// A loopback port that refuses every connection for as long as the object
// lives: bound and never listening, so no server of a test running beside
// this one can take the port meanwhile (a server's port that was merely
// closed can be taken at once by another test's server, which then answers).
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    bool isBound() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>".
    QString baseUrl() const;

private:
    int m_fd = -1;
    quint16 m_port = 0;
};
