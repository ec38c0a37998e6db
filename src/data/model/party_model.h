#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What customers and suppliers share: identity, contact, the national address,
// the stored balance and the opening balance. Ids and amounts are held as text.
class PartyModel {
public:
    std::optional<QString> id;
    std::optional<QString> branchId;
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> taxNumber;
    std::optional<QString> email;
    std::optional<QString> commercialRegister;
    std::optional<QString> buildingNumber;
    std::optional<QString> streetName;
    std::optional<QString> district;
    std::optional<QString> city;
    std::optional<QString> postalCode;
    std::optional<QString> additionalNumber;
    std::optional<QString> balance;
    std::optional<QString> openingBalance;  // "0" when not given
    std::optional<QString> date;

protected:
    void readParty(const QVariantMap& json);
    void writeParty(QVariantMap& m) const;
};
