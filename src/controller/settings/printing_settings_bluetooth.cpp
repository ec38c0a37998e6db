// The receipt-printer steps of PrintingSettingsController. They read no
// preference of their own: the held values come from loadSettings, which
// reads every key on its own, so a bad stored value costs only its key.
#include "core/functions/app_clock.h"
#include "controller/settings/printing_settings_controller.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "core/services/bluetooth/escpos_raster.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QTimer>

BluetoothReceiptPrinter& PrintingSettingsController::printer() const { return BluetoothReceiptPrinter::shared(); }

void PrintingSettingsController::onClose() {
    // Goes by the held flag and does not ask the printer, so closing a screen that never connected
    // shows no message.
    if (m_isBluetoothConnected) disconnectBluetoothPrinter();
}

void PrintingSettingsController::checkBluetoothConnection() {
    // changed() goes out only when the answer differs from the held flag, so repeating the check
    // causes no needless redraw.
    assign(m_isBluetoothConnected, printer().isConnected());
}

bool PrintingSettingsController::requestBluetoothPermissions() {
    BluetoothPermissions& p = printer().permissions();
    return p.requestConnect() && p.requestScan() && p.requestBluetooth();
}

void PrintingSettingsController::scanBluetoothDevices() {
    if (m_isScanning) return;
    m_isScanning = true;
    // The old list is emptied before the search, so after a refusal or an error no devices from an
    // earlier search remain on show.
    m_bluetoothDevices.clear();
    Q_EMIT changed();
    // Each way out below has to call this: with m_isScanning left set, the guard at the top would
    // turn away every later search.
    auto finish = [this] {
        m_isScanning = false;
        Q_EMIT changed();
    };
    if (!requestBluetoothPermissions()) {
        CustomDefaultDialogs::error(txt("105"), txt("1523"));
        finish();
        return;
    }
    QString error;
    const QList<BluetoothDevice> devices = printer().bondedDevices(&error);
    // The error text, not an empty list, tells a failure. An empty list without an error means
    // that no device is paired, which gets a warning further down.
    if (!error.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1517") + QStringLiteral(" : ") + error);
        finish();
        return;
    }
    m_bluetoothDevices = devices;
    if (devices.isEmpty()) CustomDefaultDialogs::warning(txt("123"), txt("1524"));
    finish();
}

void PrintingSettingsController::connectToBluetoothPrinter(const BluetoothDevice& device,
                                                           std::function<void(bool)> done) {
    // One attempt at a time: a call made while another runs returns at once, and its done is not
    // called.
    if (m_isConnecting) return;
    m_isConnecting = true;
    Q_EMIT changed();
    QPointer<PrintingSettingsController> self(this);
    BluetoothReceiptPrinter* p = &printer();
    // The controller and the printer can each go away before the callbacks run, so each has its
    // own guarded pointer.
    QPointer<BluetoothReceiptPrinter> guard(p);
    // The common end of an attempt. The flags are set before changed(), so the redraw sees the
    // attempt as over, and done comes after that. If the controller is gone, done is not called
    // either.
    auto end = [self, done](bool connected) {
        if (!self) return;
        self->m_isConnecting = false;
        self->m_isBluetoothConnected = connected;
        Q_EMIT self->changed();
        if (done) done(connected);
    };
    p->connectTo(device.address, [self, guard, device, end](bool opened, const QString& why) {
        if (!self) return;
        if (!opened) {
            // The interface itself failed: the progress card goes at once.
            end(false);
            CustomDefaultDialogs::error(txt("105"), txt("479") + QStringLiteral(" : ") + why);
            return;
        }
        // An opened connection does not yet count as connected: the printer is asked again after
        // the settle time, 2000 ms unless setConnectSettleMs changed it. With self as the timer's
        // context, Qt drops the call when the controller is destroyed first, which is why the body
        // uses self without testing it.
        QTimer::singleShot(self->m_connectSettleMs, self, [self, guard, device, end] {
            const bool connected = guard && guard->isConnected();
            if (!connected) {
                end(false);
                CustomDefaultDialogs::error(txt("105"), txt("1528"));
                return;
            }
            // Address and name are set before end(true), so its changed() already shows them. They
            // are held values only and reach the preferences with saveSettings.
            self->m_bluetoothPrinterAddress = device.address;
            self->m_bluetoothPrinterName = device.name.isEmpty() ? txt("1526") : device.name;
            end(true);
            CustomDefaultDialogs::success(txt("24"), txt("1527") + QStringLiteral(" : ") + self->m_bluetoothPrinterName);
        });
    });
}

void PrintingSettingsController::testBluetoothPrint() {
    if (!m_isBluetoothConnected) {
        CustomDefaultDialogs::error(txt("105"), txt("1530"));
        return;
    }
    BluetoothReceiptPrinter& p = printer();
    const QString rule(32, QLatin1Char('='));
    const QDateTime now = AppClock::now();
    // The clock gives milliseconds only, so the microsecond digits, shown
    // only when not zero, never appear.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    constexpr int centred = EscPosRaster::Center;
    // The chain stops at the first step that answers false, so nothing after it is sent, the paper
    // cut included. True means that each step was accepted, in this order.
    const bool handedOver = p.printNewLine() && p.printCustom(rule, EscPosRaster::Bold, centred) &&
                            p.printCustom(txt("1531"), EscPosRaster::MediumBold, centred) &&
                            p.printCustom(rule, EscPosRaster::Bold, centred) && p.printNewLine() &&
                            p.printCustom(txt("231") + QStringLiteral(" : ") + stamp, EscPosRaster::Normal, centred) &&
                            p.printNewLine() && p.printCustom(txt("1532"), EscPosRaster::Bold, centred) &&
                            p.printNewLine() && p.printNewLine() && p.paperCut();
    if (!handedOver) {
        CustomDefaultDialogs::error(txt("105"), txt("1534") + QStringLiteral(" : ") +
                                                    QStringLiteral("the printer did not take the page"));
        return;
    }
    CustomDefaultDialogs::success(txt("24"), txt("1533"));
}

void PrintingSettingsController::disconnectBluetoothPrinter() {
    printer().disconnect();
    // The flag is lowered without asking the printer again, and this is what keeps onClose from
    // disconnecting a second time.
    assign(m_isBluetoothConnected, false);
    CustomDefaultDialogs::success(txt("24"), txt("1529"));
}

void PrintingSettingsController::resetPrinterConfig() {
    prefs().setBool(SettingsKeys::printerConfigured, false);
    assign(m_printerConfigured, false);
}
