#pragma once

// The run-time Bluetooth permissions a platform may ask the user for.
class BluetoothPermissions {
public:
    virtual ~BluetoothPermissions() = default;
    virtual bool requestConnect() = 0;
    virtual bool requestScan() = 0;
    virtual bool requestBluetooth() = 0;
};

// Desktop Linux asks nothing at run time: access is the system's
// configuration (the bluetooth group and BlueZ's policy), so every request
// is granted and a real refusal surfaces later as a failed listing or
// connection.
class SystemBluetoothPermissions : public BluetoothPermissions {
public:
    bool requestConnect() override { return true; }
    bool requestScan() override { return true; }
    bool requestBluetooth() override { return true; }
};
