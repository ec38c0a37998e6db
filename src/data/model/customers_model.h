#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One customer. Ids and amounts are held as text.
class CustomersModel {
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
    std::optional<QString> creditLimit;  // "0" when not given
    std::optional<QString> openingBalance;  // "0" when not given
    std::optional<QString> date;

    static CustomersModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
