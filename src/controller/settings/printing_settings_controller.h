#pragma once

#include "core/class/controller.h"
#include "core/services/bluetooth/bluetooth_device.h"
#include "data/store/settings_store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BluetoothReceiptPrinter;
class BranchesMixin;
class Preferences;

// The printing preferences as the Printing panel edits them: loaded when the
// settings route opens, held here while the user changes them, and written
// only by the settings screen's Save. Both systems' settings screens use it,
// each over its store: where the store works on a branch, the branch state
// is loaded first (a failed branch load still ends, so the values always load).
// It also runs the receipt-printer steps of the panel (search the paired
// devices, connect, test page, disconnect) on the program's one printer
// connection, so what it connects serves every other printing screen.
class PrintingSettingsController : public Controller {
    Q_OBJECT
public:
    static constexpr int kMinCopies = 1;
    static constexpr int kMaxCopies = 10;
    // How long a connection is given to settle before it is asked about.
    static constexpr int kConnectSettleMs = 2000;

    explicit PrintingSettingsController(std::unique_ptr<SettingsStore> store, QObject* parent = nullptr);
    ~PrintingSettingsController() override;

    // Loads the held values (after the branch state, where the store has one).
    void onInit() override;
    bool online() const { return m_store->online(); }
    // The screen's branch state; none where the store has no branches.
    BranchesMixin* branches() const { return m_branches.get(); }

    // The printer connection: the one registered in the services, else the
    // program's own.
    BluetoothReceiptPrinter& printer() const;
    // Closing the screen while connected ends the connection ("1529").
    void onClose() override;

    // Reads every key on its own: a missing key, or one whose stored text is
    // not of the key's kind, gives that key's unset value and leaves the
    // others as stored, so a later Save never overwrites good values because
    // of one bad one.
    void loadSettings();
    // Writes the twelve printing keys, one after the other, in the order the
    // readers expect. False when the preferences file cannot be written.
    bool saveSettings();

    // Asks the printer whether it is connected; a stored printer is checked
    // after loading.
    void checkBluetoothConnection();
    // Connect, then scan, then the general permission; false at the first
    // refusal, and the later ones are not asked.
    bool requestBluetoothPermissions();
    // The paired devices (no discovery); a second search while one runs is
    // ignored.
    void scanBluetoothDevices();
    // done (optional) gets whether the printer is connected at the end.
    void connectToBluetoothPrinter(const BluetoothDevice& device, std::function<void(bool)> done = {});
    // The test page; "1530" and nothing sent while no printer is connected.
    void testBluetoothPrint();
    void disconnectBluetoothPrinter();
    // Clears printer_configured at once (and in the held values, so a later
    // Save keeps it cleared): the next print opens the printer choice.
    void resetPrinterConfig();

    void incrementCopies();
    void decrementCopies();
    void incrementA4Copies();
    void decrementA4Copies();

    QString printerType() const { return m_printerType; }
    QString paperSize() const { return m_paperSize; }
    bool autoPrint() const { return m_autoPrint; }
    bool printerConfigured() const { return m_printerConfigured; }
    const QStringList& thermalPaperSizes() const { return m_thermalPaperSizes; }
    QString thermalPaperSize() const { return m_thermalPaperSize; }
    bool printCashierCopy() const { return m_printCashierCopy; }
    int numberOfA4Copies() const { return m_numberOfA4Copies; }
    bool enableDepartmentPrinting() const { return m_enableDepartmentPrinting; }
    int numberOfCopies() const { return m_numberOfCopies; }
    bool printCustomerCopyFirst() const { return m_printCustomerCopyFirst; }
    QString bluetoothPrinterAddress() const { return m_bluetoothPrinterAddress; }
    QString bluetoothPrinterName() const { return m_bluetoothPrinterName; }
    bool isBluetoothConnected() const { return m_isBluetoothConnected; }
    const QList<BluetoothDevice>& bluetoothDevices() const { return m_bluetoothDevices; }
    bool isScanning() const { return m_isScanning; }
    // True while a connection attempt runs: the panel shows its progress
    // card, which nothing but the end of the attempt closes.
    bool isConnecting() const { return m_isConnecting; }
    void setConnectSettleMs(int ms) { m_connectSettleMs = ms; }

    void setPrinterType(const QString& v);
    void setPaperSize(const QString& v);
    void setAutoPrint(bool v);
    void setThermalPaperSize(const QString& v);
    void setPrintCashierCopy(bool v);
    void setEnableDepartmentPrinting(bool v);
    void setPrintCustomerCopyFirst(bool v);

private:
    // Every stored printing setting once, as visit(key, field, value when
    // unset): loading and saving walk the same list.
    template <class Visit> void eachStoredSetting(Visit visit);

    template <class T> void assign(T& field, const T& v) {
        if (field == v) return;
        field = v;
        Q_EMIT changed();
    }

    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    QString m_printerType = QStringLiteral("PDF");
    QString m_paperSize = QStringLiteral("A4");
    bool m_autoPrint = false;
    bool m_printerConfigured = false;
    const QStringList m_thermalPaperSizes{QStringLiteral("58mm"), QStringLiteral("80mm")};
    QString m_thermalPaperSize = QStringLiteral("58mm");
    bool m_printCashierCopy = true;
    int m_numberOfA4Copies = 1;
    bool m_enableDepartmentPrinting = false;
    int m_numberOfCopies = 1;
    bool m_printCustomerCopyFirst = true;
    QString m_bluetoothPrinterAddress;
    QString m_bluetoothPrinterName;
    bool m_isBluetoothConnected = false;
    QList<BluetoothDevice> m_bluetoothDevices;
    bool m_isScanning = false;
    bool m_isConnecting = false;
    int m_connectSettleMs = kConnectSettleMs;
};
