/*
 * Runs an HTTP server whose single handler turns each request into a Request record, stores it,
 * announces it and then picks its answer. A request on a held path is parked with its responder
 * until release; the others go through replyFor, which tries the scripted replies from the most
 * specific to the default. The scripting methods only fill the tables that replyFor reads, so a
 * script counts from the next answer chosen, including those for parked requests.
 */
#include "support/fake_company_server.h"

#include "core/functions/app_clock.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QLocale>
#include <QSslConfiguration>
#include <QTcpSocket>

namespace {

// The answer with its type and the server's clock, as any HTTP server sends it.
void writeReply(QHttpServerResponder& responder, const FakeCompanyServer::Reply& reply) {
    // Converted to UTC because the format prints a literal GMT: 15:00 at UTC+3 goes out as
    // 12:00:00 GMT. The C locale keeps day and month names English whatever language the program
    // runs in.
    const QDateTime at = (reply.date.isValid() ? reply.date : AppClock::now()).toUTC();
    const QByteArray date = QLocale::c().toString(at, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
    responder.write(reply.body, {{"Content-Type", reply.contentType}, {"Date", date}},
                    QHttpServerResponder::StatusCode(reply.status));
}

}  // namespace

FakeCompanyServer::FakeCompanyServer(QObject* parent) : QObject(parent), m_server(std::make_unique<QHttpServer>()) {
    m_default.body = R"({"status":"success","data":[]})";
    // No routes are registered, so the missing handler receives every path.
    m_server->setMissingHandler([this](const QHttpServerRequest& req, QHttpServerResponder&& responder) {
        Request r;
        r.path = req.url().path();
        r.query = req.query();
        switch (req.method()) {
        case QHttpServerRequest::Method::Get: r.method = QStringLiteral("GET"); break;
        case QHttpServerRequest::Method::Post: r.method = QStringLiteral("POST"); break;
        case QHttpServerRequest::Method::Put: r.method = QStringLiteral("PUT"); break;
        case QHttpServerRequest::Method::Delete: r.method = QStringLiteral("DELETE"); break;
        default: r.method = QStringLiteral("OTHER"); break;
        }
        for (const auto& h : req.headers())
            r.headers.insert(QString::fromLatin1(h.first).toLower(), QString::fromUtf8(h.second));
        r.body = req.body();
        const QString ct = r.header(QStringLiteral("content-type"));
        if (ct.startsWith(QLatin1String("application/x-www-form-urlencoded"))) {
            QByteArray b = r.body;
            // QUrlQuery leaves a plus as it is, so form-encoded spaces are restored before
            // decoding. A real plus arrives as %2B and survives: "a+b%2Bc" becomes "a b+c". A
            // field sent twice keeps its last value.
            b.replace('+', ' ');
            const QUrlQuery q(QString::fromUtf8(b));
            for (const auto& item : q.queryItems(QUrl::FullyDecoded)) r.form.insert(item.first, item.second);
        } else if (ct.startsWith(QLatin1String("multipart/"))) {
            r.parts = parseMultipart(r.body, ct.toUtf8());
            // Parts with a file name stay out of form and are found in parts alone.
            for (const Part& p : r.parts)
                if (p.fileName.isEmpty()) r.form.insert(p.name, QString::fromUtf8(p.data));
        }
        // Recorded before any answer is chosen, so held, dropped and never-answered requests are
        // counted too.
        m_requests.append(r);
        // A directly connected slot runs here, before the hold check and replyFor, and can still
        // script the answer to this very request.
        Q_EMIT requestReceived(r.path);

        if (m_holding.contains(r.path)) {
            m_waiting.push_back({r, std::make_unique<QHttpServerResponder>(std::move(responder))});
            return;
        }
        const Reply reply = replyFor(r);
        if (reply.never) {
            // The responder is kept for the life of this object, so the request stays open with no
            // answer.
            m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
            return;
        }
        if (reply.drop) {
            if (QTcpSocket* socket = responder.socket()) socket->disconnectFromHost();
            return;
        }
        writeReply(responder, reply);
    });
}

// Defined here because QHttpServer and its responder are only forward-declared in the header, and
// unique_ptr needs the full types to delete them.
FakeCompanyServer::~FakeCompanyServer() = default;

void FakeCompanyServer::useTls(const QSslCertificate& cert, const QSslKey& key, const QList<QSslCertificate>& chain) {
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(cert);
    // The chain has to begin with the server's own certificate, so it is put in front of the
    // intermediates.
    if (!chain.isEmpty()) conf.setLocalCertificateChain(QList<QSslCertificate>{cert} + chain);
    conf.setPrivateKey(key);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->sslSetup(conf);
    m_tls = true;
}

bool FakeCompanyServer::listen() {
    // Port 0 lets the system pick a free port; a result of 0 means listening failed. baseUrl is
    // meaningful only after this call.
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString FakeCompanyServer::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

void FakeCompanyServer::setReply(const QString& path, const Reply& reply) { m_replies.insert(path, reply); }

void FakeCompanyServer::replyJson(const QString& path, const QJsonObject& obj, const QByteArray& textBefore) {
    Reply r;
    r.body = textBefore + QJsonDocument(obj).toJson(QJsonDocument::Compact);
    // Text ahead of the JSON makes the whole body HTML by type, as when a script prints a message
    // before its data.
    r.contentType = textBefore.isEmpty() ? "application/json" : "text/html; charset=UTF-8";
    setReply(path, r);
}

void FakeCompanyServer::replyRaw(const QString& path, const QByteArray& body, int status, const QByteArray& contentType) {
    Reply r;
    r.body = body;
    r.status = status;
    r.contentType = contentType;
    setReply(path, r);
}

void FakeCompanyServer::replyHtmlError(const QString& path) {
    // The status stays at the default 200, so a client can tell this failure only from the body.
    replyRaw(path, "<html><body><h1>Fatal error</h1><p>Uncaught exception in <b>/var/www/api.php</b></p></body></html>");
}

void FakeCompanyServer::replyStatus(const QString& path, int status) {
    replyRaw(path, "<html><body>Internal Server Error</body></html>", status);
}

void FakeCompanyServer::dropAfterReading(const QString& path) {
    Reply r;
    r.drop = true;
    setReply(path, r);
}

void FakeCompanyServer::replyNever(const QString& path) {
    Reply r;
    r.never = true;
    setReply(path, r);
}

// The order is resolver, form field, table, path, default; the first match wins. An empty optional
// from the resolver passes the request on to the scripts.
FakeCompanyServer::Reply FakeCompanyServer::replyFor(const Request& r) const {
    if (m_resolver)
        if (std::optional<Reply> resolved = m_resolver(r)) return *resolved;
    const auto byField = m_fieldReplies.constFind(r.path);
    // Walked from the newest entry back. With action "add" scripted first and any "id" second, a
    // request carrying both gets the "id" reply.
    if (byField != m_fieldReplies.constEnd())
        for (auto it = byField->crbegin(); it != byField->crend(); ++it) {
            if (!r.form.contains(it->field)) continue;
            if (it->value && r.form.value(it->field) != *it->value) continue;
            return it->reply;
        }
    const auto byTable = m_tableReplies.constFind(r.path);
    if (byTable != m_tableReplies.constEnd()) {
        const auto it = byTable->constFind(r.query.queryItemValue(QStringLiteral("table")));
        if (it != byTable->constEnd()) return *it;
    }
    return m_replies.value(r.path, m_default);
}

void FakeCompanyServer::setTableReply(const QString& path, const QString& table, const Reply& reply) {
    m_tableReplies[path].insert(table, reply);
}

void FakeCompanyServer::replyJsonForTable(const QString& path, const QString& table, const QJsonObject& obj) {
    Reply r;
    r.body = QJsonDocument(obj).toJson(QJsonDocument::Compact);
    setTableReply(path, table, r);
}

void FakeCompanyServer::setActionReply(const QString& path, const QString& action, const Reply& reply) {
    setFieldReply(path, QStringLiteral("action"), reply, action);
}

void FakeCompanyServer::setFieldReply(const QString& path, const QString& field, const Reply& reply,
                                      const std::optional<QString>& value) {
    QList<FieldReply>& list = m_fieldReplies[path];
    // Scripting the same field and value again replaces the old entry and moves it to the end,
    // where it takes precedence. An unset value equals only another unset one, so "any value" and
    // "add" stand side by side.
    list.removeIf([&](const FieldReply& f) { return f.field == field && f.value == value; });
    list.append({field, value, reply});
}

void FakeCompanyServer::replyJsonWhen(const QString& path, const QString& field, const QJsonObject& obj,
                                      const QByteArray& textBefore) {
    Reply r;
    r.body = textBefore + QJsonDocument(obj).toJson(QJsonDocument::Compact);
    setFieldReply(path, field, r);
}

void FakeCompanyServer::replyJsonFor(const QString& path, const QString& action, const QJsonObject& obj) {
    Reply r;
    r.body = QJsonDocument(obj).toJson(QJsonDocument::Compact);
    setActionReply(path, action, r);
}

void FakeCompanyServer::hold(const QString& path) { m_holding.insert(path); }

void FakeCompanyServer::release(const QString& path) {
    // Lifted first, so requests arriving from now on are answered at once.
    m_holding.remove(path);
    std::vector<Waiting> stay;
    for (Waiting& w : m_waiting) {
        if (w.request.path != path) {
            stay.push_back(std::move(w));
            continue;
        }
        const Reply reply = replyFor(w.request);
        if (reply.never) {
            // A reply of never moves the responder to m_held, out of reach of later releases and
            // of heldCount.
            m_held.push_back(std::move(w.responder));
            continue;
        }
        if (reply.drop) {
            if (QTcpSocket* socket = w.responder->socket()) socket->disconnectFromHost();
            continue;
        }
        writeReply(*w.responder, reply);
    }
    // Requests on other paths keep their arrival order; the responders already answered go with
    // the old vector.
    m_waiting = std::move(stay);
}

int FakeCompanyServer::heldCount(const QString& path) const {
    int n = 0;
    for (const Waiting& w : m_waiting)
        if (w.request.path == path) ++n;
    return n;
}

int FakeCompanyServer::count(const QString& path) const {
    int n = 0;
    for (const Request& r : m_requests)
        if (r.path == path) ++n;
    return n;
}

QList<FakeCompanyServer::Part> FakeCompanyServer::parseMultipart(const QByteArray& body, const QByteArray& contentType) {
    QList<Part> parts;
    const int bi = contentType.indexOf("boundary=");
    if (bi < 0) return parts;
    QByteArray boundary = contentType.mid(bi + 9);
    // For "abc" in quotes the closing quote is at index 4, so mid(1, 3) gives abc.
    if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delim = "--" + boundary;
    int pos = body.indexOf(delim);
    while (pos >= 0) {
        pos += delim.size();
        // Two dashes right after the delimiter mark the end of the body.
        if (body.mid(pos, 2) == "--") break;
        pos += 2;  // CRLF
        const int headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0) break;
        const QByteArray headers = body.mid(pos, headerEnd - pos);
        const int next = body.indexOf(delim, headerEnd);
        // A part with no delimiter after it is incomplete and left out; the parts before it are
        // still returned.
        if (next < 0) break;
        Part p;
        // Skips the 4 bytes of the blank line and leaves off the CRLF that belongs to the next
        // delimiter. With headerEnd 50 and next 61, the data is 61 - 50 - 4 - 2 = 5 bytes from
        // offset 54.
        p.data = body.mid(headerEnd + 4, next - headerEnd - 4 - 2);
        for (const QByteArray& line : headers.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                const int n = l.indexOf("name=\"");
                if (n >= 0) p.name = QString::fromUtf8(l.mid(n + 6, l.indexOf('"', n + 6) - n - 6));
                const int f = l.indexOf("filename=\"");
                if (f >= 0) p.fileName = QString::fromUtf8(l.mid(f + 10, l.indexOf('"', f + 10) - f - 10));
            } else if (l.toLower().startsWith("content-type:")) {
                p.contentType = QString::fromUtf8(l.mid(13).trimmed());
            }
        }
        parts.append(p);
        // Left on the delimiter itself, which the top of the loop steps over.
        pos = next;
    }
    return parts;
}
