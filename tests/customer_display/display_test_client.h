/*
 * Gives the display tests a recording WebSocket client, a way to find a free port and a scanner
 * for the key order of a sent message. The client starts connecting in its constructor and
 * collects everything through socket signals, so its flags and texts change only while an event
 * loop runs. Tests therefore build it, wait on a condition, and then read the messages.
 */
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>

// A display page stand-in: connects to the service's WebSocket and keeps
// every text message it receives, as sent.
class DisplayTestClient : public QObject {
public:
    explicit DisplayTestClient(quint16 port) {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, this,
                         [this](const QString& text) { m_texts.append(text.toUtf8()); });
        QObject::connect(&m_socket, &QWebSocket::connected, this, [this] { m_connected = true; });
        QObject::connect(&m_socket, &QWebSocket::disconnected, this, [this] { m_closed = true; });
        QObject::connect(&m_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
            // The socket also passes through lookup and connecting states, which do not end the
            // attempt. The flag stays set once raised.
            if (s == QAbstractSocket::ConnectedState || s == QAbstractSocket::UnconnectedState) m_attemptEnded = true;
        });
        // Opened after the handlers are connected, so no state change or message is missed.
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    bool connected() const { return m_connected; }
    // The opening has ended: connected, or refused or failed.
    bool attemptEnded() const { return m_attemptEnded; }
    bool closed() const { return m_closed; }
    const QList<QByteArray>& texts() const { return m_texts; }
    int count() const { return int(m_texts.size()); }
    // Gives an empty object when nothing has arrived, so lastType() is then an empty string.
    QJsonObject last() const { return m_texts.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(m_texts.last()).object(); }
    QString lastType() const { return last().value(QStringLiteral("type")).toString(); }
    // The index must lie between 0 and count() - 1.
    QJsonObject at(int i) const { return QJsonDocument::fromJson(m_texts.at(i)).object(); }
    void close() { m_socket.close(); }

private:
    QWebSocket m_socket;
    QList<QByteArray> m_texts;
    bool m_connected = false;
    bool m_closed = false;
    bool m_attemptEnded = false;
};

// A port nobody listens on right now.
inline quint16 freeDisplayTestPort() {
    // Listening on port 0 makes the system choose a port. The probe closes again so that the
    // service can bind the number; a result of 0 means none was to be had.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::AnyIPv4, 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The JSON object keys of a message, in the order they were sent.
inline QStringList sentKeyOrder(const QByteArray& json) {
    // Scans the raw bytes because QJsonObject sorts its keys and would lose the sent order.
    // {"b":1,"a":{"c":2}} gives b, a: the c sits at depth 2. Keys are returned as written, with
    // escapes left in.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    int stringStart = -1;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') {
                inString = false;
                int j = i + 1;
                while (j < json.size() && json.at(j) == ' ') ++j;
                // A string is a key only when a colon follows it; at depth 1 this leaves out
                // string values and nested keys.
                if (depth == 1 && j < json.size() && json.at(j) == ':')
                    keys.append(QString::fromUtf8(json.mid(stringStart, i - stringStart)));
            }
            // Braces and brackets inside strings must not change the depth.
            continue;
        }
        if (c == '"') { inString = true; stringStart = i + 1; }
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
    }
    return keys;
}
