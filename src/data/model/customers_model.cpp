#include "data/model/customers_model.h"

#include "data/model/json_read.h"

CustomersModel CustomersModel::fromJson(const QVariantMap& json) {
    CustomersModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    r.name = JsonRead::string(json, QStringLiteral("name"));
    r.address = JsonRead::string(json, QStringLiteral("address"));
    r.phone = JsonRead::string(json, QStringLiteral("phone"));
    r.taxNumber = JsonRead::string(json, QStringLiteral("tax_number"));
    r.email = JsonRead::string(json, QStringLiteral("email"));
    r.commercialRegister = JsonRead::string(json, QStringLiteral("commercial_register"));
    r.buildingNumber = JsonRead::textOrNull(json, QStringLiteral("building_number"));
    r.streetName = JsonRead::string(json, QStringLiteral("street_name"));
    r.district = JsonRead::string(json, QStringLiteral("district"));
    r.city = JsonRead::string(json, QStringLiteral("city"));
    r.postalCode = JsonRead::string(json, QStringLiteral("postal_code"));
    r.additionalNumber = JsonRead::string(json, QStringLiteral("additional_number"));
    r.balance = JsonRead::text(json, QStringLiteral("balance"));
    r.creditLimit = JsonRead::isNull(json.value(QStringLiteral("credit_limit"))) ? QStringLiteral("0") : JsonRead::text(json, QStringLiteral("credit_limit"));
    r.openingBalance = JsonRead::isNull(json.value(QStringLiteral("opening_balance"))) ? QStringLiteral("0") : JsonRead::text(json, QStringLiteral("opening_balance"));
    r.date = JsonRead::text(json, QStringLiteral("date"));
    return r;
}

QVariantMap CustomersModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("name"), JsonRead::value(name));
    m.insert(QStringLiteral("address"), JsonRead::value(address));
    m.insert(QStringLiteral("phone"), JsonRead::value(phone));
    m.insert(QStringLiteral("tax_number"), JsonRead::value(taxNumber));
    m.insert(QStringLiteral("email"), JsonRead::value(email));
    m.insert(QStringLiteral("commercial_register"), JsonRead::value(commercialRegister));
    m.insert(QStringLiteral("building_number"), JsonRead::value(buildingNumber));
    m.insert(QStringLiteral("street_name"), JsonRead::value(streetName));
    m.insert(QStringLiteral("district"), JsonRead::value(district));
    m.insert(QStringLiteral("city"), JsonRead::value(city));
    m.insert(QStringLiteral("postal_code"), JsonRead::value(postalCode));
    m.insert(QStringLiteral("additional_number"), JsonRead::value(additionalNumber));
    m.insert(QStringLiteral("balance"), JsonRead::value(balance));
    m.insert(QStringLiteral("credit_limit"), JsonRead::value(creditLimit));
    m.insert(QStringLiteral("opening_balance"), JsonRead::value(openingBalance));
    m.insert(QStringLiteral("date"), JsonRead::value(date));
    return m;
}
