/*
 * Holds one branch's names, locations and date, each of which may be absent, and converts them
 * from and to a map.
 */
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One branch of the online system.
class BranchesModel {
public:
    // Held as text, so compare it with other ids as text, not as a number.
    std::optional<QString> id;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> locationAr;
    std::optional<QString> locationEn;
    std::optional<QString> date;

    static BranchesModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
