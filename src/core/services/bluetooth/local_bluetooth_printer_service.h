#pragma once

#include "core/services/bluetooth/bluetooth_device.h"

#include <QString>

#include <functional>

class BluetoothReceiptPrinter;

// What the sales carts and the category printer settings use of the
// receipt printer: the paired devices, a connection by exact address, plain
// text, the cut and the disconnect. The service holds no state; every
// service refers to the program's one printer object, so whether a printer
// is connected is always that object's answer.
class LocalBluetoothPrinterService {
public:
    using DevicesDone = std::function<void(const QList<BluetoothDevice>& devices, const QString& error)>;

    explicit LocalBluetoothPrinterService(BluetoothReceiptPrinter* printer = nullptr);

    BluetoothReceiptPrinter& printer() const { return *m_printer; }

    // The paired devices after the connect and scan permissions; an empty
    // list when either is refused. error is set (and the list empty) only
    // when the platform's listing failed.
    void getAvailableDevices(const DevicesDone& done) const;
    // true when connected to the paired device whose address equals the
    // given text exactly (case and separators included). Never fails to
    // the caller: every failure is logged and answers false.
    void connectToPrinter(const QString& address, const std::function<void(bool)>& done) const;
    // Sends the text as it is, normal size, left-aligned, when a printer is
    // connected; otherwise nothing happens. Returns once handed over.
    void printText(const QString& text) const;
    void paperCut() const;
    void disconnect() const;

private:
    BluetoothReceiptPrinter* m_printer;
};

// The online system's screens use the same printer in the same way.
using OnlineBluetoothPrinterService = LocalBluetoothPrinterService;
