/*
 * Moves the shared fields of a party between a map and the object. readParty() and writeParty()
 * use the same seventeen keys, so a field added to one has to be added to the other or it is lost
 * on the way through.
 */
#include "data/model/party_model.h"

#include "core/functions/json_read.h"

// Assigns the fields of this object one by one, so if a reader throws partway, the fields before
// it already hold the new values.
void PartyModel::readParty(const QVariantMap& json) {
    id = JsonRead::text(json, QStringLiteral("id"));
    branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    name = JsonRead::string(json, QStringLiteral("name"));
    address = JsonRead::string(json, QStringLiteral("address"));
    phone = JsonRead::string(json, QStringLiteral("phone"));
    taxNumber = JsonRead::string(json, QStringLiteral("tax_number"));
    email = JsonRead::string(json, QStringLiteral("email"));
    commercialRegister = JsonRead::string(json, QStringLiteral("commercial_register"));
    buildingNumber = JsonRead::textOrNull(json, QStringLiteral("building_number"));
    streetName = JsonRead::string(json, QStringLiteral("street_name"));
    district = JsonRead::string(json, QStringLiteral("district"));
    city = JsonRead::string(json, QStringLiteral("city"));
    postalCode = JsonRead::string(json, QStringLiteral("postal_code"));
    additionalNumber = JsonRead::string(json, QStringLiteral("additional_number"));
    balance = JsonRead::text(json, QStringLiteral("balance"));
    // A null opening balance becomes the text "0", and writeParty() then writes that "0" instead
    // of a null. The current balance above has no such fallback here.
    openingBalance = JsonRead::isNull(json.value(QStringLiteral("opening_balance")))
        ? QStringLiteral("0") : JsonRead::text(json, QStringLiteral("opening_balance"));
    date = JsonRead::text(json, QStringLiteral("date"));
}

// Inserts into the caller's map: the seventeen keys replace entries of the same name, and other
// keys stay, so a caller can add its own before or after.
void PartyModel::writeParty(QVariantMap& m) const {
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
    m.insert(QStringLiteral("opening_balance"), JsonRead::value(openingBalance));
    m.insert(QStringLiteral("date"), JsonRead::value(date));
}
