/*
 * Stands in for a Bluetooth link with TCP on the loopback interface: the sink accepts connections
 * and gathers their bytes, and the transport connects to the sink's port whichever address it is
 * given. One socket is current at a time, and open() drops the former one first. Results come back
 * as signals, so a caller has to let the event loop run.
 */
#include "support/loopback_printer_transport.h"

#include <QHostAddress>

RecordingPrinterSink::RecordingPrinterSink(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            ++connections;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { received += s->readAll(); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    // Port 0 lets the system pick a free one, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackPrinterTransport::LoopbackPrinterTransport(QList<BluetoothDevice> paired, quint16 sinkPort,
                                                   QObject* parent)
    : BluetoothTransport(parent), m_paired(std::move(paired)), m_port(sinkPort) {}

QList<BluetoothDevice> LoopbackPrinterTransport::pairedDevices(QString* error) {
    if (!listingError.isEmpty()) {
        if (error) *error = listingError;
        return {};
    }
    return m_paired;
}

void LoopbackPrinterTransport::open(const QString& address) {
    close();
    openedAddresses << address;
    if (silentAddresses.contains(address)) return;
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket == m_socket) Q_EMIT opened();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (socket != m_socket) return;
        // Cleared before failed() goes out, so a slot that calls open() again finds no current
        // socket.
        m_socket.clear();
        socket->deleteLater();
        Q_EMIT failed(socket->errorString());
    });
    socket->connectToHost(QHostAddress::LocalHost, m_port);
}

bool LoopbackPrinterTransport::isOpen() const {
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool LoopbackPrinterTransport::send(const QByteArray& bytes) {
    // True means the socket took all the bytes, not that the sink has them yet.
    return isOpen() && m_socket->write(bytes) == bytes.size();
}

void LoopbackPrinterTransport::close() {
    QTcpSocket* socket = m_socket;
    if (!socket) return;
    m_socket.clear();
    // Cuts the handlers made in open(), so a deliberate close emits neither opened() nor failed().
    socket->disconnect(this);
    // Like the RFCOMM socket: what was handed over still goes out.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}
