/*
 * Sends form posts, raw requests and file uploads, and turns the replies to posts and uploads into
 * a CrudResult. Every path ends in send(), which sets the time limits, ties the request to its
 * receiver and cleans up afterwards. The Sending value runs through all layers: Once selects a
 * fresh client, HTTP/1.1 and a body that cannot be rewound, while MayRepeat uses the kept
 * connections. On the interface thread the repeatable requests share one client, and an answer is
 * dropped once its receiver is gone.
 */
#include "core/class/crud.h"

#include "core/class/secure_http_client.h"
#include "core/class/server_credential.h"
#include "core/functions/console_print.h"
#include "core/services/app_end.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <utility>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using Deliver = std::function<void(const CrudResult&)>;

// Gives the text a form field carries. Null and invalid values become empty text, so their key is
// still sent; lists and maps become compact JSON, for example a list of 1 and 2 becomes [1,2].
QString formText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 gives "0.1" and 2.0 gives
        // "2", with no trailing zeros.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(v.toList())).toJson(QJsonDocument::Compact));
    case QMetaType::QVariantMap:
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(v.toMap())).toJson(QJsonDocument::Compact));
    case QMetaType::QJsonObject:
        return QString::fromUtf8(QJsonDocument(v.toJsonObject()).toJson(QJsonDocument::Compact));
    case QMetaType::QJsonArray:
        return QString::fromUtf8(QJsonDocument(v.toJsonArray()).toJson(QJsonDocument::Compact));
    default:
        return v.toString();
    }
}

void printException(const QString& where, const QString& error) {
    Console::print(QStringLiteral("❌ Exception في ") + where + QLatin1Char(':'));
    Console::print(QStringLiteral("Error: ") + error);
    Console::print(QStringLiteral("StackTrace: (none)"));
}

// Set on a reply that a time limit aborted: why, for the console and tests.
constexpr char kTimeLimitProperty[] = "navoTimeLimit";

// QTimer takes an int, so a longer limit is cut to the largest one: 3000000000 becomes 2147483647.
// Zero and negative values become 1.
int clampMs(qint64 ms) { return int(std::clamp<qint64>(ms, 1, std::numeric_limits<int>::max())); }

// A jar that keeps nothing: the shared client sends no cookie a former
// answer set, as a client of its own per request never did.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// One client for the requests of the interface thread, made at the first
// request and gone at the start of the application's end (AppEnd, as the
// e-invoicing requests' client): its connections to the company server stay
// open between requests. A request made on any other thread gets a client of its own.
// Its open connections were accepted under the trust of their day: a new
// set of trusted authorities closes them.
QNetworkAccessManager* sharedNetwork() {
    // A QPointer, so that the variable reads as null once the owner has deleted the client instead
    // of pointing at freed memory.
    static QPointer<QNetworkAccessManager> network;
    static quint64 trustSeen = 0;
    QCoreApplication* app = QCoreApplication::instance();
    // A QNetworkAccessManager may be used only on the thread it lives in. The null result tells
    // send() to make a client of its own.
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    if (!network) {
        network = new QNetworkAccessManager(AppEnd::owner());
        network->setCookieJar(new NoCookies(network));
    }
    SecureHttpClient::configuration();  // loads the bundle on first use
    // The first call stores the current generation; later calls clear nothing while the number
    // stays the same. When it moves, for example from 3 to 4, the kept connections are closed once
    // and 4 is remembered.
    if (const quint64 trust = SecureHttpClient::trustGeneration(); trust != trustSeen) {
        network->clearConnectionCache();
        trustSeen = trust;
    }
    return network;
}

// The body of a request that must reach the server at most once. Qt's HTTP
// layer sends a request again on its own when the connection closes before
// any answer came (a kept connection the server dropped, or a server that
// read the request and closed): it rewinds the body first. This body cannot
// be rewound, so that second send fails (ContentReSendError) and the caller
// learns that no answer came.
class OneReadBody : public QIODevice {
public:
    OneReadBody(QByteArray data, QObject* parent) : OneReadBody(std::move(data), nullptr, {}, parent) {}
    // head, then what file holds from its position on, then tail: an
    // upload streamed from disk, its file owned by this body.
    OneReadBody(QByteArray head, QIODevice* file, QByteArray tail, QObject* parent)
        : QIODevice(parent), m_head(std::move(head)), m_file(file), m_tail(std::move(tail)) {
        if (m_file) m_file->setParent(this);
        // Unbuffered, so that QIODevice does not read ahead: the positions then count the bytes
        // really handed out and left() stays exact.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential tells Qt that it cannot seek in this device; together with the refusing reset()
    // below it makes a rewind fail.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return left() + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }
    // All the bytes it sends, for the request's Content-Length.
    qint64 total() const { return left(); }

protected:
    // Fills the buffer across the borders of head, file and tail. With a head of 10 bytes, a file
    // of 100, a tail of 5 and room for 64, the first call gives 10 + 54, the second 46 + 5, and
    // the third -1, provided the file's reads come back full.
    qint64 readData(char* out, qint64 max) override {
        qint64 n = 0;
        while (n < max) {
            qint64 got = 0;
            if (m_pos < m_head.size()) {
                got = takeFrom(m_head, m_pos, out + n, max - n);
            } else if (m_file && !m_file->atEnd()) {
                got = m_file->read(out + n, max - n);
                // Bytes already gathered are delivered first; a lasting read error then shows as
                // -1 on the next call.
                if (got < 0) return n > 0 ? n : -1;
                // A file that gives nothing though it is not at its end would otherwise keep this
                // loop spinning.
                if (got == 0) break;
            } else {
                got = takeFrom(m_tail, m_tailPos, out + n, max - n);
                if (got == 0) break;
            }
            n += got;
        }
        // -1 and not 0 at the end: it tells QIODevice that no more bytes will ever come.
        return n > 0 ? n : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static qint64 takeFrom(const QByteArray& from, qint64& pos, char* out, qint64 max) {
        // The position is shared with the caller by reference and moves with each copy; at the end
        // of the array the result is 0 and nothing is written.
        const qint64 n = qMin<qint64>(max, from.size() - pos);
        if (n <= 0) return 0;
        std::memcpy(out, from.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
    qint64 left() const {
        // Counted from the file's current position, as the reading is. The lower bound keeps a
        // file that became shorter from making the sum negative.
        const qint64 file = m_file ? qMax<qint64>(0, m_file->size() - m_file->pos()) : 0;
        return qMax<qint64>(0, m_head.size() - m_pos) + file + (m_tail.size() - m_tailPos);
    }

    QByteArray m_head;
    QIODevice* m_file = nullptr;
    QByteArray m_tail;
    qint64 m_pos = 0;
    qint64 m_tailPos = 0;
};

// The settings of a request sent once: its length known, streamed from a
// body read once (not copied into a buffer Qt could rewind), over HTTP/1.1,
// whose resend rules are the ones above.
QNetworkReply* postOnce(QNetworkAccessManager* nam, QNetworkRequest req, OneReadBody* body) {
    // Qt requires a known length when a sequential body is sent without buffering. It is taken
    // here, before post() can read any byte.
    req.setHeader(QNetworkRequest::ContentLengthHeader, body->total());
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = nam->post(req, body);
    // The reply reads from the body during the transfer, so the body must live as long as the
    // reply, and it is freed with it.
    body->setParent(reply);
    return reply;
}

// Each request belongs to its receiver: a closed screen takes its requests
// with it (aborted, no answer delivered). Two limits end it: idleMs without
// any progress, and overallMs in all, which progress never extends. A
// request sent once goes on a client of its own (a fresh connection: no kept
// connection that the server may have closed meanwhile).
void send(QObject* ctx, int idleMs, int overallMs, const std::function<QNetworkReply*(QNetworkAccessManager*)>& start,
          std::function<void(QNetworkReply*, bool timedOut)> onDone, bool freshConnection = false) {
    // Both cases, a request sent once and a call from another thread, end with no shared client
    // and so with one made for this request.
    QNetworkAccessManager* nam = freshConnection ? nullptr : sharedNetwork();
    QNetworkAccessManager* own = nullptr;
    if (!nam) {
        // A child of the receiver: if the receiver is destroyed first, the client and its reply go
        // with it, so only the shared client needs the extra connection at the end of this
        // function.
        own = new QNetworkAccessManager(ctx);
        if (freshConnection) own->setCookieJar(new NoCookies(own));
        nam = own;
    }
    QNetworkReply* reply = start(nam);
    // The reason is stored before abort(), because abort() emits finished and onDone then reads it
    // to learn that a limit struck. The first reason stays if both timers fire.
    auto abortFor = [reply](const QString& why) {
        if (!reply->property(kTimeLimitProperty).isValid()) reply->setProperty(kTimeLimitProperty, why);
        reply->abort();
    };
    // Both timers are children of the reply and use it as context, so neither can fire on a reply
    // that is gone.
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    QObject::connect(idle, &QTimer::timeout, reply, [abortFor, idleMs] {
        abortFor(QStringLiteral("no progress for %1 ms").arg(idleMs));
    });
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    QObject::connect(overall, &QTimer::timeout, reply, [abortFor, overallMs] {
        abortFor(QStringLiteral("not finished within %1 ms").arg(overallMs));
    });
    // Progress moves only the idle limit. With idleMs 1000 and overallMs 5000, bytes arriving at
    // 900 push the idle end to 1900, while the request still ends at 5000 at the latest.
    auto restart = [idle, idleMs] { idle->start(idleMs); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, restart);
    QObject::connect(reply, &QNetworkReply::downloadProgress, idle, restart);
    // Started at once, so that a connection that never reports any progress is ended too.
    idle->start(idleMs);
    overall->start(overallMs);
    const QMetaObject::Connection answered =
        QObject::connect(reply, &QNetworkReply::finished, ctx, [reply, own, idle, overall, onDone = std::move(onDone)] {
            // Stopped before the callback, which may take long or run an event loop of its own; a
            // timer firing then would abort a request already answered.
            idle->stop();
            overall->stop();
            // The reply is valid during this call and is released right after it, so the callback
            // must read what it needs and not keep the pointer.
            onDone(reply, !Crud::timeLimitText(reply).isEmpty());
            reply->deleteLater();
            if (own) own->deleteLater();
        });
    if (!own) {
        // The receiver going first ends the request; nothing is delivered
        // to it (its destructor is running).
        QObject::connect(ctx, &QObject::destroyed, reply, [reply, answered] {
            // Disconnected first, since abort() emits finished at once and would call onDone for a
            // receiver in its destructor.
            QObject::disconnect(answered);
            reply->abort();
            reply->deleteLater();
        });
    }
}

int httpStatus(QNetworkReply* reply) {
    const QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 stands for no HTTP status received; callers treat it as a failed transport.
    return v.isValid() ? v.toInt() : 0;
}

QString transportError(QNetworkReply* reply, bool timedOut) {
    // The stored text names the limit that struck, where errorString() would speak only of a
    // canceled operation.
    if (timedOut) return Crud::timeLimitText(reply);
    return reply->errorString();
}

// The host checkInternet looks up: the address's, or the preference
// "api_url"'s when the address has none.
QString hostToCheck(const QString& address) {
    QString host = QUrl(address).host();
    if (host.isEmpty()) {
        if (MyServices* s = Services::find<MyServices>())
            host = QUrl(s->sharedPreferences().getString(QStringLiteral("api_url")).trimmed()).host();
    }
    return host;
}

// IP literals and localhost need no lookup, nor does no host at all.
bool lookupNeeded(const QString& host) {
    // QHostAddress is null for text that is not an IP literal, so that test picks out the
    // literals. An address without a host counts as needing no lookup and is refused later by the
    // address check in sendPost().
    return !(host.isEmpty() || !QHostAddress(host).isNull() ||
             host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0);
}

bool hostNeedsLookup(const QString& address) { return lookupNeeded(hostToCheck(address)); }

}  // namespace

Crud::Crud(QObject* parent) : QObject(parent) {}

Crud* Crud::get() { return Services::find<Crud>(); }

Crud::FormFields Crud::fieldsOf(const QVariantMap& fields) {
    FormFields out;
    out.reserve(fields.size());
    // A QVariantMap iterates in key order, so fields inserted as b, a go out as a, b. A caller
    // that needs another order passes a FormFields list.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) out.append({it.key(), it.value()});
    return out;
}

QByteArray Crud::encodeFormInOrder(const FormFields& fields) {
    QByteArray body;
    for (const auto& [key, value] : fields) {
        // A field always adds at least its "=", so an empty body means the first field. The key "a
        // b" with 1 followed by "x" with null gives a%20b=1&x= as the body.
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(key);
        body += '=';
        body += QUrl::toPercentEncoding(formText(value));
    }
    return body;
}

// The overall limit plus the time the bytes take at the slowest accepted rate. With a limit of
// 60000 ms, a rate of 50000 bytes per second and 1000000 bytes, the result is 60000 + 20000 =
// 80000 ms. The rate is raised to at least 1 to keep the division valid, and a negative size
// counts as 0.
int Crud::uploadLimitMs(qint64 bytes) const {
    const qint64 rate = qMax<qint64>(1, m_uploadMinRate);
    return clampMs(qint64(m_overallLimitMs) + qMax<qint64>(0, bytes) * 1000 / rate);
}

// True only for the errors that mean no connection to the server or proxy was made. Other errors
// and time limits answer false, because the server may have received the request; a null reply
// answers false as well.
bool Crud::neverSent(const QNetworkReply* reply) {
    if (!reply || !timeLimitText(reply).isEmpty()) return false;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

QString Crud::timeLimitText(const QNetworkReply* reply) {
    // Empty text means that no time limit ended the request; callers use that as the test.
    return reply ? reply->property(kTimeLimitProperty).toString() : QString();
}

void Crud::sendForm(const QUrl& url, const QVariantMap& fields, int timeoutMs, QObject* receiver,
                    std::function<void(QNetworkReply*, bool)> onDone, int overallMs) {
    sendFormInOrder(url, fieldsOf(fields), timeoutMs, receiver, std::move(onDone), overallMs);
}

void Crud::sendFormInOrder(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                           std::function<void(QNetworkReply*, bool)> onDone, int overallMs) {
    sendFormAs(url, fields, timeoutMs, receiver, std::move(onDone), overallMs, Sending::MayRepeat);
}

void Crud::sendFormOnce(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                        std::function<void(QNetworkReply*, bool)> onDone, int overallMs) {
    sendFormAs(url, fields, timeoutMs, receiver, std::move(onDone), overallMs, Sending::Once);
}

void Crud::sendFormAs(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                      std::function<void(QNetworkReply*, bool)> onDone, int overallMs, Sending sending) {
    // Encoded up front and captured by value, so the caller's fields need not outlive this call.
    const QByteArray body = encodeFormInOrder(fields);
    const bool once = sending == Sending::Once;
    send(receiver, timeoutMs, clampMs(overallMs), [url, body, once](QNetworkAccessManager* nam) {
        QNetworkRequest req(url);
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        // A redirect is an answer of its own, not a hop to follow: fields and
        // credentials never travel on to another host.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        SecureHttpClient::prepare(req);
        if (!once) return nam->post(req, body);
        // Created only when the client is ready to post; postOnce() then hands it to the reply.
        return postOnce(nam, req, new OneReadBody(body, nullptr));
    }, std::move(onDone), once);
}

void Crud::sendRequest(const Request& request, int timeoutMs, QObject* receiver,
                       std::function<void(QNetworkReply*, bool)> onDone, int overallMs, Sending sending) {
    // Any method other than GET is sent as a POST.
    const bool get = request.method == QByteArrayLiteral("GET");
    // A GET sends no body, so Once is ignored for it and it uses the shared client where there is
    // one.
    const bool once = !get && sending == Sending::Once;
    send(receiver, timeoutMs, clampMs(overallMs), [request, get, once](QNetworkAccessManager* nam) {
        QNetworkRequest req(request.url);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        SecureHttpClient::prepare(req);
        // Set after prepare(), so a header given by the caller replaces one of the same name set
        // before.
        for (const auto& [name, value] : request.headers) req.setRawHeader(name, value);
        if (get) return nam->get(req);
        if (!once) return nam->post(req, request.body);
        return postOnce(nam, req, new OneReadBody(request.body, nullptr));
    }, std::move(onDone), once);
}

void Crud::postData(const QString& address, const QVariantMap& fields, QObject* receiver, Callback done) {
    postDataInOrder(address, fieldsOf(fields), receiver, std::move(done));
}

void Crud::postDataInOrder(const QString& address, const FormFields& fields, QObject* receiver, Callback done) {
    sendPost(address, fields, receiver, false, std::move(done));
}

void Crud::postDataOnce(const QString& address, const QVariantMap& fields, QObject* receiver, Callback done) {
    postDataOnceInOrder(address, fieldsOf(fields), receiver, std::move(done));
}

void Crud::postDataOnceInOrder(const QString& address, const FormFields& fields, QObject* receiver, Callback done) {
    sendPost(address, fields, receiver, false, std::move(done), Sending::Once);
}

void Crud::postDataAs(const QString& address, const FormFields& fields, QObject* receiver, Callback done,
                      Sending sending) {
    sendPost(address, fields, receiver, false, std::move(done), sending);
}

void Crud::postOrUpload(const QString& address, const FormFields& fields, const std::optional<QString>& filePath,
                        QObject* receiver, Callback done, Sending sending) {
    // The presence of a path decides, not its content: an empty path still goes to upload() and
    // fails there when the file is opened.
    if (filePath) upload(address, fields, *filePath, receiver, std::move(done), sending);
    else postDataAs(address, fields, receiver, std::move(done), sending);
}

void Crud::postListData(const QString& address, const FormFields& fields, QObject* receiver, Callback done) {
    // The flag has the reply handed over as bytes in the result's body instead of being decoded
    // here.
    sendPost(address, fields, receiver, true, std::move(done));
}

// Looks the host up if needed, checks the address, sends, then sorts the outcome: an unresolved
// host gives offlineFailure, a bad address or broken transport serverException, and a status other
// than 200 or 201 serverFailure. What remains is decoded, or passed on as bytes for a list.
void Crud::sendPost(const QString& address, const FormFields& fields, QObject* receiver, bool keepBody, Callback done,
                    Sending sending) {
    // Without a receiver this object takes the role, so the request lives as long as Crud does.
    QObject* ctx = receiver ? receiver : this;
    // Copied now, because the request may start after a lookup; a limit changed meanwhile does not
    // affect it.
    const int timeoutMs = m_timeoutMs;
    const int overallMs = m_overallLimitMs;
    QElapsedTimer clock;
    clock.start();
    Console::print(QStringLiteral("🌐 Sending POST to: ") + address);
    // For the console only: a repeated key shows its last value here, while the request body
    // carries each occurrence.
    QVariantMap described;
    for (const auto& [key, value] : fields) described.insert(key, value);
    Console::print(QStringLiteral("📦 Data: ") + Console::describe(described));
    QPointer<QObject> guard(ctx);
    auto deliver = [guard, done](const CrudResult& r) {
        // The guard drops the result when the receiver is gone.
        if (guard && done) done(r);
    };
    // A failure found before any request goes out still arrives on a later
    // turn of the event loop, as every result does.
    auto deliverLater = [ctx, deliver](const CrudResult& r) { QTimer::singleShot(0, ctx, [deliver, r] { deliver(r); }); };
    auto proceed = [ctx, address, fields, timeoutMs, overallMs, clock, deliver, deliverLater, keepBody,
                    sending](bool online) {
        if (!online) {
            deliverLater(CrudResult::fail(StatusRequest::offlineFailure, QStringLiteral("the server's host cannot be resolved")));
            return;
        }
        const QUrl url(address);
        // isValid() alone is not enough: a bare word such as "shop" is a valid relative URL, but
        // has neither scheme nor host.
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
            const QString why = QStringLiteral("not a server address: ") + address;
            printException(QStringLiteral("postData"), why);
            deliverLater(CrudResult::fail(StatusRequest::serverException, why));
            return;
        }
        // The connectivity check spent part of the overall limit already.
        const qint64 leftMs = qMax<qint64>(1, overallMs - clock.elapsed());
        Crud::sendFormAs(url, fields, timeoutMs, ctx, [deliver, keepBody](QNetworkReply* reply, bool timedOut) {
            const int status = httpStatus(reply);
            // The time limit is tested as well, since a status can have arrived before the body
            // stalled.
            if (status == 0 || timedOut) {
                const QString why = transportError(reply, timedOut);
                printException(QStringLiteral("postData"), why);
                deliver(CrudResult::fail(StatusRequest::serverException, why));
                return;
            }
            const QByteArray raw = reply->readAll();
            const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            Console::print(QStringLiteral("📡 Response Status: ") + QString::number(status));
            // A list of many rows is not echoed whole: its size says enough.
            const QString text = keepBody ? QString() : Crud::decodeReplyText(raw, contentType);
            Console::print(QStringLiteral("📄 Response Body: ") +
                           (keepBody ? QStringLiteral("(%1 bytes)").arg(raw.size()) : Console::maskedReplyText(text)));
            // Tested before reply->error(), because Qt also reports 4xx and 5xx answers as errors
            // and they would end as serverException. A redirect is not followed, so a 302 ends
            // here as "HTTP 302".
            if (status != 200 && status != 201) {
                Console::print(QStringLiteral("❌ HTTP Error: ") + QString::number(status));
                deliver(CrudResult::fail(StatusRequest::serverFailure, QStringLiteral("HTTP %1").arg(status)));
                return;
            }
            // Reached when the status was good but the transfer failed afterwards, so a body cut
            // short is not decoded.
            if (reply->error() != QNetworkReply::NoError) {
                const QString why = reply->errorString();
                printException(QStringLiteral("postData"), why);
                deliver(CrudResult::fail(StatusRequest::serverException, why));
                return;
            }
            if (keepBody) {
                CrudResult r = CrudResult::ok({});
                // The rows stay undecoded here; the reader of the result takes them from body.
                r.body = Crud::jsonBytes(raw, contentType);
                deliver(r);
                return;
            }
            CrudResult r = Crud::decodeReply(text);
            if (!r.isSuccess()) printException(QStringLiteral("postData"), r.error);
            deliver(r);
        }, clampMs(leftMs), sending);
    };
    // An address that needs no lookup (an IP, localhost) is sent at once;
    // only a host name waits for its lookup.
    if (!hostNeedsLookup(address)) {
        proceed(true);
        return;
    }
    // The lookup may use no more than the smaller of the two limits.
    checkInternet(ctx, proceed, address, qMin(timeoutMs, overallMs));
}

void Crud::addRequestWithImageOne(const QString& address, const QMap<QString, QString>& fields,
                                  const QString& filePath, QObject* receiver, Callback done) {
    FormFields ordered;
    // Key order, as the QMap iterates; the InOrder variant keeps the caller's own order.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) ordered.append({it.key(), it.value()});
    addRequestWithImageOneInOrder(address, ordered, filePath, receiver, std::move(done));
}

void Crud::addRequestWithImageOneInOrder(const QString& address, const FormFields& fields, const QString& filePath,
                                         QObject* receiver, Callback done) {
    upload(address, fields, filePath, receiver, std::move(done), Sending::MayRepeat);
}

void Crud::uploadOnce(const QString& address, const QMap<QString, QString>& fields, const QString& filePath,
                      QObject* receiver, Callback done) {
    FormFields ordered;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) ordered.append({it.key(), it.value()});
    uploadOnceInOrder(address, ordered, filePath, receiver, std::move(done));
}

void Crud::uploadOnceInOrder(const QString& address, const FormFields& fields, const QString& filePath,
                             QObject* receiver, Callback done) {
    upload(address, fields, filePath, receiver, std::move(done), Sending::Once);
}

namespace {

QByteArray partHeaders(const QByteArray& boundary, const QByteArray& disposition, const QByteArray& contentType = {}) {
    // The empty line at the end separates the headers from the content, which must follow
    // directly. A part without a content type leaves that line out.
    QByteArray out = "--" + boundary + "\r\n";
    if (!contentType.isEmpty()) out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Disposition: " + disposition + "\r\n\r\n";
    return out;
}

}  // namespace

// Checks the address and opens the file before anything is sent, then builds one of two bodies
// with the file first and the text fields after it. There is no lookup beforehand, so an unknown
// host arrives as serverException from the transport and not as offlineFailure.
void Crud::upload(const QString& address, const FormFields& fields, const QString& filePath, QObject* receiver,
                  Callback done, Sending sending) {
    QObject* ctx = receiver ? receiver : this;
    QPointer<QObject> guard(ctx);
    auto deliver = [guard, done](const CrudResult& r) {
        if (guard && done) done(r);
    };
    auto failLater = [ctx, deliver](const QString& why) {
        printException(QStringLiteral("addRequestWithImageOne"), why);
        // The result always arrives asynchronously, like every other one.
        QTimer::singleShot(0, ctx, [deliver, why] { deliver(CrudResult::fail(StatusRequest::serverException, why)); });
    };

    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        failLater(QStringLiteral("not a server address: ") + address);
        return;
    }
    // Owned here until a body takes it over, so an early return closes it.
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        failLater(QStringLiteral("cannot read the file to upload: ") + file->errorString());
        return;
    }

    const qint64 uploadBytes = file->size();
    QString fileName = QFileInfo(filePath).fileName();
    // A quote would end the quoted file name in the header early: a"b.png is sent as a_b.png.
    // Field names get the same treatment below.
    fileName.replace(QLatin1Char('"'), QLatin1Char('_'));
    const QByteArray fileType = QByteArrayLiteral("application/octet-stream");
    const QByteArray fileDisposition = QByteArrayLiteral("form-data; name=\"files\"; filename=\"") + fileName.toUtf8() + '"';
    auto textDisposition = [](QString name) {
        name.replace(QLatin1Char('"'), QLatin1Char('_'));
        return QByteArrayLiteral("form-data; name=\"") + name.toUtf8() + '"';
    };
    auto textOf = [](const QVariant& value) { return value.isNull() ? QByteArray() : value.toString().toUtf8(); };
    // Streamed from disk either way: the picture is never read into memory whole.
    QHttpMultiPart* multi = nullptr;
    OneReadBody* onceBody = nullptr;
    QByteArray onceType;
    if (sending == Sending::Once) {
        // Qt's multipart body rewinds for a second send; this one is read once.
        const QByteArray boundary = "navo-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        // Everything after the file's bytes. Each text part starts with a line break that ends the
        // part before it, and the boundary followed by two dashes closes the body.
        QByteArray tail;
        for (const auto& [key, value] : fields) tail += "\r\n" + partHeaders(boundary, textDisposition(key)) + textOf(value);
        tail += "\r\n--" + boundary + "--\r\n";
        // release() hands the file to the body, which becomes its parent and streams it from its
        // current position, the start.
        onceBody = new OneReadBody(partHeaders(boundary, fileDisposition, fileType), file.release(), tail, nullptr);
        onceType = "multipart/form-data; boundary=\"" + boundary + '"';
    } else {
        multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, fileType);
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader, fileDisposition);
        // setBodyDevice() does not take ownership, so the file is made a child of the multipart,
        // which must outlive the transfer.
        filePart.setBodyDevice(file.get());
        file.release()->setParent(multi);
        multi->append(filePart);
        for (const auto& [key, value] : fields) {
            QHttpPart text;
            text.setHeader(QNetworkRequest::ContentDispositionHeader, textDisposition(key));
            text.setBody(textOf(value));
            multi->append(text);
        }
    }

    const QByteArray authorization = ServerCredential::authorizationFor(url);
    // The upload still goes out, without the authorization header; this line tells why the server
    // may refuse it.
    if (authorization.isEmpty() && ServerCredential::isConfigured())
        Console::print(QStringLiteral("⚠️ Server credential withheld: the address is neither https nor this machine"));
    // The overall limit grows with the file's size, while the limit without progress is the same
    // as for a post.
    send(ctx, m_timeoutMs, uploadLimitMs(uploadBytes), [url, multi, onceBody, onceType, authorization](QNetworkAccessManager* nam) {
        QNetworkRequest req(url);
        req.setRawHeader("accept", "application/json");
        if (!authorization.isEmpty()) req.setRawHeader("authorization", authorization);
        // Never carry the credential on to wherever a redirect points.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        SecureHttpClient::prepare(req);
        // Exactly one of onceBody and multi is set, depending on the Sending value.
        if (onceBody) {
            req.setHeader(QNetworkRequest::ContentTypeHeader, onceType);
            return postOnce(nam, req, onceBody);
        }
        QNetworkReply* reply = nam->post(req, multi);
        // The reply streams from the multipart, so it owns it; with it go the parts' file and its
        // handle.
        multi->setParent(reply);
        return reply;
    }, [deliver](QNetworkReply* reply, bool timedOut) {
        const int status = httpStatus(reply);
        if (status == 0 || timedOut) {
            const QString why = transportError(reply, timedOut);
            printException(QStringLiteral("addRequestWithImageOne"), why);
            deliver(CrudResult::fail(StatusRequest::serverException, why));
            return;
        }
        if (status != 200 && status != 201) {
            deliver(CrudResult::fail(StatusRequest::serverFailure, QStringLiteral("HTTP %1").arg(status)));
            return;
        }
        const QString text = Crud::decodeReplyText(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        Console::print(Console::maskedReplyText(text));
        // The status was good, but the transfer broke off afterwards; the incomplete text is not
        // decoded.
        if (reply->error() != QNetworkReply::NoError) {
            const QString why = reply->errorString();
            printException(QStringLiteral("addRequestWithImageOne"), why);
            deliver(CrudResult::fail(StatusRequest::serverException, why));
            return;
        }
        const CrudResult r = Crud::decodeReply(text);
        if (!r.isSuccess()) printException(QStringLiteral("addRequestWithImageOne"), r.error);
        deliver(r);
    }, sending == Sending::Once);
}

// Tells whether the host's name resolves within the time given; it makes no connection to the
// server. The callback runs at most once, and not at all if the receiver is destroyed first.
void checkInternet(QObject* receiver, std::function<void(bool)> done, const QString& address, int timeoutMs) {
    if (!receiver) receiver = QCoreApplication::instance();
    const QString host = hostToCheck(address);
    if (!lookupNeeded(host)) {
        // Posted to the event loop even though the answer is known, so done never runs inside this
        // call.
        QTimer::singleShot(0, receiver, [done] { if (done) done(true); });
        return;
    }
    // Shared by the timer and the lookup: whichever comes first sets finished, and the other then
    // does nothing.
    struct State {
        bool finished = false;
        int lookupId = -1;
    };
    auto state = std::make_shared<State>();
    auto finish = [state, done](bool online) {
        if (state->finished) return;
        state->finished = true;
        if (done) done(online);
    };
    // Started before the lookup, yet lookupId is already set when it fires, because the timer
    // needs the event loop and that runs only after this function returns.
    QTimer::singleShot(timeoutMs, receiver, [state, finish] {
        if (state->finished) return;
        // Ends the lookup still under way; finish() then reports the host as not reachable by
        // name.
        QHostInfo::abortHostLookup(state->lookupId);
        finish(false);
    });
    state->lookupId = QHostInfo::lookupHost(host, receiver, [finish](const QHostInfo& info) {
        // An answer without an error can still hold no address, so the list and its first entry
        // are tested too.
        const bool resolved = info.error() == QHostInfo::NoError && !info.addresses().isEmpty()
            && !info.addresses().first().isNull();
        finish(resolved);
    });
}
