#pragma once

#include "data/model/invoice_header_fields.h"
#include "data/model/purchase_invoice_detail_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A purchase invoice header with its lines. Amounts are read tolerantly, lines
// strictly.
class PurchaseInvoiceModel : public InvoiceHeaderFields {
public:
    std::optional<QString> supplierName;
    std::optional<QString> supplierTaxNumber;
    QList<PurchaseInvoiceDetailModel> details;

    static PurchaseInvoiceModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
