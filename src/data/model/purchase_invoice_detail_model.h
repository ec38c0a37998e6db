/*
 * Holds one invoice line whose fields are all optional, so that an absent value stays distinct
 * from a zero or an empty text.
 */
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One line of a purchase invoice.
class PurchaseInvoiceDetailModel {
public:
    std::optional<qint64> id;
    std::optional<QString> productName;
    std::optional<double> quantity;
    std::optional<double> unitPrice;
    std::optional<double> totalPrice;
    std::optional<QString> unit;

    static PurchaseInvoiceDetailModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
