/*
 * Runs one connection attempt at a time over a byte transport and turns receipt texts into printer
 * bytes. connectTo() parks the caller's callback in m_pending and starts a timer; the transport's
 * opened() or failed(), the timer, a newer connectTo() or disconnect() then ends the attempt
 * through finishConnect(). The print calls keep no connection state: each asks the transport
 * whether it is open and hands it one block of bytes.
 */
#include "core/services/bluetooth/bluetooth_receipt_printer.h"

#include "core/services/bluetooth/escpos_raster.h"
#include "core/services/bluetooth/rfcomm_bluetooth_transport.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <utility>

BluetoothReceiptPrinter::BluetoothReceiptPrinter(std::unique_ptr<BluetoothTransport> transport,
                                                 std::unique_ptr<BluetoothPermissions> permissions,
                                                 QObject* parent)
    : QObject(parent), m_transport(std::move(transport)), m_permissions(std::move(permissions)) {
    m_connectLimit.setSingleShot(true);
    // The transport is closed before the caller hears of the timeout, so the abandoned attempt
    // cannot open afterwards and the callback may start a new one at once.
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        m_transport->close();
        finishConnect(false, QStringLiteral("Connection timed out"));
    });
    // The reset bytes go out before the callback runs, so whatever the callback prints comes after
    // them.
    connect(m_transport.get(), &BluetoothTransport::opened, this, [this] {
        m_transport->send(EscPosRaster::initialize());
        finishConnect(true, {});
    });
    connect(m_transport.get(), &BluetoothTransport::failed, this,
            [this](const QString& reason) { finishConnect(false, reason); });
}

// The callback is dropped, not called: its captures may be gone by now. Signals are cut before
// close() so that nothing reaches this half-destroyed object.
BluetoothReceiptPrinter::~BluetoothReceiptPrinter() {
    m_connectLimit.stop();
    m_pending = nullptr;
    m_transport->disconnect(this);
    m_transport->close();
}

BluetoothReceiptPrinter& BluetoothReceiptPrinter::shared() {
    // A printer registered in the services (a test's loopback printer)
    // stands in for the program's one everywhere.
    if (auto* registered = Services::find<BluetoothReceiptPrinter>()) return *registered;
    // The QPointer turns null when the application object deletes the printer, so a later call
    // never returns a dangling one.
    static QPointer<BluetoothReceiptPrinter> instance;
    if (!instance)
        instance = new BluetoothReceiptPrinter(std::make_unique<RfcommBluetoothTransport>(),
                                               std::make_unique<SystemBluetoothPermissions>(),
                                               QCoreApplication::instance());
    return *instance;
}

QList<BluetoothDevice> BluetoothReceiptPrinter::bondedDevices(QString* error) {
    return m_transport->pairedDevices(error);
}

void BluetoothReceiptPrinter::connectTo(const QString& address, ConnectDone done) {
    // Callers await each call, so an attempt still under way here has been
    // given up by its caller: end it before starting the new one.
    m_connectLimit.stop();
    if (m_pending) finishConnect(false, QStringLiteral("Connection replaced"));
    // Callback and timer are in place before open(), so even an answer given during that call
    // finds them.
    m_pending = std::move(done);
    m_connectLimit.start(m_connectLimitMs);
    m_transport->open(address);
}

void BluetoothReceiptPrinter::finishConnect(bool connected, const QString& error) {
    m_connectLimit.stop();
    // m_pending is emptied before the callback runs. That makes it run once, and lets it call
    // connectTo() without its new callback being wiped here.
    ConnectDone done = std::exchange(m_pending, nullptr);
    if (done) done(connected, error);
}

bool BluetoothReceiptPrinter::isConnected() const { return m_transport->isOpen(); }

void BluetoothReceiptPrinter::disconnect() {
    m_connectLimit.stop();
    if (m_pending) finishConnect(false, QStringLiteral("Disconnected"));
    m_transport->close();
}

bool BluetoothReceiptPrinter::printNewLine() {
    if (!isConnected()) return false;
    return m_transport->send(EscPosRaster::lineFeed());
}

bool BluetoothReceiptPrinter::printCustom(const QString& text, int sizeCode, int alignCode) {
    if (!isConnected()) return false;
    // "A\n\nB\n" loses its last line feed and splits into "A", "" and "B": a raster, a plain line
    // feed and a raster, joined in one send. A lone "\n" still feeds one line.
    QString body = text;
    if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
    const int width = paperWidthDots();
    QByteArray bytes;
    for (const QString& line : body.split(QLatin1Char('\n'))) {
        QString plain = line;
        if (plain.endsWith(QLatin1Char('\r'))) plain.chop(1);
        if (plain.trimmed().isEmpty()) bytes += EscPosRaster::lineFeed();
        else bytes += EscPosRaster::encode(EscPosRaster::renderLine(plain, width, sizeCode, alignCode));
    }
    return m_transport->send(bytes);
}

bool BluetoothReceiptPrinter::paperCut() {
    if (!isConnected()) return false;
    return m_transport->send(EscPosRaster::cut());
}

int BluetoothReceiptPrinter::paperWidthDots() const {
    // A set width wins; otherwise the preference is read anew, and without services the paper
    // counts as 58mm, which is 384 dots.
    if (m_paperWidthDots > 0) return m_paperWidthDots;
    MyServices* services = MyServices::instance();
    const QString paper = services ? services->sharedPreferences().getString(QStringLiteral("thermal_paper_size"),
                                                                            QStringLiteral("58mm"))
                                   : QStringLiteral("58mm");
    return EscPosRaster::widthForPaper(paper);
}
