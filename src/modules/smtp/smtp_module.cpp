// The mail module (navo_smtp): the SMTP transfer through libcurl, loaded by
// SmtpTransfer::send the first time a message goes out, so that libcurl and
// its dependencies stay out of the program's start.

#include "core/services/email/smtp_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <type_traits>

namespace {

struct CurlEasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct CurlMimeFree {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct CurlListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Concurrent first callers wait here until the one global set-up has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Carries a set-up error from the helpers below to the catch in sendWithCurl, so that it unwinds
// through the owning pointers and ends as an ordinary Result.
class SmtpFailure {
public:
    explicit SmtpFailure(QString text) : message(std::move(text)) {}
    QString message;
};

// `what` names the failed step and is put before the library's text, as in "STARTTLS: " followed
// by the curl message.
void smtpCheck(CURLcode code, const char* what) {
    if (code != CURLE_OK)
        throw SmtpFailure(QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromUtf8(curl_easy_strerror(code)));
}

void mimeCheck(CURLcode code) {
    if (code != CURLE_OK) throw SmtpFailure(QString::fromUtf8(curl_easy_strerror(code)));
}

// When appending fails, curl returns null and leaves the old list as it was, so the caller's
// owning pointer still frees it during the throw.
curl_slist* appendLine(curl_slist* list, const QByteArray& line) {
    curl_slist* next = curl_slist_append(list, line.constData());
    if (!next) throw SmtpFailure(QStringLiteral("out of memory"));
    return next;
}

// The library's codes grouped by what the user can do about them.
SmtpTransfer::Failure failureOf(CURLcode code) {
    using F = SmtpTransfer::Failure;
    // The choice rests on the curl code alone: a refused login becomes SignIn, a certificate that
    // fails verification becomes SecureConnection, and a code not listed becomes Other.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return F::Connection;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return F::SecureConnection;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return F::SignIn;
    default:
        return F::Other;
    }
}

// Sends one message to one recipient and blocks until the transfer ends. It sets the options, then
// the recipient and header lists, then the MIME parts, and performs the transfer last. Each call
// has its own curl handle, so calls share nothing but the global set-up.
SmtpTransfer::Result sendWithCurl(const SmtpTransfer::Job& job, const QList<QByteArray>& headerLines,
                                  const QList<QByteArray>& dispositions) {
    try {
        initCurlOnce();
        std::unique_ptr<CURL, CurlEasyFree> curl(curl_easy_init());
        if (!curl) throw SmtpFailure(QStringLiteral("cannot start the mail client"));
        CURL* c = curl.get();
        char errorBuffer[CURL_ERROR_SIZE] = {0};

        const QByteArray url = "smtp://" + job.host.toUtf8() + ':' + QByteArray::number(job.port);
        const QByteArray user = job.user.toUtf8();
        // Not const, because it is overwritten after the transfer.
        QByteArray password = job.password.toUtf8();
        // The mail envelope wants its addresses in angle brackets.
        const QByteArray from = '<' + job.fromAddress.toUtf8() + '>';
        const QByteArray to = '<' + job.to.toUtf8() + '>';

        smtpCheck(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer), "error buffer");
        smtpCheck(curl_easy_setopt(c, CURLOPT_VERBOSE, 0L), "verbose");
        // Keeps curl from using signals for its time-outs, which would be unsound in a program
        // with several threads.
        smtpCheck(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L), "signals");
        smtpCheck(curl_easy_setopt(c, CURLOPT_URL, url.constData()), "server address");
        // Plain connection upgraded with STARTTLS; no upgrade, no login.
        smtpCheck(curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)), "STARTTLS");
        smtpCheck(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L), "certificate check");
        smtpCheck(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L), "host name check");
        // Clearing the default file and directory leaves the certificates in job.caPem as the
        // authorities the server is checked against.
        smtpCheck(curl_easy_setopt(c, CURLOPT_CAINFO, nullptr), "authorities");
        smtpCheck(curl_easy_setopt(c, CURLOPT_CAPATH, nullptr), "authorities");
        // The const_cast is there because curl_blob holds a plain void pointer; with
        // CURL_BLOB_COPY curl takes its own copy of the bytes.
        curl_blob ca{const_cast<char*>(job.caPem.constData()), size_t(job.caPem.size()), CURL_BLOB_COPY};
        smtpCheck(curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &ca), "authorities");
        // One setting serves three separate limits. With 30, connecting may take 30 seconds, each
        // server reply 30 seconds, and a transfer slower than 1 byte per second is dropped after
        // 30 seconds. None of them caps the total, so a large message on a slow line may take
        // longer while bytes keep moving.
        smtpCheck(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(job.timeoutSeconds)), "connect time-out");
        smtpCheck(curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(job.timeoutSeconds)), "reply time-out");
        // A server that stops reading or writing mid-way counts as silent too.
        smtpCheck(curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L), "stall limit");
        smtpCheck(curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(job.timeoutSeconds)), "stall limit");
        smtpCheck(curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()), "user name");
        smtpCheck(curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData()), "password");
        smtpCheck(curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData()), "sender");
        // Curl keeps a pointer to this list and does not copy it, so the list must live until
        // curl_easy_perform returns. The same holds for headerList and mime below.
        std::unique_ptr<curl_slist, CurlListFree> recipients(appendLine(nullptr, to));
        smtpCheck(curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get()), "recipient");

        // Appending to a list keeps its head, so the owner stays valid.
        std::unique_ptr<curl_slist, CurlListFree> headerList;
        for (const QByteArray& line : headerLines) {
            curl_slist* head = appendLine(headerList.get(), line);
            // Only the first line sets the owner. Later appends return the same head, and a reset
            // to that pointer would free the list still in use.
            if (!headerList) headerList.reset(head);
        }
        smtpCheck(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get()), "headers");

        std::unique_ptr<curl_mime, CurlMimeFree> mime(curl_mime_init(c));
        if (!mime) throw SmtpFailure(QStringLiteral("out of memory"));
        const QByteArray html = job.html.toUtf8();
        curl_mimepart* body = curl_mime_addpart(mime.get());
        // curl_mime_data copies the bytes, so the part does not depend on `html` afterwards.
        mimeCheck(curl_mime_data(body, html.constData(), size_t(html.size())));
        mimeCheck(curl_mime_type(body, "text/html; charset=UTF-8"));
        // Quoted-printable keeps lines short and turns non-ASCII bytes into plain ASCII, so the
        // text passes servers that limit either.
        mimeCheck(curl_mime_encoder(body, "quoted-printable"));
        // Dispositions and attachments are paired by index, so the counts must agree before the
        // loop reads dispositions.at(i): two attachments with one disposition stop here.
        if (dispositions.size() != job.attachments.size()) throw SmtpFailure(QStringLiteral("attachment headers missing"));
        for (qsizetype i = 0; i < job.attachments.size(); ++i) {
            const EmailAttachment& a = job.attachments.at(i);
            // The content is held through a pointer; a missing one fails the whole message instead
            // of sending it without the file.
            if (!a.bytes) throw SmtpFailure(QStringLiteral("attachment without content: ") + a.name);
            curl_mimepart* part = curl_mime_addpart(mime.get());
            // An attachment without a type goes out as generic binary data.
            const QByteArray type = (a.type.isEmpty() ? QStringLiteral("application/octet-stream") : a.type).toUtf8();
            mimeCheck(curl_mime_data(part, a.bytes->constData(), size_t(a.bytes->size())));
            // The name as the mail standards encode it; the library would
            // write its bytes raw. The part takes the list over.
            mimeCheck(curl_mime_headers(part, appendLine(nullptr, dispositions.at(i)), 1));
            mimeCheck(curl_mime_type(part, type.constData()));
            mimeCheck(curl_mime_encoder(part, "base64"));
        }
        smtpCheck(curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()), "message");

        const CURLcode sent = curl_easy_perform(c);
        // Blanks this local copy as soon as the transfer is over, before the outcome is looked at,
        // so that success and failure both pass through it.
        password.fill('\0');
        if (sent != CURLE_OK) {
            QString text = QString::fromUtf8(curl_easy_strerror(sent));
            // The buffer starts zeroed, so a first byte other than zero means curl wrote a more
            // exact reason, which is added to the general text.
            if (errorBuffer[0]) text += QStringLiteral(": ") + QString::fromUtf8(errorBuffer).trimmed();
            return SmtpTransfer::Result{false, text, failureOf(sent)};
        }
        return SmtpTransfer::Result{true, QString(), SmtpTransfer::Failure::None};
    } catch (const SmtpFailure& failure) {
        // All the throws above come before curl_easy_perform, so a failure reported from here
        // means that nothing was sent.
        return SmtpTransfer::Result{false, failure.message, SmtpTransfer::Failure::Other};
    }
}

}  // namespace

// The outcome, including set-up errors, is delivered through `result`, which is overwritten whole.
extern "C" Q_DECL_EXPORT void navo_smtp_send(const SmtpTransfer::Job& job, const QList<QByteArray>& headerLines,
                                             const QList<QByteArray>& attachmentDispositions,
                                             SmtpTransfer::Result& result) {
    result = sendWithCurl(job, headerLines, attachmentDispositions);
}

static_assert(std::is_same_v<decltype(&navo_smtp_send), SmtpModuleSend>, "the entry SmtpTransfer looks up");
