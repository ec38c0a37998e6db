/*
 * Answers each connection with the head of a large JSON reply and then one space per interval, so
 * a client keeps receiving bytes without soon reaching the end. Requests and trickled bytes are
 * counted across all connections.
 */
#include "network/trickle_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

TrickleServer::TrickleServer(int intervalMs, QObject* parent) : QObject(parent), m_intervalMs(intervalMs) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (m_server.hasPendingConnections()) serve();
    });
}

// Port 0 lets the system pick a free port, so url() is usable only after this has succeeded.
bool TrickleServer::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString TrickleServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void TrickleServer::serve() {
    QTcpSocket* socket = m_server.nextPendingConnection();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket owns the timer, so the trickle ends when the socket is deleted.
    auto* timer = new QTimer(socket);
    timer->setInterval(m_intervalMs);
    connect(timer, &QTimer::timeout, socket, [this, socket] {
        socket->write(" ");
        ++m_sent;
    });
    auto* head = new QByteArray;
    connect(socket, &QObject::destroyed, [head] { delete head; });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, timer, head] {
        // The request's body is read and dropped; the answer starts once its
        // headers are in.
        if (timer->isActive()) {
            socket->readAll();
            return;
        }
        *head += socket->readAll();
        if (!head->contains("\r\n\r\n")) return;
        ++m_requests;
        // Promises 1000000 bytes; at 50 ms a byte that takes nearly 14 hours.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n{");
        timer->start();
    });
}
