/*
 * Starts chromedriver as a child process and speaks the WebDriver protocol to it over local HTTP.
 * start() must succeed first: it sets the port, waits for the driver and stores the session id
 * that navigate() and execute() put into their paths. Both go through call(), which waits in a
 * nested event loop and unpacks the reply. The destructor ends the session and then the process.
 */
#include "customer_display/web_driver.h"

#include "customer_display/display_test_client.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QThread>

namespace {

// Tests the condition before waiting, so one that already holds returns at once. The timeout is
// checked only between rounds; a condition that itself waits, like the status call in start(), can
// run past it.
bool runUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

}  // namespace

WebDriver::~WebDriver() {
    // The session is closed while the driver is still alive to carry it out. Killing the driver
    // first would leave nobody to shut the browser down.
    if (!m_session.isEmpty()) call("DELETE", QStringLiteral("/session/") + m_session, {}, 15000, nullptr);
    if (m_driver) {
        m_driver->kill();
        m_driver->waitForFinished(5000);
    }
}

// Returns the whole answer object, from which callers take "value", or an empty object on a
// timeout or an error. A null error pointer is allowed.
QJsonObject WebDriver::call(const QByteArray& verb, const QString& path, const QJsonObject& body, int timeoutMs,
                            QString* error) {
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    // GET goes out without a body; other verbs send at least an empty JSON object.
    const QByteArray data = verb == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = m_nam.sendCustomRequest(req, verb, data);
    if (!runUntil([reply] { return reply->isFinished(); }, timeoutMs)) {
        // Aborts the request so it does not go on after the caller has given up, and leaves the
        // deletion to the event loop.
        reply->abort();
        reply->deleteLater();
        if (error) *error = QStringLiteral("WebDriver call timed out: ") + QString::fromLatin1(verb) + QLatin1Char(' ') + path;
        return {};
    }
    const QByteArray text = reply->readAll();
    // WebDriver reports its own errors with an HTTP error status and a JSON body. A network error
    // that comes with a body is therefore left to the check of the JSON below.
    const bool failed = reply->error() != QNetworkReply::NoError && text.isEmpty();
    reply->deleteLater();
    const QJsonObject answer = QJsonDocument::fromJson(text).object();
    const QJsonValue value = answer.value(QStringLiteral("value"));
    if (failed || (value.isObject() && value.toObject().contains(QStringLiteral("error")))) {
        if (error) *error = QString::fromUtf8(text.left(2000));
        return {};
    }
    // Clears text left by an earlier call, so one string can be passed to several calls.
    if (error) error->clear();
    return answer;
}

bool WebDriver::start(const QString& profileDir, QString* error) {
    const QString driver = QStandardPaths::findExecutable(QStringLiteral("chromedriver"));
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (driver.isEmpty() || browser.isEmpty()) {
        *error = QStringLiteral("chromium and chromedriver must be installed (scripts/install-deps.sh)");
        return false;
    }
    // The port is chosen here and given to the driver on its command line, so both sides know it
    // without reading the driver's output.
    m_port = freeDisplayTestPort();
    m_driver = std::make_unique<QProcess>();
    m_driver->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The driver's normal output is dropped, while its error output reaches the test's own.
    m_driver->setStandardOutputFile(QProcess::nullDevice());
    m_driver->start(driver, {QStringLiteral("--port=%1").arg(m_port)});
    if (!m_driver->waitForStarted(10000)) {
        *error = QStringLiteral("chromedriver did not start: ") + m_driver->errorString();
        return false;
    }
    // A started process may not be listening yet. Early calls get no usable answer, which reads as
    // not ready, and the loop tries again; their error texts are expected and thrown away.
    const bool ready = runUntil([this] {
        QString ignored;
        return call("GET", QStringLiteral("/status"), {}, 2000, &ignored)
            .value(QStringLiteral("value")).toObject().value(QStringLiteral("ready")).toBool();
    }, 30000);
    if (!ready) {
        *error = QStringLiteral("chromedriver never became ready");
        return false;
    }
    const QJsonObject options{
        {QStringLiteral("binary"), browser},
        {QStringLiteral("args"), QJsonArray{QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                                            QStringLiteral("--disable-gpu"), QStringLiteral("--disable-dev-shm-usage"),
                                            QStringLiteral("--user-data-dir=") + profileDir}}};
    // The WebDriver standard wants the options nested this way, with browser-specific ones under a
    // vendor prefix.
    const QJsonObject caps{{QStringLiteral("capabilities"),
                            QJsonObject{{QStringLiteral("alwaysMatch"),
                                         QJsonObject{{QStringLiteral("browserName"), QStringLiteral("chrome")},
                                                     {QStringLiteral("goog:chromeOptions"), options}}}}}};
    // Creating the session launches the browser, hence the longest time limit of the calls here.
    const QJsonObject session = call("POST", QStringLiteral("/session"), caps, 60000, error);
    m_session = session.value(QStringLiteral("value")).toObject().value(QStringLiteral("sessionId")).toString();
    // An empty id means no session came about. The destructor then skips its DELETE.
    return !m_session.isEmpty();
}

bool WebDriver::navigate(const QString& url, QString* error) {
    QString local;
    call("POST", QStringLiteral("/session/%1/url").arg(m_session), QJsonObject{{QStringLiteral("url"), url}}, 30000, &local);
    if (error) *error = local;
    return local.isEmpty();
}

// The driver runs the script as a function body, so without a return statement the value is null.
// After a failed call it is undefined.
QJsonValue WebDriver::execute(const QString& script, QString* error) {
    QString local;
    const QJsonObject answer = call("POST", QStringLiteral("/session/%1/execute/sync").arg(m_session),
                                    QJsonObject{{QStringLiteral("script"), script}, {QStringLiteral("args"), QJsonArray{}}},
                                    15000, &local);
    if (error) *error = local;
    return answer.value(QStringLiteral("value"));
}
