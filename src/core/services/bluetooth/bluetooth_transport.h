#pragma once

#include "core/services/bluetooth/bluetooth_device.h"

#include <QByteArray>
#include <QObject>

// The byte pipe to a receipt printer. The program's transport is an RFCOMM
// socket to the printer's serial-port service; tests put a loopback socket
// behind the same calls, so everything above it runs without an adapter.
class BluetoothTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The devices paired with this computer. A failure of the platform's
    // listing is put in *error (and the list is empty).
    virtual QList<BluetoothDevice> pairedDevices(QString* error) = 0;
    // Starts a connection; ends in opened() or failed(). A new open() drops
    // whatever connection or attempt came before.
    virtual void open(const QString& address) = 0;
    virtual bool isOpen() const = 0;
    // Hands the bytes over; false when the pipe refused them.
    virtual bool send(const QByteArray& bytes) = 0;
    // Drops the connection or the attempt; no signal follows.
    virtual void close() = 0;

Q_SIGNALS:
    void opened();
    void failed(const QString& reason);
    // The far end went away after opened().
    void lost();
};
