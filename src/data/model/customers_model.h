#pragma once

#include "data/model/party_model.h"

// One customer: a party with a credit limit.
class CustomersModel : public PartyModel {
public:
    std::optional<QString> creditLimit;  // "0" when not given

    static CustomersModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
