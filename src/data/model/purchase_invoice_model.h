#pragma once

#include "data/model/invoice_amounts_fields.h"
#include "data/model/purchase_invoice_detail_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A purchase invoice header with its lines. Amounts are read tolerantly, lines
// strictly.
class PurchaseInvoiceModel : public InvoiceAmountsFields {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;  // "null" when the reply has no branch
    std::optional<QString> supplierName;
    std::optional<QString> supplierTaxNumber;
    std::optional<QString> createdAt;
    std::optional<QString> selectedPaymentMethod;
    QList<PurchaseInvoiceDetailModel> details;

    static PurchaseInvoiceModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
