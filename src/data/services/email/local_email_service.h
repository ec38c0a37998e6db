#pragma once

#include "core/services/email/email_attachment.h"
#include "core/services/email/smtp_transfer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Sends the shop's e-mails from the company's Gmail mailbox in the local
// system and keeps the log of what went out (email_log). The credentials are
// read from the company record at every send, never kept. The SMTP talk
// runs on a worker thread; the answer comes back on the interface thread.
class LocalEmailService : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool sent)>;

    struct SmtpCredentials {
        QString email;
        QString password;
        QString displayName;
    };
    // Where the mail goes; the host is the preference "smtp_host".
    struct Server {
        QString host;
        int port = 587;
        QByteArray caPem;
        int timeoutSeconds = 60;
    };

    static constexpr const char* kHostPreference = "smtp_host";
    static constexpr const char* kDefaultHost = "smtp.gmail.com";
    // The secret store's name for the mailbox's app password.
    static constexpr const char* kPasswordSecret = "email_password";

    static LocalEmailService* instance();

    // done(true) once the server took the message; every failure has been
    // shown to the user by then.
    void sendEmail(const QString& to, const QString& subject, const QString& html,
                   const QList<EmailAttachment>& attachments, QObject* receiver, Done done);

    // The newest 100 rows, newest first. A database error goes to *error.
    QList<QVariantMap> getEmailLog(QString* error = nullptr) const;
    // The newest 50 rows sent to exactly this address; empty on any error.
    QList<QVariantMap> getEmailLogByEmail(const QString& email) const;

    std::optional<SmtpCredentials> _getSmtpCredentials() const;
    void _logEmail(int attachmentsCount, const QString& subject, const QString& to);

    // The port and trusted authorities are fixed for the shop; tests point
    // them at their own server and shorten the waits.
    void setServerForTesting(int port, const QByteArray& caPem, int timeoutSeconds);
    Server server() const;

    // Local time with microseconds, as the log's sent_at keeps it.
    static QString sentAtNow();

private:
    explicit LocalEmailService(QObject* parent = nullptr);
    void finish(const SmtpTransfer::Result& result, int attachmentsCount, const QString& subject, const QString& to,
                QObject* receiver, const Done& done);

    std::optional<Server> m_testServer;
};
