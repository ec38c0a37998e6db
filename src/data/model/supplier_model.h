/*
 * Gives the shared party fields a supplier type with map conversion.
 */
#pragma once

#include "data/model/party_model.h"

// One supplier.
class SupplierModel : public PartyModel {
public:
    static SupplierModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
