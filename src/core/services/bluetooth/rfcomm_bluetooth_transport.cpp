/*
 * Lists paired devices through a blocking D-Bus call to BlueZ and carries bytes over a socket
 * obtained from an on-demand module. Every open() and close() raises m_attempt, and the socket's
 * callbacks compare their own number with it, so events of an abandoned attempt are dropped.
 */
#include "core/services/bluetooth/rfcomm_bluetooth_transport.h"

#include "core/services/bluetooth/rfcomm_socket.h"
#include "core/services/on_demand_module.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QMap>
#include <QTimer>
#include <QVariantMap>

using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezObjects = QMap<QDBusObjectPath, BluezInterfaces>;
// The aliases are needed here: the comma in a QMap type would split the macro's argument.
Q_DECLARE_METATYPE(BluezInterfaces)
Q_DECLARE_METATYPE(BluezObjects)

RfcommBluetoothTransport::RfcommBluetoothTransport(QObject* parent) : BluetoothTransport(parent) {}

RfcommBluetoothTransport::~RfcommBluetoothTransport() { close(); }

QList<BluetoothDevice> RfcommBluetoothTransport::pairedDevices(QString* error) {
    // Qt D-Bus can unpack the nested maps of the reply only once both types are registered; the
    // static does this a single time.
    static const bool registered = [] {
        qDBusRegisterMetaType<BluezInterfaces>();
        qDBusRegisterMetaType<BluezObjects>();
        return true;
    }();
    Q_UNUSED(registered);

    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        if (error) *error = QStringLiteral("Bluetooth is not available: ") + bus.lastError().message();
        return {};
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects"));
    // Blocks the calling thread for up to 5 seconds when BlueZ does not answer.
    const QDBusReply<BluezObjects> reply = bus.call(call, QDBus::Block, 5000);
    if (!reply.isValid()) {
        if (error) *error = QStringLiteral("Bluetooth is not available: ") + reply.error().message();
        return {};
    }
    QList<BluetoothDevice> devices;
    const BluezObjects objects = reply.value();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Objects without this interface, such as the adapter itself, yield an empty map and are
        // skipped along with unpaired devices.
        const QVariantMap device = it.value().value(QStringLiteral("org.bluez.Device1"));
        if (device.isEmpty() || !device.value(QStringLiteral("Paired")).toBool()) continue;
        BluetoothDevice d;
        d.address = device.value(QStringLiteral("Address")).toString();
        d.name = device.value(QStringLiteral("Alias"), device.value(QStringLiteral("Name"))).toString();
        d.type = int(device.value(QStringLiteral("Class")).toUInt());
        d.connected = device.value(QStringLiteral("Connected")).toBool();
        devices.append(d);
    }
    return devices;
}

void RfcommBluetoothTransport::open(const QString& address) {
    // close() raises the counter as well: from 0 it becomes 1 and this attempt is 2. A later
    // close() makes it 3, which silences the callbacks holding 2.
    close();
    const quint64 attempt = ++m_attempt;
    QString missing;
    const auto openSocket = OnDemandModule::resolve<BluetoothModuleOpen>("bluetooth", kBluetoothModuleOpen, &missing);
    if (!openSocket) {
        // Reported from the event loop, like any other failed attempt.
        QTimer::singleShot(0, this, [this, attempt, missing] {
            // A close() or another open() before the event loop gets here has changed m_attempt,
            // and then nothing is reported.
            if (attempt == m_attempt && !m_socket) Q_EMIT failed(missing);
        });
        return;
    }
    RfcommSocket::Events events;
    events.connected = [this, attempt] {
        if (attempt == m_attempt) Q_EMIT opened();
    };
    events.ended = [this, attempt](bool wasOpen, const QString& reason) {
        if (attempt != m_attempt) return;
        // Forgotten before the signal, so a handler already sees the pipe closed and may call
        // open() again.
        m_socket = nullptr;
        if (wasOpen) Q_EMIT lost();
        else Q_EMIT failed(reason);
    };
    m_socket = openSocket(address, std::move(events));
}

bool RfcommBluetoothTransport::isOpen() const { return m_socket && m_socket->isConnected(); }

bool RfcommBluetoothTransport::send(const QByteArray& bytes) {
    if (!isOpen()) return false;
    return m_socket->write(bytes);
}

void RfcommBluetoothTransport::close() {
    // The order matters: the counter moves and the pointer is cleared before release(), after
    // which the socket deletes itself and must not be touched.
    ++m_attempt;
    RfcommSocket* socket = m_socket;
    m_socket = nullptr;
    if (socket) socket->release();
}
