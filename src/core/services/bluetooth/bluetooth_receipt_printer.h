#pragma once

#include "core/services/bluetooth/bluetooth_device.h"
#include "core/services/bluetooth/bluetooth_permissions.h"
#include "core/services/bluetooth/bluetooth_transport.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// The one receipt-printer connection of the program: the printing
// settings, the barcode labels and the department copies all print through
// the same object, so a connection made in one serves the others. Texts go
// out as raster lines as wide as the thermal paper.
class BluetoothReceiptPrinter : public QObject {
    Q_OBJECT
public:
    using ConnectDone = std::function<void(bool connected, const QString& error)>;

    BluetoothReceiptPrinter(std::unique_ptr<BluetoothTransport> transport,
                            std::unique_ptr<BluetoothPermissions> permissions, QObject* parent = nullptr);
    ~BluetoothReceiptPrinter() override;

    // The program's instance, on the RFCOMM transport; made on first use and
    // owned by the application object.
    static BluetoothReceiptPrinter& shared();

    BluetoothPermissions& permissions() { return *m_permissions; }

    // The paired devices; a failure of the platform listing goes to *error.
    QList<BluetoothDevice> bondedDevices(QString* error = nullptr);

    // Connects to the device with this address; done runs once, with true
    // when connected, or false and the reason (refused, unreachable, or no
    // answer within the connect limit). A connection already open is
    // dropped first.
    void connectTo(const QString& address, ConnectDone done);
    bool isConnected() const;
    void disconnect();

    // Each returns false and sends nothing while no printer is connected.
    bool printNewLine();
    // A text with the interface's size code (0 normal, 1 bold, 2 medium
    // bold) and alignment code (0 left, 1 centred, 2 right). Every line of
    // a text with line feeds goes as its own raster; a final line feed ends
    // the last line rather than adding an empty one.
    bool printCustom(const QString& text, int sizeCode, int alignCode);
    bool paperCut();

    // How long a connection attempt may take before it counts as failed.
    void setConnectLimitMs(int ms) { m_connectLimitMs = ms; }
    int connectLimitMs() const { return m_connectLimitMs; }
    // Dots across the paper; unset (0) follows the `thermal_paper_size`
    // preference at each print.
    void setPaperWidthDots(int dots) { m_paperWidthDots = dots; }
    int paperWidthDots() const;

private:
    void finishConnect(bool connected, const QString& error);

    std::unique_ptr<BluetoothTransport> m_transport;
    std::unique_ptr<BluetoothPermissions> m_permissions;
    QTimer m_connectLimit;
    ConnectDone m_pending;
    int m_connectLimitMs = 15000;
    int m_paperWidthDots = 0;
};
