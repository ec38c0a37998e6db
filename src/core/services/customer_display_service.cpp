/*
 * Keeps the message the customer screen should show and sends each new one to the connected pages.
 * updateCart() and the show functions build a message and pass it to _broadcast(), which stores it
 * in m_currentState, the state the server's greeting hook reads. start() picks the address, reads
 * the page and listens through a server created on first use; stop() ends listening but keeps that
 * server and the state. showThankYou() starts m_idleTimer and the other updates stop it, so the
 * welcome screen returns only if nothing newer came.
 */
#include "core/services/customer_display_service.h"

#include "core/functions/console_print.h"
#include "core/services/customer_display_address.h"
#include "core/services/display_server.h"
#include "core/services/on_demand_module.h"

#include <QFile>
#include <QFileInfo>

#include <utility>


// The state begins as the idle message, so the greeting has something to send before the first
// cart arrives.
CustomerDisplayService::CustomerDisplayService(quint16 port, QObject* parent)
    : QObject(parent), m_port(port), m_currentState(_idleState()), m_interfaces(&CustomerDisplayAddress::systemInterfaces) {
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kThankYouToIdleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CustomerDisplayService::returnToIdle);
}

CustomerDisplayService::~CustomerDisplayService() {
    // The server closes its pages' sockets before its listeners.
    m_server.reset();
}

int CustomerDisplayService::clientCount() const { return m_server ? m_server->clientCount() : 0; }

void CustomerDisplayService::setInterfaceSource(std::function<QList<QList<QHostAddress>>()> source) {
    m_interfaces = std::move(source);
}

QString CustomerDisplayService::displayUrl() const {
    return QStringLiteral("http://") + m_localIp + QLatin1Char(':') + QString::number(m_port);
}

// Does nothing while running. Otherwise the address and the page are read afresh on each start, so
// a display switched off and on picks up a changed network. An error text left by either step
// means failure.
void CustomerDisplayService::start() {
    if (m_running) return;
    // Calling an empty std::function would throw, so a missing source counts as having no
    // interfaces.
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
        // Dropping the server makes the next start() create a new one instead of reusing one that
        // failed to listen.
        m_server.reset();
        Console::print(QStringLiteral("❌ CustomerDisplay error: ") + error);
        // Emitted on failure too: localIp shares this signal and may have changed above although
        // isRunning stayed false.
        Q_EMIT runningChanged();
        return;
    }
    m_running = true;
    Console::print(QStringLiteral("✅ CustomerDisplay: http://") + m_localIp + QLatin1Char(':') + QString::number(m_port));
    Q_EMIT runningChanged();
}

// The server is created once and reused by later starts, since stop() leaves it in place. Its
// hooks capture this, which holds because the service owns the server and destroys it first in its
// own destructor.
bool CustomerDisplayService::listenOnPort(QString* error) {
    if (!m_server) {
        const auto create =
            OnDemandModule::resolve<DisplayServerModuleCreate>("display_server", kDisplayServerModuleCreate, error);
        if (!create) return false;
        DisplayServer::Hooks hooks;
        // Reads m_currentState when called, not when the hook is made, so the greeting is the
        // latest message.
        hooks.greeting = [this] { return QString::fromUtf8(m_currentState.toJson()); };
        hooks.clientsChanged = [this] { Q_EMIT clientsChanged(); };
        m_server.reset(create(std::move(hooks)));
    }
    return m_server->listen(m_port, m_page, error);
}

void CustomerDisplayService::stop() {
    if (m_server && m_server->stop()) Q_EMIT clientsChanged();
    // Remembered before the flag is cleared, so stopping a display that is not running emits no
    // runningChanged.
    const bool wasRunning = m_running;
    m_running = false;
    if (wasRunning) Q_EMIT runningChanged();
}

// The state is stored even without a server, so changes made while the display is off are what the
// greeting gives after the next start().
void CustomerDisplayService::_broadcast(const CustomerDisplayMessage& message) {
    m_currentState = message;
    if (m_server) m_server->broadcast(QString::fromUtf8(message.toJson()));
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

// Data URLs and paths beginning with "http" (which covers https) are returned before the disk is
// touched. A folder, a missing file or a failed read gives empty text, so a bad logo never holds
// back the message. The type follows the suffix in any letter case: shop.PNG gives
// data:image/png;base64, followed by the encoded bytes.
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
    // A return to idle may still be pending from the last thank-you; left running, it would
    // replace this new cart with the welcome screen up to 3 seconds later.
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

// Unlike the other updates this one need not stop the timer, as QTimer::start() restarts a running
// one: thank-yous at 0 s and 2 s lead to idle at 5 s, not 3 s.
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

// Goes through _broadcast() so that the idle message also becomes the stored state, and a later
// greeting does not show the old thank-you.
void CustomerDisplayService::returnToIdle() {
    CustomerDisplayMessage idle = _idleState();
    const QJsonValue company = m_currentState.value(QStringLiteral("company"));
    if (company.isString()) idle.set(QStringLiteral("company"), company.toString());
    _broadcast(idle);
}
