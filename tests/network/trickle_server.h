#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>

// A server on 127.0.0.1 that answers every request with a 200 and its
// headers at once, then one byte of body every intervalMs, never finishing:
// the slowest server that still always makes progress.
class TrickleServer : public QObject {
public:
    explicit TrickleServer(int intervalMs, QObject* parent = nullptr);

    bool listen();
    QString url(const QString& path) const;
    int requestCount() const { return m_requests; }
    int bytesSent() const { return m_sent; }

private:
    void serve();

    QTcpServer m_server;
    int m_intervalMs;
    int m_requests = 0;
    int m_sent = 0;
};
