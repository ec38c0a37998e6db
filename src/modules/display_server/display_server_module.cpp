// The display server module (navo_display_server): the customer display's
// page and WebSockets through QtHttpServer, loaded when the display starts.

#include "core/services/display_server.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QWebSocket>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const QByteArray kDisplayPageType = "text/html; charset=utf-8";

bool isWebSocketUpgrade(const QHttpServerRequest& request) {
    for (const auto& [name, value] : request.headers()) {
        if (name.compare("upgrade", Qt::CaseInsensitive) == 0 && value.trimmed().compare("websocket", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void answerDisplayNotFound(QHttpServerResponder& responder) {
    responder.write(QByteArray("Not found"), QByteArray("text/plain"), QHttpServerResponder::StatusCode::NotFound);
}

class QtDisplayServer final : public QObject, public DisplayServer {
public:
    explicit QtDisplayServer(Hooks hooks) : m_hooks(std::move(hooks)) {}

    ~QtDisplayServer() override {
        // The pages' sockets first: the servers own the connections beneath them.
        const QList<QWebSocket*> clients = std::exchange(m_clients, {});
        for (QWebSocket* socket : clients) {
            socket->disconnect(this);
            socket->abort();
            delete socket;
        }
        stop();
        m_retired.clear();
    }

    bool listen(quint16 port, const QByteArray& page, QString* error) override {
        auto tcp = std::make_unique<QTcpServer>();
        if (!tcp->listen(QHostAddress::AnyIPv4, port)) {
            *error = QStringLiteral("port ") + QString::number(port) + QStringLiteral(": ") + tcp->errorString();
            return false;
        }
        m_server = std::make_unique<QHttpServer>();
        const auto servePage = [page] { return QHttpServerResponse(kDisplayPageType, page); };
        m_server->route(QStringLiteral("/"), QHttpServerRequest::Method::Get, servePage);
        m_server->route(QStringLiteral("/display"), QHttpServerRequest::Method::Get, servePage);
        // Qt hands a connection to the WebSocket side only when a route took
        // the request and wrote nothing; a plain request here is just a page
        // that does not exist.
        m_server->route(QStringLiteral("/ws"), [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            if (isWebSocketUpgrade(request)) return;
            answerDisplayNotFound(responder);
        });
        m_server->setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            answerDisplayNotFound(responder);
        });
        connect(m_server.get(), &QHttpServer::newWebSocketConnection, this, [this] { onNewWebSocket(); });
        QTcpServer* bound = tcp.release();
        bound->setParent(m_server.get());
        m_server->bind(bound);
        return true;
    }

    bool stop() override {
        // Every connected page is closed now. Their sockets sit on
        // connections that Qt parents to the listening server, so the
        // servers go only after the sockets (both when the event loop next
        // runs, in that order).
        const QList<QWebSocket*> clients = std::exchange(m_clients, {});
        for (QWebSocket* socket : clients) {
            socket->disconnect(this);
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
            socket->deleteLater();
        }
        if (m_server) {
            for (QTcpServer* tcp : m_server->servers()) tcp->close();
            m_retired.push_back(std::move(m_server));
        }
        if (!clients.isEmpty()) releaseRetiredServers();
        return !clients.isEmpty();
    }

    void broadcast(const QString& text) override {
        const QList<QWebSocket*> targets = m_clients;
        for (QWebSocket* socket : targets) socket->sendTextMessage(text);
    }

    int clientCount() const override { return int(m_clients.size()); }

private:
    void releaseRetiredServers() {
        // Called from a socket's signal: the servers go when that call is over.
        for (std::unique_ptr<QHttpServer>& server : m_retired) server.release()->deleteLater();
        m_retired.clear();
    }

    void onNewWebSocket() {
        while (m_server && m_server->hasPendingWebSocketConnections()) {
            std::unique_ptr<QWebSocket> owned = m_server->nextPendingWebSocketConnection();
            if (!owned) continue;
            QWebSocket* socket = owned.release();
            socket->setParent(this);
            m_clients.append(socket);
            if (m_hooks.greeting) socket->sendTextMessage(m_hooks.greeting());
            const auto forget = [this, socket] {
                if (!m_clients.removeOne(socket)) return;
                socket->deleteLater();
                if (m_clients.isEmpty()) releaseRetiredServers();
                if (m_hooks.clientsChanged) m_hooks.clientsChanged();
            };
            connect(socket, &QWebSocket::disconnected, this, forget);
            connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, forget);
            if (m_hooks.clientsChanged) m_hooks.clientsChanged();
        }
    }

    Hooks m_hooks;
    std::unique_ptr<QHttpServer> m_server;
    std::vector<std::unique_ptr<QHttpServer>> m_retired;  // stopped, still carrying connected pages
    QList<QWebSocket*> m_clients;
};

}  // namespace

extern "C" Q_DECL_EXPORT DisplayServer* navo_display_server_create(DisplayServer::Hooks hooks) {
    return new QtDisplayServer(std::move(hooks));
}

static_assert(std::is_same_v<decltype(&navo_display_server_create), DisplayServerModuleCreate>,
              "the entry CustomerDisplayService looks up");
