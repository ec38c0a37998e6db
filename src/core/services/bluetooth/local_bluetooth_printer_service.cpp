/*
 * Puts the permission requests, the search for a paired device and the connection in front of the
 * shared printer object. connectToPrinter() goes through getAvailableDevices(), so it connects
 * only to an address found in the paired list.
 */
#include "core/services/bluetooth/local_bluetooth_printer_service.h"

#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "core/services/bluetooth/escpos_raster.h"

#include <QDebug>

#include <algorithm>

// The printer is not owned and has to outlive this service.
LocalBluetoothPrinterService::LocalBluetoothPrinterService(BluetoothReceiptPrinter* printer)
    : m_printer(printer ? printer : &BluetoothReceiptPrinter::shared()) {}

// done runs before this returns. A refused permission gives an empty list and an empty error, so
// the caller cannot tell it from having no paired devices.
void LocalBluetoothPrinterService::getAvailableDevices(const DevicesDone& done) const {
    BluetoothPermissions& permissions = m_printer->permissions();
    if (!permissions.requestConnect() || !permissions.requestScan()) {
        done({}, {});
        return;
    }
    QString error;
    const QList<BluetoothDevice> devices = m_printer->bondedDevices(&error);
    done(error.isEmpty() ? devices : QList<BluetoothDevice>{}, error);
}

void LocalBluetoothPrinterService::connectToPrinter(const QString& address,
                                                    const std::function<void(bool)>& done) const {
    // The pointer is copied so that the callbacks capture it instead of this: the connection may
    // finish after the service object is gone.
    BluetoothReceiptPrinter* printer = m_printer;
    getAvailableDevices([printer, address, done](const QList<BluetoothDevice>& devices, const QString& error) {
        auto fail = [done](const QString& why) {
            qDebug().noquote() << QStringLiteral("Bluetooth connection error: ") + why;
            done(false);
        };
        if (!error.isEmpty()) return fail(error);
        const auto it = std::find_if(devices.cbegin(), devices.cend(),
                                     [&address](const BluetoothDevice& d) { return d.address == address; });
        // A refused permission ends here too, because its list is empty.
        if (it == devices.cend()) return fail(QStringLiteral("Printer not found"));
        printer->connectTo(it->address, [printer, fail, done](bool connected, const QString& why) {
            if (!connected) return fail(why);
            // The printer is asked again, so the answer is its state now, after the reset bytes
            // were sent.
            done(printer->isConnected());
        });
    });
}

void LocalBluetoothPrinterService::printText(const QString& text) const {
    if (!m_printer->isConnected()) return;
    m_printer->printCustom(text, EscPosRaster::Normal, EscPosRaster::Left);
}

void LocalBluetoothPrinterService::paperCut() const {
    if (!m_printer->isConnected()) return;
    m_printer->paperCut();
}

void LocalBluetoothPrinterService::disconnect() const { m_printer->disconnect(); }
