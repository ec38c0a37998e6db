#include "data/model/customers_model.h"

#include "core/functions/json_read.h"

CustomersModel CustomersModel::fromJson(const QVariantMap& json) {
    CustomersModel r;
    r.readParty(json);
    r.creditLimit = JsonRead::isNull(json.value(QStringLiteral("credit_limit")))
        ? QStringLiteral("0") : JsonRead::text(json, QStringLiteral("credit_limit"));
    return r;
}

QVariantMap CustomersModel::toJson() const {
    QVariantMap m;
    writeParty(m);
    m.insert(QStringLiteral("credit_limit"), JsonRead::value(creditLimit));
    return m;
}
