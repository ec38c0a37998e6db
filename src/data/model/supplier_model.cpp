/*
 * Reads and writes a supplier entirely through the helpers inherited from PartyModel.
 */
#include "data/model/supplier_model.h"

SupplierModel SupplierModel::fromJson(const QVariantMap& json) {
    SupplierModel r;
    r.readParty(json);
    return r;
}

QVariantMap SupplierModel::toJson() const {
    QVariantMap m;
    writeParty(m);
    return m;
}
