#pragma once

#include "data/model/purchase_invoice_detail_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A purchase invoice header with its lines. Amounts are read tolerantly, lines
// strictly.
class PurchaseInvoiceModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;  // "null" when the reply has no branch
    std::optional<QString> supplierName;
    std::optional<QString> supplierTaxNumber;
    std::optional<QString> createdAt;
    std::optional<QString> selectedPaymentMethod;
    std::optional<double> totalAmount;
    std::optional<double> taxPercent;
    std::optional<double> discountPercent;
    std::optional<double> taxAmount;
    std::optional<double> discountAmount;
    std::optional<double> finalAmount;
    QList<PurchaseInvoiceDetailModel> details;

    static PurchaseInvoiceModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
