#pragma once

#include "core/services/email/email_attachment.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One message over SMTP submission: STARTTLS or nothing, the server's
// certificate checked against the given authorities only, then login and
// one MIME message. Blocking: it runs on a worker thread, never on the
// interface thread. The transfer itself (libcurl) is in the mail module
// (src/modules/smtp), loaded at the first message (OnDemandModule).
class SmtpTransfer {
public:
    struct Job {
        QString host;
        int port = 587;
        QByteArray caPem;  // the only authorities trusted
        int timeoutSeconds = 60;  // to connect, and for every wait after
        QString user;
        QString password;
        QString fromAddress;
        QString fromName;
        QString to;
        QString subject;
        QString html;
        QList<EmailAttachment> attachments;
    };
    // What failed, as the user is told it; the library's own sentence stays
    // in `error` for the log.
    enum class Failure { None, Address, Connection, SecureConnection, SignIn, Other };
    struct Result {
        bool ok = false;
        QString error;
        Failure failure = Failure::None;
    };
    // The failure in the interface's language.
    static QString failureText(Failure failure);

    static Result send(const Job& job);

    // One plain address: no line breaks, no list, no display name.
    static bool isSingleAddress(const QString& address);
    // A header value as RFC 2047 encoded words (UTF-8, base64), each short
    // enough for a mail line.
    static QByteArray encodedWords(const QString& text);
    // "Date: Thu, 31 Dec 2026 17:48:31 +0300" (RFC 5322, English names
    // whatever the interface language).
    static QByteArray dateHeader(const QDateTime& at);
    // "Message-ID: <unique@sender's domain>".
    static QByteArray messageIdHeader(const QString& fromAddress);
    // The attachment part's Content-Disposition line: a printable ASCII
    // name as a quoted filename, any other as RFC 2231 UTF-8 sections,
    // each on a line of its own.
    static QByteArray attachmentDisposition(const QString& name);
};

// The mail module's entry: sends `job` with the given header lines (From,
// To, Subject, Date, Message-ID, already encoded), its addresses already
// checked, and one Content-Disposition line per attachment.
using SmtpModuleSend = void (*)(const SmtpTransfer::Job& job, const QList<QByteArray>& headerLines,
                                const QList<QByteArray>& attachmentDispositions, SmtpTransfer::Result& result);
inline constexpr char kSmtpModuleSend[] = "navo_smtp_send";
