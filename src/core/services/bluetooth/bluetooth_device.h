#pragma once

#include <QList>
#include <QString>

// A paired device as the platform reports it. Only the address is used to
// connect; the name is what the settings screen shows.
struct BluetoothDevice {
    QString name;
    QString address;  // the MAC address as text, "AA:BB:CC:DD:EE:FF"
    int type = 0;     // the platform's device kind, passed through
    bool connected = false;

    bool operator==(const BluetoothDevice&) const = default;
};
