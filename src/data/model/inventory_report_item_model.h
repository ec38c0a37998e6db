#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One line of a saved inventory count: the item as it was when counted.
struct InventoryReportItemModel {
    qint64 id = 0;
    qint64 reportId = 0;
    qint64 itemId = 0;
    QString code;
    QString nameAr;
    QString nameEn;
    std::optional<QString> categoryNameAr;
    std::optional<QString> categoryNameEn;
    double stockAtReport = 0;

    static InventoryReportItemModel fromJson(const QVariantMap& json);
};
