// The Bluetooth module (navo_bluetooth): the RFCOMM socket to a receipt
// printer, with QtBluetooth, loaded the first time a printer connects.

#include "core/services/bluetooth/rfcomm_socket.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QObject>
#include <QTimer>

#include <type_traits>

namespace {

// Upper limit, in milliseconds, on how long a released socket may go on sending: ten seconds.
constexpr int kRfcommDrainMs = 10000;

class QtRfcommSocket final : public QObject, public RfcommSocket {
public:
    // Connecting starts here and the constructor returns before its outcome is known; success or
    // failure reaches the owner later through the events.
    QtRfcommSocket(const QString& address, Events events) : m_events(std::move(events)) {
        m_socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
        connect(m_socket, &QBluetoothSocket::connected, this, [this] {
            if (!m_released && m_events.connected) m_events.connected();
        });
        // The socket's state at the moment of the error tells a lost link (true) from a connection
        // that never came up (false).
        connect(m_socket, &QBluetoothSocket::errorOccurred, this, [this](QBluetoothSocket::SocketError) {
            end(m_socket->state() == QBluetoothSocket::SocketState::ConnectedState, m_socket->errorString());
        });
        connect(m_socket, &QBluetoothSocket::disconnected, this, [this] { end(true, QString()); });
        m_socket->connectToService(QBluetoothAddress(address),
                                   QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }

    bool isConnected() const override {
        return !m_released && !m_ended && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
    }

    bool write(const QByteArray& bytes) override { return isConnected() && m_socket->write(bytes) == bytes.size(); }

    // A second call, or one made after end() has run, returns at once, because both paths set
    // m_released.
    void release() override {
        if (m_released) return;
        m_released = true;
        m_events = {};
        // This must come before the drain's own connect below, which has the same receiver and
        // would be cut along with the constructor's handlers.
        m_socket->disconnect(this);
        // The state is read from the socket directly, since isConnected() is already false once
        // m_released is set.
        if (!m_ended && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState &&
            m_socket->bytesToWrite() > 0) {
            // A ticket handed over just before the disconnect must still
            // reach the printer: let the socket drain, within a bound.
            connect(m_socket, &QBluetoothSocket::bytesWritten, this, [this] {
                // The signal may come once per chunk: with 600 bytes queued and 200 written, 400
                // remain and the wait goes on.
                if (m_socket->bytesToWrite() > 0) return;
                m_socket->disconnectFromService();
                deleteLater();
            });
            QTimer::singleShot(kRfcommDrainMs, this, [this] {
                m_socket->abort();
                deleteLater();
            });
            return;
        }
        m_socket->abort();
        deleteLater();
    }

private:
    // The owner forgets the socket in `ended`; it deletes itself.
    void end(bool wasOpen, const QString& reason) {
        // An error and a disconnect can both arrive for one loss; the first is reported and the
        // other stops here.
        if (m_released || m_ended) return;
        m_ended = true;
        // The callbacks move to a local so that the members are settled before the owner is
        // called, which may call release() from inside `ended`.
        const Events events = std::move(m_events);
        m_events = {};
        m_released = true;
        m_socket->disconnect(this);
        m_socket->abort();
        // Deletion is deferred because this runs inside a signal of m_socket, which is a child of
        // this object.
        deleteLater();
        if (events.ended) events.ended(wasOpen, reason);
    }

    QBluetoothSocket* m_socket = nullptr;
    Events m_events;
    bool m_released = false;
    bool m_ended = false;
};

}  // namespace

// The returned object has no parent and deletes itself after release() or after the connection
// ends, so the caller must not delete it.
extern "C" Q_DECL_EXPORT RfcommSocket* navo_bluetooth_open(const QString& address, RfcommSocket::Events events) {
    return new QtRfcommSocket(address, std::move(events));
}

static_assert(std::is_same_v<decltype(&navo_bluetooth_open), BluetoothModuleOpen>, "the entry RfcommBluetoothTransport looks up");
