#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// A mail submission server on 127.0.0.1 for tests: EHLO, STARTTLS with the
// given certificate, AUTH (PLAIN and LOGIN), MAIL, RCPT, DATA, QUIT. It
// records the login and each message, and can be told to offer no STARTTLS,
// to refuse the login, or to stop answering at a given step.
class SmtpTestServer : public QTcpServer {
    Q_OBJECT
public:
    enum class SilentAt { Never, Greeting, Ehlo, Data };

    struct Message {
        QString mailFrom;
        QStringList recipients;
        QByteArray data;  // as received, dot-unstuffed, without the final "."
        bool overTls = false;
    };

    explicit SmtpTestServer(QObject* parent = nullptr);

    void setCertificate(const QSslCertificate& cert, const QSslKey& key);
    bool start();  // 127.0.0.1 on a free port
    quint16 port() const { return serverPort(); }

    void setOfferStartTls(bool offer) { m_offerStartTls = offer; }
    void setRefuseLogin(bool refuse) { m_refuseLogin = refuse; }
    void setSilentAt(SilentAt at) { m_silentAt = at; }

    // Forgets what was recorded so far (the script stays).
    void clearRecords();
    const QList<Message>& messages() const { return m_messages; }
    QString loginUser() const { return m_loginUser; }
    QString loginPassword() const { return m_loginPassword; }
    bool loginAttempted() const { return m_loginAttempted; }
    int connections() const { return m_connections; }
    int closedConnections() const { return m_closed; }
    QStringList commands() const { return m_commands; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Session;
    void onLine(QSslSocket* socket, Session* s, const QByteArray& line);
    void reply(QSslSocket* socket, const QByteArray& text);

    QSslCertificate m_cert;
    QSslKey m_key;
    bool m_offerStartTls = true;
    bool m_refuseLogin = false;
    SilentAt m_silentAt = SilentAt::Never;
    QList<Message> m_messages;
    QString m_loginUser;
    QString m_loginPassword;
    bool m_loginAttempted = false;
    int m_connections = 0;
    int m_closed = 0;
    QStringList m_commands;
};
