/*
 * Converts a cash box between its row and its record: the inherited holder fields go first in both
 * directions, and the two names, which may be absent, follow.
 */
#include "data/model/treasury_model.h"

#include "core/functions/json_read.h"

TreasuryModel TreasuryModel::fromJson(const QVariantMap& json) {
    TreasuryModel r;
    r.readShared(json);
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    return r;
}

QVariantMap TreasuryModel::toJson() const {
    QVariantMap m;
    writeShared(m);
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    return m;
}
