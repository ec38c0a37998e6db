/*
 * Plays the server side of a mail submission dialogue, with one Session for each accepted socket.
 * The readyRead handler cuts incoming bytes into CRLF lines and hands them to onLine, which reads
 * a line by the session's expect state: as a command, a login answer or message text. Logins,
 * commands and finished messages go into members shared by all connections, so a later login
 * overwrites an earlier one. The certificate and a silence at the greeting are looked at on
 * connecting, so both must be set before the client arrives.
 */
#include "support/smtp_test_server.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <memory>

// The dialogue state of one connection: expect decides how the next line is read, and message
// fills up over MAIL, RCPT and DATA until the final dot. Once silent is set, nothing here clears
// it.
struct SmtpTestServer::Session {
    enum class Expect { Command, AuthPlain, AuthLoginUser, AuthLoginPassword, Data };
    Expect expect = Expect::Command;
    QByteArray buffer;
    QByteArray data;
    Message message;
    bool silent = false;
};

SmtpTestServer::SmtpTestServer(QObject* parent) : QTcpServer(parent) {}

void SmtpTestServer::setCertificate(const QSslCertificate& cert, const QSslKey& key) {
    m_cert = cert;
    m_key = key;
}

// The connection counts are kept, so a test that clears between runs has to compare them as
// differences.
void SmtpTestServer::clearRecords() {
    m_messages.clear();
    m_loginUser.clear();
    m_loginPassword.clear();
    m_loginAttempted = false;
    m_commands.clear();
}

bool SmtpTestServer::start() { return listen(QHostAddress::LocalHost, 0); }

void SmtpTestServer::reply(QSslSocket* socket, const QByteArray& text) { socket->write(text + "\r\n"); }

void SmtpTestServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_connections;
    // Answers go out at once: delayed acknowledgements would slow every step.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The readyRead lambda holds this pointer, so the session lasts as long as the socket's
    // connection to it.
    auto session = std::make_shared<Session>();
    if (!m_cert.isNull()) {
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
    }
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        ++m_closed;
        socket->deleteLater();
    });
    connect(socket, &QSslSocket::readyRead, this, [this, socket, session] {
        session->buffer += socket->readAll();
        qsizetype end;
        // One read may bring several lines or part of one: "NOOP\r\nQU" yields NOOP and leaves
        // "QU" in the buffer for the next read.
        while ((end = session->buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = session->buffer.left(end);
            session->buffer.remove(0, end + 2);
            if (session->silent) continue;
            onLine(socket, session.get(), line);
        }
    });
    if (m_silentAt == SilentAt::Greeting) {
        session->silent = true;
        return;
    }
    reply(socket, "220 navo-test ESMTP ready");
}

void SmtpTestServer::onLine(QSslSocket* socket, Session* s, const QByteArray& line) {
    using Expect = Session::Expect;
    if (s->expect == Expect::Data) {
        if (line == ".") {
            s->message.data = s->data;
            s->message.overTls = socket->isEncrypted();
            m_messages.append(s->message);
            s->message = Message{};
            s->data.clear();
            s->expect = Expect::Command;
            if (m_silentAt == SilentAt::Data) {
                s->silent = true;
                return;
            }
            reply(socket, "250 2.0.0 queued");
            return;
        }
        // A sender doubles a leading dot so that text is not taken for the end mark: "..x" is
        // stored as ".x".
        s->data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        return;
    }
    if (s->expect == Expect::AuthPlain) {
        s->expect = Expect::Command;
        // The decoded answer is split at NUL bytes, with user and password second and third;
        // value() gives an empty one when a part is missing.
        const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
        m_loginUser = QString::fromUtf8(parts.value(1));
        m_loginPassword = QString::fromUtf8(parts.value(2));
        reply(socket, m_refuseLogin ? "535 5.7.8 Username and Password not accepted" : "235 2.7.0 Accepted");
        return;
    }
    if (s->expect == Expect::AuthLoginUser) {
        m_loginUser = QString::fromUtf8(QByteArray::fromBase64(line));
        s->expect = Expect::AuthLoginPassword;
        reply(socket, "334 UGFzc3dvcmQ6");
        return;
    }
    if (s->expect == Expect::AuthLoginPassword) {
        m_loginPassword = QString::fromUtf8(QByteArray::fromBase64(line));
        s->expect = Expect::Command;
        reply(socket, m_refuseLogin ? "535 5.7.8 Username and Password not accepted" : "235 2.7.0 Accepted");
        return;
    }

    const QByteArray upper = line.toUpper();
    // AUTH lines are cut to their first ten characters, "AUTH PLAIN" or "AUTH LOGIN", which keeps
    // credentials sent on the same line out of the command record.
    m_commands.append(QString::fromUtf8(upper.startsWith("AUTH") ? upper.left(10) : line));
    if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
        if (m_silentAt == SilentAt::Ehlo) {
            s->silent = true;
            return;
        }
        const bool tls = socket->isEncrypted();
        QByteArray text = "250-navo-test\r\n250-8BITMIME\r\n";
        // AUTH is held back while STARTTLS is on offer, so a client finds it only by sending EHLO
        // again once encrypted.
        if (!tls && m_offerStartTls) text += "250-STARTTLS\r\n";
        if (tls || !m_offerStartTls) text += "250-AUTH PLAIN LOGIN\r\n";
        text += "250 SIZE 35882577";
        reply(socket, text);
    } else if (upper == "STARTTLS" && m_offerStartTls && !socket->isEncrypted()) {
        reply(socket, "220 2.0.0 Ready to start TLS");
        // The go-ahead has to leave in plain text, so it is pushed out before the handshake
        // begins.
        socket->flush();
        socket->startServerEncryption();
    } else if (upper.startsWith("AUTH PLAIN")) {
        m_loginAttempted = true;
        const QByteArray initial = line.mid(10).trimmed();
        if (initial.isEmpty()) {
            s->expect = Expect::AuthPlain;
            reply(socket, "334 ");
        } else {
            s->expect = Expect::AuthPlain;
            // Credentials sent with the command take the same path as those sent on a line of
            // their own; they come from line, not upper, because base64 is case-sensitive.
            onLine(socket, s, initial);
        }
    } else if (upper.startsWith("AUTH LOGIN")) {
        m_loginAttempted = true;
        const QByteArray initial = line.mid(10).trimmed();
        if (initial.isEmpty()) {
            s->expect = Expect::AuthLoginUser;
            reply(socket, "334 VXNlcm5hbWU6");
        } else {
            s->expect = Expect::AuthLoginUser;
            onLine(socket, s, initial);
        }
    } else if (upper.startsWith("MAIL FROM:")) {
        s->message.mailFrom = QString::fromUtf8(line.mid(10).trimmed());
        reply(socket, "250 2.1.0 OK");
    } else if (upper.startsWith("RCPT TO:")) {
        s->message.recipients.append(QString::fromUtf8(line.mid(8).trimmed()));
        reply(socket, "250 2.1.5 OK");
    } else if (upper == "DATA") {
        s->expect = Session::Expect::Data;
        reply(socket, "354 Go ahead");
    } else if (upper == "QUIT") {
        reply(socket, "221 2.0.0 Bye");
        socket->disconnectFromHost();
    } else if (upper == "RSET" || upper == "NOOP") {
        reply(socket, "250 OK");
    } else {
        reply(socket, "502 5.5.1 Unrecognized command");
    }
}
