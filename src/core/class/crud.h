#pragma once

#include "core/class/status_request.h"

#include <QList>
#include <QVariant>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>

#include <optional>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <utility>

class QNetworkReply;

// What a request to the company server gives back: a failure state
// (serverFailure, serverException, offlineFailure) or the server's JSON
// object ("status", "data", "message").
struct CrudResult {
    StatusRequest status = StatusRequest::serverException;
    QJsonObject data;
    QString error;  // why it failed, for the console and for tests
    // Kept only by Crud::postListData: the reply's JSON as UTF-8, from its
    // first "{" or "[" on; data stays empty and the caller reads the bytes.
    QByteArray body;

    bool isSuccess() const { return status == StatusRequest::success; }
    static CrudResult ok(const QJsonObject& data) { return {StatusRequest::success, data, {}, {}}; }
    static CrudResult fail(StatusRequest s, const QString& why = {}) { return {s, {}, why, {}}; }
};

// The online system's road to the company server. Every request is
// asynchronous: its result goes to a callback bound to a receiver object and
// is dropped when the receiver is gone. Nothing is retried, nothing is
// logged to the error log, and every failure is a result, never an error.
//
// The interface thread's requests share one QNetworkAccessManager owned by
// the application (kept connections to the company server, no cookie jar; a
// change of SecureHttpClient's trusted authorities closes them); a request
// still belongs to its receiver, which aborts it when destroyed. Requests of
// other threads get a client of their own. A request that creates a record
// goes through one of the "...Once" calls (sales, purchases, returns,
// vouchers, automatic entries, every add of the remote data sources): a
// fresh client, HTTP/1.1 and a body Qt cannot rewind, so Qt's own resend of
// a request whose connection closed unanswered fails (ContentReSendError)
// and the caller sees no answer.
class Crud : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const CrudResult&)>;
    // A request (or the connectivity check) that goes this long without any
    // progress ends as serverException.
    static constexpr int kDefaultTimeoutMs = 30000;
    // Progress alone never keeps a request alive for ever: a server that
    // sends a byte now and then would hold it open indefinitely. A form post
    // ends as serverException this long after it began (its connectivity
    // check included), however the bytes trickle in.
    static constexpr int kDefaultOverallLimitMs = 120000;
    // An upload is given the form post's limit plus the time its file takes
    // at this rate (16 KiB/s, a poor mobile link): 2 minutes for a small
    // picture, about 12.7 minutes for 10 MiB.
    static constexpr qint64 kDefaultUploadMinBytesPerSecond = 16 * 1024;

    explicit Crud(QObject* parent = nullptr);

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setOverallLimitMs(int ms) { m_overallLimitMs = ms; }
    int overallLimitMs() const { return m_overallLimitMs; }
    void setUploadMinBytesPerSecond(qint64 rate) { m_uploadMinRate = rate; }
    qint64 uploadMinBytesPerSecond() const { return m_uploadMinRate; }
    // The overall limit of an upload of that many bytes: overallLimitMs()
    // plus bytes at uploadMinBytesPerSecond().
    int uploadLimitMs(qint64 bytes) const;

    // Form fields in the order they go on the wire (a QVariantMap sends its
    // keys sorted; servers that read fields by position need this form).
    using FormFields = QList<std::pair<QString, QVariant>>;
    static FormFields fieldsOf(const QVariantMap& fields);

    // A form-encoded POST after a connectivity check. An absent (null) value
    // is sent empty, numbers and booleans in their text form.
    void postData(const QString& address, const QVariantMap& fields, QObject* receiver, Callback done);
    void postDataInOrder(const QString& address, const FormFields& fields, QObject* receiver, Callback done);
    // The same for a request that creates a document: sent exactly once (see
    // sendFormOnce); a connection lost before the answer is a serverException.
    void postDataOnce(const QString& address, const QVariantMap& fields, QObject* receiver, Callback done);
    void postDataOnceInOrder(const QString& address, const FormFields& fields, QObject* receiver, Callback done);
    // Either of the two, chosen by the caller: Once for a request that
    // creates a record, MayRepeat for reads, edits and deletes.
    enum class Sending { MayRepeat, Once };
    void postDataAs(const QString& address, const FormFields& fields, QObject* receiver, Callback done, Sending sending);
    // A form post, or with a file the upload below, sent as sending says.
    void postOrUpload(const QString& address, const FormFields& fields, const std::optional<QString>& filePath,
                      QObject* receiver, Callback done, Sending sending);
    // The same POST for a list reply of many rows: the JSON is not parsed
    // here but handed over as bytes (CrudResult::body), so the caller's row
    // reader makes the only pass over it. Success means only that a 200/201
    // reply came; whether its bytes are a reply is the reader's to say.
    void postListData(const QString& address, const FormFields& fields, QObject* receiver, Callback done);

    // A multipart POST with the fields and one file (part "files"), carrying
    // the installation's server credential as Basic authorization when the
    // address may carry it (https, or this machine).
    void addRequestWithImageOne(const QString& address, const QMap<QString, QString>& fields,
                                const QString& filePath, QObject* receiver, Callback done);
    // The same with the text parts in the order given (after the file part).
    void addRequestWithImageOneInOrder(const QString& address, const FormFields& fields, const QString& filePath,
                                       QObject* receiver, Callback done);
    // The same upload for a request that creates a record: sent exactly once
    // (see sendFormOnce); a connection lost before the answer is a
    // serverException.
    void uploadOnce(const QString& address, const QMap<QString, QString>& fields, const QString& filePath,
                    QObject* receiver, Callback done);
    void uploadOnceInOrder(const QString& address, const FormFields& fields, const QString& filePath,
                           QObject* receiver, Callback done);

    // The transport under postData, for requests that bring their own waiting
    // limit and read the answer themselves: one form-encoded POST on its own
    // client (owned by receiver), no connectivity check, redirects not
    // followed, aborted after timeoutMs without progress or overallMs in all.
    // onDone gets the finished reply (deleted afterwards) and whether it was
    // aborted by either limit (timeLimitText says which).
    static void sendForm(const QUrl& url, const QVariantMap& fields, int timeoutMs, QObject* receiver,
                         std::function<void(QNetworkReply* reply, bool timedOut)> onDone,
                         int overallMs = kDefaultOverallLimitMs);
    static void sendFormInOrder(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                                std::function<void(QNetworkReply* reply, bool timedOut)> onDone,
                                int overallMs = kDefaultOverallLimitMs);

    // The same for a request that creates a document: sent exactly once, on
    // a fresh connection of its own. No layer below sends it a second time on
    // its own (Qt re-sends a request whose connection closed before any
    // answer); such a request ends without an HTTP status, as one that got
    // no answer.
    static void sendFormOnce(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                             std::function<void(QNetworkReply* reply, bool timedOut)> onDone,
                             int overallMs = kDefaultOverallLimitMs);

    // A request of another shape to the company server (a GET, a JSON body,
    // headers of the caller's own) on the same transport: the trust rules,
    // redirects not followed, the two limits, the receiver's ownership.
    // A POST that creates a record goes Once, as sendFormOnce.
    struct Request {
        QUrl url;
        QByteArray method = QByteArrayLiteral("POST");  // "GET" or "POST"
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    static void sendRequest(const Request& request, int timeoutMs, QObject* receiver,
                            std::function<void(QNetworkReply* reply, bool timedOut)> onDone,
                            int overallMs = kDefaultOverallLimitMs, Sending sending = Sending::MayRepeat);

    // Why the transport aborted a reply ("no progress for 30000 ms", "not
    // finished within 120000 ms"); empty when no limit ended it.
    static QString timeLimitText(const QNetworkReply* reply);
    // Whether a reply ended before any byte of its request could reach the
    // server (the connection was refused, the host or proxy not found): a
    // document sent so is surely not stored.
    static bool neverSent(const QNetworkReply* reply);

    // The reply's JSON as UTF-8 bytes, from its first "{" or "[" on: the
    // bytes themselves when the reply is UTF-8, else its decoded text.
    static QByteArray jsonBytes(const QByteArray& body, const QByteArray& contentType);

    // The text from the first "{" or "[" on: drops what a server prints
    // before its JSON reply.
    static QString _cleanJson(const QString& text);

    // The reply text by the charset of its Content-Type; without a charset
    // UTF-8 for application/json and ISO-8859-1 otherwise.
    static QString decodeReplyText(const QByteArray& body, const QByteArray& contentType);

    // A 200/201 reply's text as its result: one JSON object, possibly after
    // stray text; else serverException with the reason.
    static CrudResult decodeReply(const QString& text);

    // The form body: key=value pairs percent-encoded from UTF-8.
    static QByteArray encodeFormInOrder(const FormFields& fields);

    // The registered instance, if any.
    static Crud* get();

private:
    static void sendFormAs(const QUrl& url, const FormFields& fields, int timeoutMs, QObject* receiver,
                           std::function<void(QNetworkReply*, bool)> onDone, int overallMs, Sending sending);
    void sendPost(const QString& address, const FormFields& fields, QObject* receiver, bool keepBody, Callback done,
                  Sending sending = Sending::MayRepeat);
    void upload(const QString& address, const FormFields& fields, const QString& filePath, QObject* receiver,
                Callback done, Sending sending);

    int m_timeoutMs = kDefaultTimeoutMs;
    int m_overallLimitMs = kDefaultOverallLimitMs;
    qint64 m_uploadMinRate = kDefaultUploadMinBytesPerSecond;
};

// Whether the company server's host can be resolved: the host of address,
// or of the preference "api_url" when address has none. IP literals and
// localhost need no lookup. With no host to check at all there is nothing to
// be offline from, so the answer is true and the request itself reports.
// A lookup that fails, or takes longer than timeoutMs, gives false.
void checkInternet(QObject* receiver, std::function<void(bool)> done, const QString& address = {},
                   int timeoutMs = Crud::kDefaultTimeoutMs);
