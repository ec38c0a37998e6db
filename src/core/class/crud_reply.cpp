#include "core/class/crud.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

// What Crud makes of a reply's bytes, apart from the transport, so that every
// reader of a server reply (and the fuzz targets) reads it one way.

QString Crud::_cleanJson(const QString& text) {
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    qsizetype start = -1;
    if (brace >= 0 && bracket >= 0)
        start = qMin(brace, bracket);
    else
        start = brace >= 0 ? brace : bracket;
    if (start <= 0) return text;
    return text.mid(start);
}

namespace {

// The reply's media type and charset parameter (lower-cased type, charset as
// written, empty when absent).
std::pair<QByteArray, QByteArray> replyTypeAndCharset(const QByteArray& contentType) {
    const QList<QByteArray> params = contentType.split(';');
    const QByteArray mime = params.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray p = params.at(i).trimmed();
        if (p.toLower().startsWith("charset=")) {
            charset = p.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"')) charset = charset.mid(1, charset.size() - 2);
        }
    }
    return {mime, charset};
}

}  // namespace

QString Crud::decodeReplyText(const QByteArray& body, const QByteArray& contentType) {
    const auto [mime, charset] = replyTypeAndCharset(contentType);
    if (charset.isEmpty()) {
        if (mime == "application/json") return QString::fromUtf8(body);
        return QString::fromLatin1(body);
    }
    QStringDecoder decoder(charset.constData());
    // A charset that Qt cannot decode is read as ISO-8859-1, which at least
    // keeps every byte.
    if (!decoder.isValid()) return QString::fromLatin1(body);
    return decoder.decode(body);
}

QByteArray Crud::jsonBytes(const QByteArray& body, const QByteArray& contentType) {
    const auto [mime, charset] = replyTypeAndCharset(contentType);
    const QByteArray lower = charset.toLower();
    const bool utf8 = lower == "utf-8" || lower == "utf8" || (charset.isEmpty() && mime == "application/json");
    // Read exactly as decodeReplyText reads it, without the round trip
    // through UTF-16 when the bytes are UTF-8 already.
    QByteArray bytes = utf8 ? body : decodeReplyText(body, contentType).toUtf8();
    const qsizetype brace = bytes.indexOf('{');
    const qsizetype bracket = bytes.indexOf('[');
    const qsizetype start = brace >= 0 && bracket >= 0 ? qMin(brace, bracket) : (brace >= 0 ? brace : bracket);
    if (start > 0) bytes.remove(0, start);
    return bytes;
}

CrudResult Crud::decodeReply(const QString& text) {
    const QString json = Crud::_cleanJson(text);
    if (json.trimmed().isEmpty()) return CrudResult::fail(StatusRequest::serverException, QStringLiteral("empty reply"));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        return CrudResult::fail(StatusRequest::serverException, QStringLiteral("invalid JSON: ") + err.errorString());
    if (!doc.isObject())
        return CrudResult::fail(StatusRequest::serverException, QStringLiteral("the reply is not a JSON object"));
    return CrudResult::ok(doc.object());
}
