#pragma once

#include "support/fake_company_server.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

// The vendor's signing service on 127.0.0.1, on the fake company server's
// core: records each body and answers the sign requests per invoice id.
class FakeSigningService {
public:
    enum class Answer {
        Success,        // "success" with uuid, invoiceHash, xmlBase64, clearedInvoice, qr, zatcaResponse
        SuccessNoHash,  // "success" without "invoiceHash"
        Refusal400,     // {"status":"error","message":"رفض <id>"} under HTTP 400
        EmptyList,      // "[]"
        Html502,        // an HTML page under HTTP 502
        Silence,        // never answers
    };

    FakeSigningService();
    bool listen() { return m_server.listen(); }
    QString baseUrl() const { return m_server.baseUrl(); }
    FakeCompanyServer& server() { return m_server; }

    void answer(const QString& invoiceId, Answer a) { m_answers.insert(invoiceId, a); }
    void answerAll(Answer a) { m_default = a; }

    static QString hashFor(const QString& invoiceId) { return QStringLiteral("HASH-") + invoiceId; }
    static QString messageFor(const QString& invoiceId) { return QStringLiteral("رفض ") + invoiceId; }

    // The sign requests' bodies, in arrival order.
    QList<QJsonObject> signBodies() const;
    QList<QByteArray> rawSignBodies() const;
    int signCount() const { return m_server.count(QStringLiteral("/navo_api/zatca_sign/sign_local.php")); }

private:
    FakeCompanyServer m_server;
    QHash<QString, Answer> m_answers;
    Answer m_default = Answer::Success;
};
