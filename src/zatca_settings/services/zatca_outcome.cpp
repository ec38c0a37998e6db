/*
 * Translates the signing service's JSON answer into the text and column values the invoice tables
 * store, and supplies the previous hash the next signature needs. The functions only compute;
 * writing the result is left to the caller. textOf and jsonText are the base on which sentColumns
 * and failureText build.
 */
#include "core/class/crud_outcome.h"
#include "zatca_settings/services/zatca_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace ZatcaOutcome {

QString pihOf(const ZatcaSettings& settings) {
    // An empty stored hash counts as none, so a blank column starts the chain with the initial
    // value instead of signing against an empty hash.
    return settings.lastPih && !settings.lastPih->isEmpty() ? *settings.lastPih : kInitialPih;
}

bool isSuccess(const QJsonObject& answer) {
    return CrudOutcome::succeeded(answer);
}

QString jsonText(const QJsonValue& value) {
    if (value.isObject()) return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray()) return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // QJsonDocument takes only an object or an array at the top, so a plain value is wrapped in an
    // array and the two brackets are cut off: true becomes "[true]" and then "true". A string
    // keeps its quotes here, which is why textOf returns strings before it gets this far.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString textOf(const QJsonObject& answer, const QString& key) {
    const QJsonValue v = answer.value(key);
    // The empty text, never a null string: it is stored as '' and not NULL.
    if (v.isNull() || v.isUndefined()) return QStringLiteral("");
    if (v.isString()) return v.toString();
    return jsonText(v);
}

QVariantMap sentColumns(const QJsonObject& answer) {
    // Unlike textOf, this keeps a missing member as a null value, so the optional XML columns can
    // tell "not given" from an empty text.
    const auto orNull = [&answer](const char* key) -> QVariant {
        const QJsonValue v = answer.value(QLatin1String(key));
        if (v.isNull() || v.isUndefined()) return {};
        return textOf(answer, QLatin1String(key));
    };
    const QJsonValue response = answer.value(QLatin1String("zatcaResponse"));
    // Read once, so that sentAt and clearedAt are identical.
    const QString now = ZatcaTime::now();
    return {
        {QStringLiteral("status"), QStringLiteral("sent")},
        {QStringLiteral("uuid"), textOf(answer, QStringLiteral("uuid"))},
        {QStringLiteral("invoiceHash"), textOf(answer, QStringLiteral("invoiceHash"))},
        {QStringLiteral("xmlBase64"), orNull("xmlBase64")},
        {QStringLiteral("clearedInvoice"), orNull("clearedInvoice")},
        {QStringLiteral("zatcaResponse"),
         response.isUndefined() || response.isNull() ? QStringLiteral("{}") : jsonText(response)},
        {QStringLiteral("sentAt"), now},
        {QStringLiteral("clearedAt"), now},
        // A failure of an earlier try no longer describes the invoice.
        {QStringLiteral("errorMessage"), QVariant()},
    };
}

QString failureText(const QJsonObject& answer, bool useDetail, const QString& fallback) {
    // A message that is not a string comes back as its JSON text; an absent, null or empty one
    // moves on to the next choice.
    const QString message = textOf(answer, QStringLiteral("message"));
    if (!message.isEmpty()) return message;
    if (useDetail) {
        const QString detail = textOf(answer, QStringLiteral("detail"));
        if (!detail.isEmpty()) return detail;
    }
    return fallback;
}

}  // namespace ZatcaOutcome
