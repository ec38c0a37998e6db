#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The RFCOMM socket behind RfcommBluetoothTransport, made by the Bluetooth
// module (modules/bluetooth, navo_bluetooth) so that QtBluetooth is loaded
// the first time a printer connects instead of at every start.
class RfcommSocket {
public:
    struct Events {
        std::function<void()> connected;
        // The attempt failed (wasOpen false, with the reason) or the far end
        // went away after connected() (wasOpen true). Nothing follows.
        std::function<void(bool wasOpen, const QString& reason)> ended;
    };

    virtual ~RfcommSocket() = default;
    virtual bool isConnected() const = 0;
    // Hands the bytes over; false when the socket refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Drops the connection; bytes still queued are let drain within a bound.
    // No event follows and the socket deletes itself: the caller forgets it.
    virtual void release() = 0;
};

// navo_bluetooth_open(address): starts a connection to the serial-port
// service of the device at `address`; the socket reports through `events`.
using BluetoothModuleOpen = RfcommSocket* (*)(const QString& address, RfcommSocket::Events events);
inline constexpr char kBluetoothModuleOpen[] = "navo_bluetooth_open";
