/*
 * Reads a branch from a map and writes it back under the same six keys, so a new field has to be
 * added to both methods. Id and date go through a different reader from the names and locations.
 */
#include "data/model/branches_model.h"

#include "core/functions/json_read.h"

BranchesModel BranchesModel::fromJson(const QVariantMap& json) {
    BranchesModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    r.locationAr = JsonRead::string(json, QStringLiteral("location_ar"));
    r.locationEn = JsonRead::string(json, QStringLiteral("location_en"));
    r.date = JsonRead::text(json, QStringLiteral("date"));
    return r;
}

// Every key is written even when its value is absent, so a reader of the map can count on finding
// all six.
QVariantMap BranchesModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    m.insert(QStringLiteral("location_ar"), JsonRead::value(locationAr));
    m.insert(QStringLiteral("location_en"), JsonRead::value(locationEn));
    m.insert(QStringLiteral("date"), JsonRead::value(date));
    return m;
}
