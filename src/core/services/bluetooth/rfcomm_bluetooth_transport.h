#pragma once

#include "core/services/bluetooth/bluetooth_transport.h"

class RfcommSocket;

// The program's transport: the paired devices as BlueZ knows them (read
// over the system D-Bus, no discovery), and an RFCOMM socket to the
// device's serial-port service. The socket comes from the Bluetooth module
// (navo_bluetooth, loaded on the first open()); without the module the
// attempt fails with the reason.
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
    RfcommSocket* m_socket = nullptr;
    // Counts the attempts, so a failure reported late belongs to its own.
    quint64 m_attempt = 0;
};
