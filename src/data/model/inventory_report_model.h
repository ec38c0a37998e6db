#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A saved inventory count's header with its three counters.
struct InventoryReportModel {
    qint64 id = 0;
    QString reportDate;
    std::optional<QString> notes;
    qint64 totalItems = 0;
    qint64 inStock = 0;
    qint64 lowStock = 0;
    qint64 outOfStock = 0;

    // Fails (JsonRead::RecordReadError) without an integer "id" or with a
    // counter that is not a whole number.
    static InventoryReportModel fromJson(const QVariantMap& json);
};
