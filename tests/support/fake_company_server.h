#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServer;
class QHttpServerResponder;

// Stands in for the company's server on 127.0.0.1: records every request and
// answers what the test scripts for its path (or the default answer).
class FakeCompanyServer : public QObject {
    Q_OBJECT
public:
    struct Part {
        QString name;
        QString fileName;
        QString contentType;
        QByteArray data;
    };
    struct Request {
        QString path;
        QString method;
        QUrlQuery query;
        QMap<QString, QString> form;       // form-encoded fields, and the text parts of a multipart body
        QHash<QString, QString> headers;   // names in lower case
        QList<Part> parts;                 // multipart parts
        QByteArray body;
        QString header(const QString& name) const { return headers.value(name.toLower()); }
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool never = false;  // hold the connection open without answering
        // Record the request, then close the connection without a word of
        // answer (a server that wrote the document and died before replying).
        bool drop = false;
        // The server's clock sent with the answer (its Date header); unset:
        // the program's clock.
        QDateTime date{};
    };

    explicit FakeCompanyServer(QObject* parent = nullptr);
    ~FakeCompanyServer() override;

    // Listens on 127.0.0.1 at a free port; with TLS when a certificate is set first.
    bool listen();
    void useTls(const QSslCertificate& cert, const QSslKey& key, const QList<QSslCertificate>& chain = {});
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or https).
    QString baseUrl() const;

    void setReply(const QString& path, const Reply& reply);
    void setDefaultReply(const Reply& reply) { m_default = reply; }
    // Shortcuts for the usual scripts.
    void replyJson(const QString& path, const QJsonObject& obj, const QByteArray& textBefore = {});
    void replyRaw(const QString& path, const QByteArray& body, int status = 200,
                  const QByteArray& contentType = "text/html; charset=UTF-8");
    void replyHtmlError(const QString& path);
    void replyStatus(const QString& path, int status);
    void replyNever(const QString& path);
    // Every request on path is recorded and its connection closed unanswered.
    void dropAfterReading(const QString& path);

    // Asked first for every request: a reply, or nothing for the scripted one.
    using Resolver = std::function<std::optional<Reply>(const Request&)>;
    void setResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    const Resolver& resolver() const { return m_resolver; }

    // Answers a form field "action" of that value on path with its own
    // reply; other actions on the path get the path's reply.
    void setActionReply(const QString& path, const QString& action, const Reply& reply);
    void replyJsonFor(const QString& path, const QString& action, const QJsonObject& obj);
    // The same choice by any form field: a request on path that carries
    // field (with that value, or any value when value is unset) gets reply.
    // The reply set last wins when several match; "action" is one such field.
    void setFieldReply(const QString& path, const QString& field, const Reply& reply,
                       const std::optional<QString>& value = std::nullopt);
    void replyJsonWhen(const QString& path, const QString& field, const QJsonObject& obj,
                       const QByteArray& textBefore = {});
    // Answers a GET whose query item "table" has that value on path (the
    // data transfer's "/migrate/export_table.php?table=...").
    void setTableReply(const QString& path, const QString& table, const Reply& reply);
    void replyJsonForTable(const QString& path, const QString& table, const QJsonObject& obj);

    // Requests on a held path wait unanswered (in arrival order) until
    // release, which answers them with the reply scripted at that moment and
    // stops holding the path.
    void hold(const QString& path);
    void release(const QString& path);
    int heldCount(const QString& path) const;

    QList<Request> requests() const { return m_requests; }
    Request last() const { return m_requests.isEmpty() ? Request{} : m_requests.last(); }
    int count(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

    static QList<Part> parseMultipart(const QByteArray& body, const QByteArray& contentType);

Q_SIGNALS:
    void requestReceived(const QString& path);

private:
    std::unique_ptr<QHttpServer> m_server;
    QHash<QString, Reply> m_replies;
    Resolver m_resolver;
    Reply m_default;
    QList<Request> m_requests;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
    struct Waiting {
        Request request;
        std::unique_ptr<QHttpServerResponder> responder;
    };
    Reply replyFor(const Request& r) const;
    struct FieldReply {
        QString field;
        std::optional<QString> value;
        Reply reply;
    };
    QHash<QString, QList<FieldReply>> m_fieldReplies;
    QHash<QString, QHash<QString, Reply>> m_tableReplies;
    QSet<QString> m_holding;
    std::vector<Waiting> m_waiting;
    quint16 m_port = 0;
    bool m_tls = false;
};
