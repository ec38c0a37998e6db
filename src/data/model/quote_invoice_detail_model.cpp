/*
 * Converts one quotation line to and from a map and supplies the two id readers that
 * QuoteInvoiceModel uses for its own keys. Ids and texts are read strictly, while amounts fall
 * back to a default, so a bad number leaves the line usable but a bad id stops the read.
 */
#include "data/model/quote_invoice_detail_model.h"

#include "core/functions/json_read.h"

#include <cmath>

std::optional<qint64> QuoteInvoiceDetailModel::readId(const QVariantMap& json, const QString& key) {
    const QVariant v = json.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::Double) {
        const double d = JsonRead::safeDouble(v);
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return qint64(d);
    }
    return JsonRead::integer(json, key);
}

std::optional<QString> QuoteInvoiceDetailModel::readIdText(const QVariantMap& json, const QString& key) {
    const QVariant v = json.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::Double) {
        const double d = JsonRead::safeDouble(v);
        // A real with a fraction is not refused as in readId but falls through to textOf and is
        // kept as text.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return QString::number(qint64(d));
    }
    return JsonRead::textOf(v);
}

QuoteInvoiceDetailModel QuoteInvoiceDetailModel::fromJson(const QVariantMap& j) {
    QuoteInvoiceDetailModel m;
    m.id = readId(j, QStringLiteral("id"));
    m.quoteId = readId(j, QStringLiteral("quote_id"));
    m.productId = readIdText(j, QStringLiteral("product_id"));
    m.productName = JsonRead::string(j, QStringLiteral("product_name"));
    // The default applies only when no finite number was read, so a stored quantity of 0 stays 0
    // and does not turn into 1.
    m.quantity = JsonRead::finiteOrNull(j.value(QStringLiteral("quantity"))).value_or(1.0);
    m.unitPrice = JsonRead::finiteOrNull(j.value(QStringLiteral("unit_price"))).value_or(0.0);
    m.totalPrice = JsonRead::finiteOrNull(j.value(QStringLiteral("total_price"))).value_or(0.0);
    // unit cannot be absent: a null becomes an empty text here, and toJson then writes that empty
    // text.
    m.unit = JsonRead::string(j, QStringLiteral("unit")).value_or(QString());
    m.addonsPrice = JsonRead::finiteOrNull(j.value(QStringLiteral("addons_price"))).value_or(0.0);
    return m;
}

QVariantMap QuoteInvoiceDetailModel::toJson() const {
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("quote_id"), JsonRead::value(quoteId)},
            {QStringLiteral("product_id"), JsonRead::value(productId)},
            {QStringLiteral("product_name"), JsonRead::value(productName)},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("total_price"), totalPrice},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("addons_price"), addonsPrice}};
}
