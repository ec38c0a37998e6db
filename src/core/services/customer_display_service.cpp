#include "core/services/customer_display_service.h"

#include "core/functions/console_print.h"
#include "core/services/customer_display_address.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QWebSocket>

#include <utility>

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

}  // namespace

CustomerDisplayService::CustomerDisplayService(quint16 port, QObject* parent)
    : QObject(parent), m_port(port), m_currentState(_idleState()), m_interfaces(&CustomerDisplayAddress::systemInterfaces) {
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kThankYouToIdleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CustomerDisplayService::returnToIdle);
}

CustomerDisplayService::~CustomerDisplayService() {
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

void CustomerDisplayService::setInterfaceSource(std::function<QList<QList<QHostAddress>>()> source) {
    m_interfaces = std::move(source);
}

QString CustomerDisplayService::displayUrl() const {
    return QStringLiteral("http://") + m_localIp + QLatin1Char(':') + QString::number(m_port);
}

void CustomerDisplayService::start() {
    if (m_running) return;
    m_localIp = CustomerDisplayAddress::choose(m_interfaces ? m_interfaces() : QList<QList<QHostAddress>>{});
    QString error;
    QFile page(QString::fromLatin1(kPageAsset));
    if (!page.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + page.fileName() + QStringLiteral(": ") + page.errorString();
    } else {
        m_page = page.readAll();
        listenOnPort(&error);
    }
    if (!error.isEmpty()) {
        m_server.reset();
        Console::print(QStringLiteral("❌ CustomerDisplay error: ") + error);
        Q_EMIT runningChanged();
        return;
    }
    m_running = true;
    Console::print(QStringLiteral("✅ CustomerDisplay: http://") + m_localIp + QLatin1Char(':') + QString::number(m_port));
    Q_EMIT runningChanged();
}

bool CustomerDisplayService::listenOnPort(QString* error) {
    auto tcp = std::make_unique<QTcpServer>();
    if (!tcp->listen(QHostAddress::AnyIPv4, m_port)) {
        *error = QStringLiteral("port ") + QString::number(m_port) + QStringLiteral(": ") + tcp->errorString();
        return false;
    }
    m_server = std::make_unique<QHttpServer>();
    const QByteArray page = m_page;
    const auto servePage = [page] { return QHttpServerResponse(kDisplayPageType, page); };
    m_server->route(QStringLiteral("/"), QHttpServerRequest::Method::Get, servePage);
    m_server->route(QStringLiteral("/display"), QHttpServerRequest::Method::Get, servePage);
    // Qt hands a connection to the WebSocket side only when a route took the
    // request and wrote nothing; a plain request here is just a page that
    // does not exist.
    m_server->route(QStringLiteral("/ws"), [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        if (isWebSocketUpgrade(request)) return;
        answerDisplayNotFound(responder);
    });
    m_server->setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        answerDisplayNotFound(responder);
    });
    connect(m_server.get(), &QHttpServer::newWebSocketConnection, this, &CustomerDisplayService::onNewWebSocket);
    QTcpServer* bound = tcp.release();
    bound->setParent(m_server.get());
    m_server->bind(bound);
    return true;
}

void CustomerDisplayService::stop() {
    // Every connected page is closed now. Their sockets sit on connections
    // that Qt parents to the listening server, so the servers go only after
    // the sockets (both when the event loop next runs, in that order).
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
    if (!clients.isEmpty()) {
        releaseRetiredServers();
        Q_EMIT clientsChanged();
    }
    const bool wasRunning = m_running;
    m_running = false;
    if (wasRunning) Q_EMIT runningChanged();
}

void CustomerDisplayService::releaseRetiredServers() {
    // Called from a socket's signal: the servers go when that call is over.
    for (std::unique_ptr<QHttpServer>& server : m_retired) server.release()->deleteLater();
    m_retired.clear();
}

void CustomerDisplayService::onNewWebSocket() {
    while (m_server && m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> owned = m_server->nextPendingWebSocketConnection();
        if (!owned) continue;
        QWebSocket* socket = owned.release();
        socket->setParent(this);
        m_clients.append(socket);
        socket->sendTextMessage(QString::fromUtf8(m_currentState.toJson()));
        const auto forget = [this, socket] {
            if (!m_clients.removeOne(socket)) return;
            socket->deleteLater();
            if (m_clients.isEmpty()) releaseRetiredServers();
            Q_EMIT clientsChanged();
        };
        connect(socket, &QWebSocket::disconnected, this, forget);
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, forget);
        Q_EMIT clientsChanged();
    }
}

void CustomerDisplayService::_broadcast(const CustomerDisplayMessage& message) {
    m_currentState = message;
    const QString text = QString::fromUtf8(message.toJson());
    const QList<QWebSocket*> targets = m_clients;
    for (QWebSocket* socket : targets) socket->sendTextMessage(text);
}

CustomerDisplayMessage CustomerDisplayService::_idleState() {
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("idle"))
        .add(QStringLiteral("company"), QString())
        .add(QStringLiteral("logo"), QString())
        .add(QStringLiteral("message_ar"), QStringLiteral("أهلاً وسهلاً"))
        .add(QStringLiteral("message_en"), QStringLiteral("Welcome"));
    return m;
}

QString CustomerDisplayService::_logoToBase64(const QString& path) {
    if (path.isEmpty()) return QString();
    if (path.startsWith(QLatin1String("data:")) || path.startsWith(QLatin1String("http"))) return path;
    const QFileInfo info(path);
    if (!info.isFile()) return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return QString();
    const bool png = info.fileName().contains(QLatin1Char('.'))
        && info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    return QStringLiteral("data:") + (png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"))
        + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

void CustomerDisplayService::updateCart(const QString& companyName, const QList<CustomerDisplayLine>& lines,
                                        const QString& logoPath, double total, double tax, double discount,
                                        double finalAmount) {
    m_idleTimer.stop();
    QList<CustomerDisplayMessage> items;
    items.reserve(lines.size());
    for (const CustomerDisplayLine& line : lines) items.append(line.toMessage());
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("cart"))
        .add(QStringLiteral("company"), companyName)
        .add(QStringLiteral("logo"), _logoToBase64(logoPath))
        .add(QStringLiteral("items"), items)
        .add(QStringLiteral("total"), total)
        .add(QStringLiteral("tax"), tax)
        .add(QStringLiteral("discount"), discount)
        .add(QStringLiteral("final_amount"), finalAmount);
    _broadcast(m);
}

void CustomerDisplayService::showIdle(const QString& companyName, const QString& companyNameEn, const QString& logoPath) {
    m_idleTimer.stop();
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("idle"))
        .add(QStringLiteral("company"), companyName)
        .add(QStringLiteral("company_en"), companyNameEn)
        .add(QStringLiteral("logo"), _logoToBase64(logoPath))
        .add(QStringLiteral("message_ar"), QStringLiteral("أهلاً وسهلاً"))
        .add(QStringLiteral("message_en"), QStringLiteral("Welcome"));
    _broadcast(m);
}

void CustomerDisplayService::showPayment(double finalAmount, double received, double change) {
    m_idleTimer.stop();
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("payment"))
        .add(QStringLiteral("logo"), _logoToBase64(QString()))
        .add(QStringLiteral("final_amount"), finalAmount)
        .add(QStringLiteral("received"), received)
        .add(QStringLiteral("change"), change);
    _broadcast(m);
}

void CustomerDisplayService::showPaymentQr(const QString& link, double finalAmount) {
    m_idleTimer.stop();
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("payment_qr"))
        .add(QStringLiteral("logo"), QString())
        .add(QStringLiteral("final_amount"), finalAmount)
        .add(QStringLiteral("qr_url"), link);
    _broadcast(m);
}

void CustomerDisplayService::showThankYou() {
    CustomerDisplayMessage m;
    m.add(QStringLiteral("type"), QStringLiteral("thankyou"))
        .add(QStringLiteral("logo"), _logoToBase64(QString()))
        .add(QStringLiteral("message_ar"), QStringLiteral("شكراً لزيارتكم"))
        .add(QStringLiteral("message_en"), QStringLiteral("Thank you!"));
    _broadcast(m);
    // One pending return only: a second thank-you starts the wait again.
    m_idleTimer.start();
}

void CustomerDisplayService::returnToIdle() {
    CustomerDisplayMessage idle = _idleState();
    const QJsonValue company = m_currentState.value(QStringLiteral("company"));
    if (company.isString()) idle.set(QStringLiteral("company"), company.toString());
    _broadcast(idle);
}
