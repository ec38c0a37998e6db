/*
 * Turns one voucher line into its record and back, with two readers for two forms of input: a
 * variant map, or an object of a decoded JSON array. Both give an empty id and a quantity of 0
 * when those values are absent, and both use the column names that toJson writes.
 */
#include "data/model/transaction_item_model.h"

#include "core/functions/json_read.h"
#include "data/model/warehouse_json_read.h"

TransactionItemModel TransactionItemModel::fromJson(const QVariantMap& json) {
    using namespace WarehouseJsonRead;
    TransactionItemModel m;
    m.itemId = idText(json, QStringLiteral("item_id")).value_or(QString());
    m.itemCode = textOr(json, QStringLiteral("item_code"));
    m.itemNameAr = textOr(json, QStringLiteral("item_name_ar"));
    m.itemNameEn = textOr(json, QStringLiteral("item_name_en"));
    m.quantity = JsonRead::realOrNull(json, QStringLiteral("quantity")).value_or(0.0);
    return m;
}

QVariantMap TransactionItemModel::toJson() const {
    return {{QStringLiteral("item_id"), itemId},
            {QStringLiteral("item_code"), itemCode},
            {QStringLiteral("item_name_ar"), itemNameAr},
            {QStringLiteral("item_name_en"), itemNameEn},
            {QStringLiteral("quantity"), quantity}};
}

namespace {

// A missing key and a null both give an empty text; a number or a boolean is refused instead of
// being turned into text.
QString lineText(const QJsonObject& json, const QString& key) {
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return {};
    if (!v.isString()) throw JsonRead::RecordReadError(QStringLiteral("\"%1\": expected text").arg(key));
    return v.toString();
}

}  // namespace

TransactionItemModel TransactionItemModel::fromJsonObject(const QJsonObject& json) {
    TransactionItemModel m;
    const QJsonValue id = json.value(QLatin1String("item_id"));
    // A text id is kept as it stands. A number goes through idText in a one-entry map, so both
    // readers share its rule for whole numbers.
    if (id.isString()) m.itemId = id.toString();
    else if (!id.isUndefined() && !id.isNull())
        m.itemId = WarehouseJsonRead::idText({{QStringLiteral("item_id"), id.toVariant()}}, QStringLiteral("item_id")).value_or(QString());
    m.itemCode = lineText(json, QStringLiteral("item_code"));
    m.itemNameAr = lineText(json, QStringLiteral("item_name_ar"));
    m.itemNameEn = lineText(json, QStringLiteral("item_name_en"));
    const QJsonValue q = json.value(QLatin1String("quantity"));
    // A null quantity, or one of another kind such as a boolean, matches neither branch and keeps
    // the default 0.
    if (q.isDouble()) m.quantity = JsonRead::safeDouble(q.toVariant());
    else if (q.isString()) m.quantity = JsonRead::realOrNull({{QStringLiteral("quantity"), q.toString()}}, QStringLiteral("quantity")).value_or(0.0);
    return m;
}
