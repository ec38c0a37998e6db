#include "zatca_settings/services/zatca_server_service.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

// What the e-invoicing services' replies come to, apart from the transport.

QJsonObject ZatcaServerService::signingError(const QString& message) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}};
}

QJsonObject ZatcaServerService::_decode(const QByteArray& body, int httpStatus) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error == QJsonParseError::NoError) {
        if (doc.isObject()) return doc.object();
        return ZatcaServerService::signingError(QStringLiteral("استجابة غير متوقّعة"));
    }
    // A bare JSON scalar ("true", "12") is JSON too, but not an object.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &parse);
    if (parse.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return ZatcaServerService::signingError(QStringLiteral("استجابة غير متوقّعة"));
    return ZatcaServerService::signingError(QStringLiteral("تعذّر قراءة الرد: ") + QString::number(httpStatus));
}

QVariantMap ZatcaWebService::zatcaError(const QString& message, const QString& key, const QVariant& value) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}, {key, value}};
}

QVariantMap ZatcaWebService::_decode(const QByteArray& body) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    const QString raw = QString::fromUtf8(body);
    if (err.error != QJsonParseError::NoError) {
        // Qt reads only an object or an array at the top; a lone JSON value
        // ("null", 5, "text") is still JSON, only not the expected object.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &err);
        const bool lone = err.error == QJsonParseError::NoError && wrapped.array().size() == 1;
        return ZatcaWebService::zatcaError(lone ? QStringLiteral("رد غير متوقع") : QStringLiteral("رد غير صالح"), QStringLiteral("raw"), raw);
    }
    if (!doc.isObject()) return ZatcaWebService::zatcaError(QStringLiteral("رد غير متوقع"), QStringLiteral("raw"), raw);
    return doc.object().toVariantMap();
}
