#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A store-room department: its prefix begins the code of every item added to it.
struct WarehouseCategoryModel {
    std::optional<QString> id;
    std::optional<QString> branchId;
    QString nameAr;
    QString nameEn;
    QString prefix;
    std::optional<QString> color;
    std::optional<QString> icon;
    bool isActive = false;
    int sortOrder = 0;

    // Throws JsonRead::RecordReadError when a field has the wrong kind.
    static WarehouseCategoryModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
    // The name in the interface language.
    QString displayName() const;
};
