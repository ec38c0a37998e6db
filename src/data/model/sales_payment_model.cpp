/*
 * Converts one payment between its keyed map and typed optional fields. The map overload only
 * wraps its argument in a JsonRead::MapRecord and hands it to the Record overload, so both sources
 * follow one set of reading rules.
 */
#include "data/model/sales_payment_model.h"

#include "core/functions/json_read.h"

SalesPaymentModel SalesPaymentModel::fromJson(const QVariantMap& json) { return fromJson(JsonRead::MapRecord(json)); }

SalesPaymentModel SalesPaymentModel::fromJson(const JsonRead::Record& json) {
    (void)JsonRead::integer(json, QStringLiteral("invoice_id"));  // must be an integer or null; not kept
    (void)JsonRead::integer(json, QStringLiteral("customer_id"));  // must be an integer or null; not kept
    SalesPaymentModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.paidAmount = JsonRead::realOrNull(json, QStringLiteral("paid_amount"));
    r.paymentDate = JsonRead::string(json, QStringLiteral("payment_date"));
    r.paymentMethod = JsonRead::string(json, QStringLiteral("payment_method"));
    r.notes = JsonRead::string(json, QStringLiteral("notes"));
    return r;
}

// The five keys are written on every call, whatever the fields hold. invoice_id and customer_id
// are looked at on reading but not kept, so a round trip drops them.
QVariantMap SalesPaymentModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("paid_amount"), JsonRead::value(paidAmount));
    m.insert(QStringLiteral("payment_date"), JsonRead::value(paymentDate));
    m.insert(QStringLiteral("payment_method"), JsonRead::value(paymentMethod));
    m.insert(QStringLiteral("notes"), JsonRead::value(notes));
    return m;
}
