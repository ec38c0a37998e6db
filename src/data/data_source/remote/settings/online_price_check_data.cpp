/*
 * Asks the server whether prices are missing and turns the reply's count into a verdict. Both
 * checks go through post, which boils a failure of any sort down to an empty optional; they then
 * read the count, and one of them the items too. Only a count above zero makes the verdict
 * Blocked; otherwise it stays as PriceCheckVerdict sets it by default.
 */
#include "data/data_source/remote/settings/online_price_check_data.h"

#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/my_services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrl>

#include <cmath>

OnlinePriceCheckData::OnlinePriceCheckData(QObject* parent) : QObject(parent) {}

void OnlinePriceCheckData::post(const QVariantMap& fields,
                                std::function<void(const std::optional<QJsonObject>&)> done) {
    // Both checks use this one address and differ only in the fields: none for unpriced units,
    // branch and user type for items without a price.
    const QUrl url(AppLink::itemsCheckPrices());
    Crud::sendForm(
        url, fields, m_timeoutMs, this,
        [done](QNetworkReply* reply, bool timedOut) {
            std::optional<QJsonObject> result;
            // Qt also reports HTTP statuses of 400 and above as an error here, so the body of such
            // a reply is not read.
            if (!timedOut && reply->error() == QNetworkReply::NoError) {
                const QString text = Crud::decodeReplyText(reply->readAll(),
                                                           reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                QJsonParseError err{};
                const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(text).toUtf8(), &err);
                // Valid JSON that is not an object, such as a bare list, counts as no reply.
                if (err.error == QJsonParseError::NoError && doc.isObject()) result = doc.object();
            }
            if (!result) Console::print(QStringLiteral("check_prices: no usable reply, the check is skipped"));
            // Called on failure too, so a waiting caller goes on. Calling an empty std::function
            // would throw, hence the test.
            if (done) done(result);
        },
        m_timeoutMs);
}

void OnlinePriceCheckData::checkUnpricedUnits(Done done) {
    post({}, [done](const std::optional<QJsonObject>& reply) {
        PriceCheckVerdict v;
        const int n = reply ? countOf(*reply) : 0;
        // The item list is left empty: this check reports only how many there are.
        if (n > 0) v = {PriceCheckVerdict::Outcome::Blocked, n, {}};
        if (done) done(v);
    });
}

void OnlinePriceCheckData::checkItemsWithoutPrice(Done done) {
    // Read at each call, so a branch changed since the last check is the one sent.
    const Preferences& p = prefs();
    const QVariantMap fields{{QStringLiteral("branch_id"), p.getString(QStringLiteral("branch_id"))},
                             {QStringLiteral("user_type"), p.getString(QStringLiteral("userType"))}};
    post(fields, [done](const std::optional<QJsonObject>& reply) {
        PriceCheckVerdict v;
        const int n = reply ? countOf(*reply) : 0;
        if (n > 0) v = {PriceCheckVerdict::Outcome::Blocked, n, itemsOf(*reply)};
        if (done) done(v);
    });
}

int OnlinePriceCheckData::countOf(const QJsonObject& reply) {
    const QJsonValue v = reply.value(QStringLiteral("count"));
    // The cast drops any fraction: 3.9 counts as 3.
    if (v.isDouble()) return int(JsonRead::safeDouble(v.toVariant()));
    if (v.isString()) {
        bool ok = false;
        // The whole text must be an integer: " 12 " gives 12, while "12.5" gives 0.
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QVariantList OnlinePriceCheckData::itemsOf(const QJsonObject& reply) {
    QVariantList items;
    const QJsonArray list = reply.value(QStringLiteral("items")).toArray();
    // An entry that is not an object still adds a map, with its three texts empty.
    for (const QJsonValue& entry : list) {
        const QJsonObject o = entry.toObject();
        auto field = [&o](const char* key) {
            const QJsonValue v = o.value(QString::fromLatin1(key));
            if (v.isString()) return v.toString();
            if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            // Null, a missing key, a list or an object all read as empty text.
            if (!v.isDouble()) return QString();
            const double d = JsonRead::safeDouble(v.toVariant());
            // Ids arrive as JSON numbers; a whole one reads "7", not "7.0".
            if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
            // 17 significant digits are enough to get the same double back, though they can show
            // its rounding: 2.5 reads "2.5", but 0.1 reads "0.10000000000000001".
            return QString::number(d, 'g', 17);
        };
        items.append(QVariantMap{{QStringLiteral("id"), field("id")},
                                 {QStringLiteral("name_ar"), field("name_ar")},
                                 {QStringLiteral("name_en"), field("name_en")}});
    }
    return items;
}
