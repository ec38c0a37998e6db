/*
 * Gives tests a receipt printer service whose paired devices and permission answers are scripted
 * and whose output lands in a recording sink. SetUp installs one with two devices, the second
 * nameless; a test may call installPrinter() again, which replaces the service and points
 * `transport`, `permissions` and `printer` at the new objects.
 */
#pragma once

#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "core/services/service_registry.h"
#include "support/loopback_printer_transport.h"
#include "support/navo_test.h"

#include <memory>

// Permissions answered as the test says; every request is counted.
class ScriptedBluetoothPermissions : public BluetoothPermissions {
public:
    bool connect = true, scan = true, bluetooth = true;
    QStringList asked;
    // The shift binds tighter than the comma, so the request is recorded first and the flag
    // returned after; a refused request is counted too.
    bool requestConnect() override { return asked << "connect", connect; }
    bool requestScan() override { return asked << "scan", scan; }
    bool requestBluetooth() override { return asked << "bluetooth", bluetooth; }
};

// A settings test whose program printer is a loopback one: its paired
// devices are the given list and a connection writes into `sink`.
class LoopbackPrinterTest : public NavoTest {
public:
    void SetUp() override {
        NavoTest::SetUp();
        sink = std::make_unique<RecordingPrinterSink>();
        installPrinter({{QStringLiteral("Counter"), QStringLiteral("AA:BB:CC:00:00:01"), 1664, false},
                        {QString(), QStringLiteral("AA:BB:CC:00:00:02"), 1664, false}});
    }
    void TearDown() override {
        NavoTest::TearDown();
        // Released after the base teardown, because the transport was given this sink's port.
        sink.reset();
    }
    void installPrinter(const QList<BluetoothDevice>& paired) {
        Services::remove<BluetoothReceiptPrinter>(true);
        auto t = std::make_unique<LoopbackPrinterTransport>(paired, sink->port());
        // Taken before the move below, which leaves `t` empty. The printer owns the transport;
        // this pointer is for scripting and reading it.
        transport = t.get();
        auto p = std::make_unique<ScriptedBluetoothPermissions>();
        permissions = p.get();
        printer = Services::put(new BluetoothReceiptPrinter(std::move(t), std::move(p)), true);
        printer->setConnectLimitMs(400);
        printer->setPaperWidthDots(384);
    }

    std::unique_ptr<RecordingPrinterSink> sink;
    LoopbackPrinterTransport* transport = nullptr;
    ScriptedBluetoothPermissions* permissions = nullptr;
    BluetoothReceiptPrinter* printer = nullptr;
};
