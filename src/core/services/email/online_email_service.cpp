/*
 * Turns an e-mail into one percent-encoded form POST and reports the result through dialogs and
 * the caller's callback. Attachments are checked before the network is touched; the HTML is then
 * reduced to plain text and the files travel as base64 inside a JSON array. A refusal before the
 * POST is answered through the event loop, while a sent request is answered from the reply's
 * finished handler. Both ways share one wrapper that drops the answer when the receiver has been
 * destroyed.
 */
#include "core/services/email/online_email_service.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/outside_server_request.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/app_end.h"
#include "core/services/my_services.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// Names and values are both escaped, so the "&" and "=" left in the body are separators only: to
// "a&b" and title "x y" give "to=a%26b&title=x%20y".
QByteArray onlineEmailForm(const QList<std::pair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// For failures that bring no readable answer from the server. An attachment over the limit and a
// refusal by the server show dialogs of their own.
void onlineEmailFailed(const QString& error) {
    Console::print(QStringLiteral("❌ EMAIL ERROR => ") + error);
    Console::print(QStringLiteral("OnlineEmailService::sendEmail"));
    CustomDefaultDialogs::error(EmailAttachmentLimit::pick(QStringLiteral("خطأ"), QStringLiteral("Error")), error);
}

}  // namespace

OnlineEmailService::OnlineEmailService(QObject* parent) : QObject(parent), m_nam(new QNetworkAccessManager(this)) {}

OnlineEmailService* OnlineEmailService::instance() {
    // Gone at the start of the application's end, as the shared request
    // client is: its client's connection thread then ends while Qt still
    // stands, never racing the process's last steps.
    static QPointer<OnlineEmailService> service;
    if (!service) service = new OnlineEmailService(AppEnd::owner());
    return service;
}

QString OnlineEmailService::plainTextBody(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entities(QStringLiteral("&(lt|gt|amp|quot|#39);"));
    QString text = html;
    // Must come before the tags are removed, or the line breaks would go with them. Entities are
    // read back last for a similar reason: "&lt;b&gt;" is text the reader should see as "<b>", and
    // decoding it earlier would make it a tag to delete.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.remove(tags);
    // One pass, so "&amp;lt;" reads back as "&lt;" and not as "<".
    QString out;
    // End of the last entity copied so far. For "a &lt; b" the match starts at 2, so "a " and "<"
    // are added and this becomes 6; the tail " b" is added after the loop.
    qsizetype copied = 0;
    auto it = entities.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(copied, m.capturedStart() - copied);
        const QString name = m.captured(1);
        out += name == QLatin1String("lt")     ? QStringLiteral("<")
             : name == QLatin1String("gt")     ? QStringLiteral(">")
             : name == QLatin1String("amp")    ? QStringLiteral("&")
             : name == QLatin1String("quot")   ? QStringLiteral("\"")
                                               : QStringLiteral("'");
        copied = m.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    return out;
}

void OnlineEmailService::sendEmail(const QString& to, const QString& subject, const QString& html,
                                   const QList<EmailAttachment>& attachments, QObject* receiver, Done done) {
    QPointer<QObject> guard(receiver);
    // A cleared QPointer looks the same as one that was null from the start. This flag tells them
    // apart: without a receiver the callback still runs, with a destroyed one it does not.
    const bool hadReceiver = receiver != nullptr;
    const auto answer = [guard, hadReceiver, done](bool ok) {
        if (!done || (hadReceiver && !guard)) return;
        done(ok);
    };
    // Queued, so the callback does not run inside sendEmail, before the caller has finished its
    // own work after the call.
    const auto later = [this, answer](bool ok) { QMetaObject::invokeMethod(this, [answer, ok] { answer(ok); }, Qt::QueuedConnection); };

    if (const auto tooLarge = EmailAttachmentLimit::firstTooLarge(attachments)) {
        EmailAttachmentLimit::showTooLarge(attachments.at(*tooLarge));
        later(false);
        return;
    }
    // Base64 makes four characters of every three bytes, so a file at the 10 MB limit adds about
    // 14 million characters here, before the form escaping.
    QJsonArray files;
    for (const EmailAttachment& a : attachments) {
        if (!a.bytes) {
            onlineEmailFailed(QStringLiteral("attachment without content: ") + a.name);
            later(false);
            return;
        }
        files.append(QJsonObject{{QStringLiteral("name"), a.name}, {QStringLiteral("data"), QString::fromLatin1(a.bytes->toBase64())}});
    }
    const QByteArray body = onlineEmailForm({
        {QStringLiteral("to"), to},
        {QStringLiteral("title"), subject},
        {QStringLiteral("body"), plainTextBody(html)},
        {QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
        {QStringLiteral("attachments"), QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact))},
    });

    QNetworkRequest req = OutsideServerRequest::make(QUrl(AppLink::sendEmail()));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    QNetworkReply* reply = m_nam->post(req, body);
    const std::shared_ptr<bool> timedOut = OutsideServerRequest::limit(reply, m_timeoutMs).timedOut;

    // With the service as context, the handler is disconnected when the service is destroyed, and
    // the callback is then not called.
    connect(reply, &QNetworkReply::finished, this, [reply, answer, timedOut] {
        reply->deleteLater();
        // An HTTP error such as 500 also sets error(), but it has a status code. It goes on to the
        // parsing below, so that a message in the server's JSON can still reach the user.
        if (reply->error() != QNetworkReply::NoError && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
            onlineEmailFailed(*timedOut ? QStringLiteral("the server did not answer in time") : reply->errorString());
            answer(false);
            return;
        }
        const QByteArray text = reply->readAll();
        Console::print(QStringLiteral("EMAIL STATUS => ")
                       + QString::number(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
        Console::print(QStringLiteral("EMAIL RESPONSE => ") + QString::fromUtf8(text));
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
        // Valid JSON is not enough: "[]" parses without an error but is no object, hence the two
        // texts.
        if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
            onlineEmailFailed(parseError.error != QJsonParseError::NoError
                                  ? QStringLiteral("FormatException: ") + parseError.errorString()
                                  : QStringLiteral("FormatException: the reply is not a JSON object"));
            answer(false);
            return;
        }
        const QJsonObject json = doc.object();
        if (CrudOutcome::succeeded(json)) {
            answer(true);
            return;
        }
        const QJsonValue message = json.value(QStringLiteral("message"));
        // A missing, empty or non-string message falls back to the general text, so the dialog is
        // not blank.
        const QString shown = message.isString() && !message.toString().isEmpty()
            ? message.toString()
            : EmailAttachmentLimit::pick(QStringLiteral("فشل إرسال البريد"), QStringLiteral("Failed to send email"));
        CustomDefaultDialogs::error(EmailAttachmentLimit::pick(QStringLiteral("خطأ في الإرسال"), QStringLiteral("Send Error")), shown);
        answer(false);
    });
}
