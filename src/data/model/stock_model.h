#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

// One stock row as the stock screens of both systems show it: the stock
// table's row with its item's and branch's names and the unit price that
// values it. Local rows and server answers share the keys.
class StockModel {
public:
    qint64 id = 0;
    qint64 branchId = 0;
    qint64 itemsId = 0;
    QString unitName;
    double quantity = 0;
    QDateTime lastUpdated;
    std::optional<QString> branchNameAr;
    std::optional<QString> branchNameEn;
    std::optional<QString> itemNameAr;
    std::optional<QString> itemNameEn;
    std::optional<QString> barcode;
    std::optional<double> unitPrice;

    // nullopt when "id", "branch_id" or "items_id" is missing or not an integer.
    static std::optional<StockModel> fromJson(const QVariantMap& json);
    QVariantMap toJson() const;

    // The twelve keys in the order above; fromValues reads them in that order
    // (a database row read by column needs no map in between).
    static constexpr int kKeyCount = 12;
    static const QStringList& keys();
    static std::optional<StockModel> fromValues(const std::array<QVariant, kKeyCount>& values);

    // The item's name in the interface language; "" for a missing one.
    QString itemName() const;
    QString branchName() const;
    // unit price × quantity, a missing price counting 0.
    double total() const { return unitPrice.value_or(0) * quantity; }
};
