/*
 * Answers sign requests from a table of prepared answers, looked up by the invoice id in the
 * request body. The reply's fields are built from that id, so a test can work out the expected
 * hash or message itself. The bodies are read back later from the requests the server recorded.
 */
#include "support/fake_signing_service.h"

#include <QJsonDocument>

FakeSigningService::FakeSigningService() {
    // Other paths return nullopt, which leaves the reply to the server itself.
    m_server.setResolver([this](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path != QLatin1String("/navo_api/zatca_sign/sign_local.php")) return std::nullopt;
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        const QString id = body.value(QStringLiteral("invoiceId")).toString();
        FakeCompanyServer::Reply reply;
        // Looked up on each request, so a changed answer applies from the next one. An id without
        // its own answer gets the default, as does a body that is not a JSON object, whose id
        // reads as empty.
        switch (m_answers.value(id, m_default)) {
        case Answer::Success:
        case Answer::SuccessNoHash: {
            QJsonObject o{{"status", "success"},
                          {"uuid", "uuid-" + id},
                          {"xmlBase64", "PEludm9pY2UvPg=="},
                          {"clearedInvoice", "CLEARED-" + id},
                          {"qr", "QR-" + id},
                          {"zatcaResponse", QJsonObject{{"reportingStatus", "REPORTED"}}}};
            if (m_answers.value(id, m_default) == Answer::Success) o.insert("invoiceHash", hashFor(id));
            reply.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
            break;
        }
        case Answer::Refusal400:
            reply.status = 400;
            reply.body = QJsonDocument(QJsonObject{{"status", "error"}, {"message", messageFor(id)}})
                             .toJson(QJsonDocument::Compact);
            break;
        case Answer::EmptyList:
            reply.body = "[]";
            break;
        case Answer::Html502:
            reply.status = 502;
            reply.contentType = "text/html";
            reply.body = "<html><body><h1>502 Bad Gateway</h1></body></html>";
            break;
        case Answer::Silence:
            reply.never = true;
            break;
        }
        return reply;
    });
}

QList<QByteArray> FakeSigningService::rawSignBodies() const {
    QList<QByteArray> out;
    for (const FakeCompanyServer::Request& r : m_server.requests())
        if (r.path == QLatin1String("/navo_api/zatca_sign/sign_local.php")) out.append(r.body);
    return out;
}

QList<QJsonObject> FakeSigningService::signBodies() const {
    QList<QJsonObject> out;
    // A body that does not parse becomes an empty object, so the positions still match
    // rawSignBodies.
    for (const QByteArray& b : rawSignBodies()) out.append(QJsonDocument::fromJson(b).object());
    return out;
}
