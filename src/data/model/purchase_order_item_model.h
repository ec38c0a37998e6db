#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One line of a purchase order. A changed line is a new record that replaces
// the old one (records are not changed in place).
class PurchaseOrderItemModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> orderId;
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> unit;
    double quantity = 0;
    // Absent for a line made in a form until it is read back.
    std::optional<double> receivedQuantity;
    double unitPrice = 0;
    double totalPrice = 0;
    std::optional<QString> notes;
    // The unit names a form offers for this line; never read or written.
    QStringList availableUnits;

    static PurchaseOrderItemModel fromJson(const QVariantMap& json);
    // The 10 keys in their order: id, order_id, product_id, product_name,
    // unit, quantity, received_quantity, unit_price, total_price, notes.
    QVariantMap toJson() const;
    // The same keys in that order, for a JSON text whose members must keep it.
    QList<std::pair<QString, QVariant>> orderedJson() const;
};
