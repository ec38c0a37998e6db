#pragma once

#include "core/services/email/email_attachment.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

// Hands one e-mail to the company's server in the online system (one form
// POST, nothing kept here). The server gets plain text: tags go, line
// breaks stay.
class OnlineEmailService : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool sent)>;
    static constexpr int kDefaultTimeoutMs = 120000;

    static OnlineEmailService* instance();

    void sendEmail(const QString& to, const QString& subject, const QString& html,
                   const QList<EmailAttachment>& attachments, QObject* receiver, Done done);

    // "<br>" becomes a line break, every tag goes, then the five entities
    // that an HTML escape writes are read back.
    static QString plainTextBody(const QString& html);
    // A send gets this long in all before it fails as a network error.
    void setTimeoutForTesting(int ms) { m_timeoutMs = ms; }

private:
    explicit OnlineEmailService(QObject* parent = nullptr);
    QNetworkAccessManager* m_nam = nullptr;
    int m_timeoutMs = kDefaultTimeoutMs;
};
