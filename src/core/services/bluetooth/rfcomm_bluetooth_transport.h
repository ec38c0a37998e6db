#pragma once

#include "core/services/bluetooth/bluetooth_transport.h"

#include <QPointer>

class QBluetoothSocket;

// The program's transport: the paired devices as BlueZ knows them (read
// over the system D-Bus, no discovery), and an RFCOMM socket to the
// device's serial-port service.
class RfcommBluetoothTransport : public BluetoothTransport {
    Q_OBJECT
public:
    explicit RfcommBluetoothTransport(QObject* parent = nullptr);
    ~RfcommBluetoothTransport() override;

    QList<BluetoothDevice> pairedDevices(QString* error) override;
    void open(const QString& address) override;
    bool isOpen() const override;
    bool send(const QByteArray& bytes) override;
    void close() override;

private:
    QPointer<QBluetoothSocket> m_socket;
};
