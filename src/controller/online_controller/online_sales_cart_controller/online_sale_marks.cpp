#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"

#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The guard's small files as read back (at the next post, after any stop):
// whatever their bytes, a mark or nothing, and the numbers that are still
// readable.

namespace {

// An amount the guard wrote; 0 when the bytes hold none.
double amountAt(const QJsonObject& o, const char* key) {
    return JsonRead::finiteDouble(o.value(QLatin1String(key)).toVariant());
}

}  // namespace

std::optional<OnlineSaleGuard::Mark> OnlineSaleGuard::readMark(const QByteArray& text) {
    if (text.isEmpty()) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    if (o.isEmpty()) return std::nullopt;
    Mark m;
    m.at = QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    m.branchId = o.value(QStringLiteral("branch_id")).toString();
    m.totalAmount = amountAt(o, "total_amount");
    m.taxAmount = amountAt(o, "tax_amount");
    m.finalAmount = amountAt(o, "final_amount");
    m.paymentMethod = o.value(QStringLiteral("payment_method")).toString();
    m.customerName = o.value(QStringLiteral("customer_name")).toString();
    m.userId = o.value(QStringLiteral("user_id")).toString();
    m.deviceId = o.value(QStringLiteral("device_id")).toString();
    m.httpStatus = o.value(QStringLiteral("http_status")).toInt();
    return m;
}

QList<OnlineSaleGuard::Owned> OnlineSaleGuard::readOwned(const QByteArray& text) {
    QList<Owned> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text).array()) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("id")).toString().trimmed();
        if (id.isEmpty()) continue;
        Owned owned{id, QDateTime::fromString(o.value(QStringLiteral("mark")).toString(), Qt::ISODateWithMs)};
        // Numbers kept by earlier versions carry no amounts.
        if (o.contains(QStringLiteral("final_amount"))) {
            owned.faceKnown = true;
            owned.totalAmount = amountAt(o, "total_amount");
            owned.taxAmount = amountAt(o, "tax_amount");
            owned.finalAmount = amountAt(o, "final_amount");
            owned.paymentMethod = o.value(QStringLiteral("payment_method")).toString();
            owned.partyName = o.value(QStringLiteral("party")).toString();
        }
        out.append(owned);
    }
    return out;
}
