#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A coded store item. Its stock is the store-room's own, moved only by vouchers.
struct WarehouseItemModel {
    std::optional<QString> id;
    std::optional<QString> branchId;
    QString code;
    QString nameAr;
    QString nameEn;
    std::optional<QString> categoryId;
    std::optional<QString> categoryNameAr;
    std::optional<QString> categoryNameEn;
    double currentStock = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static WarehouseItemModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
    // The department's name in the interface language; empty when the row has none.
    QString categoryDisplayName() const;
};
