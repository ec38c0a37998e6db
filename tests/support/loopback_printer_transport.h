#pragma once

#include "core/services/bluetooth/bluetooth_transport.h"

#include <QByteArray>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

// A receipt printer on 127.0.0.1 that keeps every byte it is sent.
class RecordingPrinterSink : public QObject {
    Q_OBJECT
public:
    explicit RecordingPrinterSink(QObject* parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }
    QByteArray received;
    int connections = 0;

private:
    QTcpServer m_server;
};

// The transport the printer object sees in tests: the paired devices are a
// given list, and opening a device's address connects a TCP socket to the
// sink. Addresses in `silentAddresses` never answer, like a printer that is
// switched off.
class LoopbackPrinterTransport : public BluetoothTransport {
    Q_OBJECT
public:
    LoopbackPrinterTransport(QList<BluetoothDevice> paired, quint16 sinkPort, QObject* parent = nullptr);

    QList<BluetoothDevice> pairedDevices(QString* error) override;
    void open(const QString& address) override;
    bool isOpen() const override;
    bool send(const QByteArray& bytes) override;
    void close() override;

    QString listingError;
    QSet<QString> silentAddresses;
    QStringList openedAddresses;  // every address open() was asked for

private:
    QList<BluetoothDevice> m_paired;
    quint16 m_port;
    QPointer<QTcpSocket> m_socket;
};
