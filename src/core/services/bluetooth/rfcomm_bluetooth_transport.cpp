#include "core/services/bluetooth/rfcomm_bluetooth_transport.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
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
Q_DECLARE_METATYPE(BluezInterfaces)
Q_DECLARE_METATYPE(BluezObjects)

namespace {
constexpr int kRfcommDrainMs = 10000;
}  // namespace

RfcommBluetoothTransport::RfcommBluetoothTransport(QObject* parent) : BluetoothTransport(parent) {}

RfcommBluetoothTransport::~RfcommBluetoothTransport() { close(); }

QList<BluetoothDevice> RfcommBluetoothTransport::pairedDevices(QString* error) {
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
    const QDBusReply<BluezObjects> reply = bus.call(call, QDBus::Block, 5000);
    if (!reply.isValid()) {
        if (error) *error = QStringLiteral("Bluetooth is not available: ") + reply.error().message();
        return {};
    }
    QList<BluetoothDevice> devices;
    const BluezObjects objects = reply.value();
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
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
    close();
    auto* socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
    m_socket = socket;
    connect(socket, &QBluetoothSocket::connected, this, [this, socket] {
        if (socket == m_socket) Q_EMIT opened();
    });
    connect(socket, &QBluetoothSocket::errorOccurred, this, [this, socket](QBluetoothSocket::SocketError) {
        if (socket != m_socket) return;
        const bool wasOpen = socket->state() == QBluetoothSocket::SocketState::ConnectedState;
        const QString reason = socket->errorString();
        m_socket.clear();
        socket->deleteLater();
        if (wasOpen) Q_EMIT lost();
        else Q_EMIT failed(reason);
    });
    connect(socket, &QBluetoothSocket::disconnected, this, [this, socket] {
        if (socket != m_socket) return;
        m_socket.clear();
        socket->deleteLater();
        Q_EMIT lost();
    });
    socket->connectToService(QBluetoothAddress(address),
                             QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}

bool RfcommBluetoothTransport::isOpen() const {
    return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
}

bool RfcommBluetoothTransport::send(const QByteArray& bytes) {
    if (!isOpen()) return false;
    return m_socket->write(bytes) == bytes.size();
}

void RfcommBluetoothTransport::close() {
    QBluetoothSocket* socket = m_socket;
    if (!socket) return;
    m_socket.clear();
    socket->disconnect(this);
    if (socket->state() == QBluetoothSocket::SocketState::ConnectedState && socket->bytesToWrite() > 0) {
        // A ticket handed over just before the disconnect must still reach
        // the printer: let the socket drain on its own, within a bound.
        socket->setParent(nullptr);
        connect(socket, &QBluetoothSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() > 0) return;
            socket->disconnectFromService();
            socket->deleteLater();
        });
        QTimer::singleShot(kRfcommDrainMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        return;
    }
    socket->abort();
    socket->deleteLater();
}
