#pragma once

#include "data/model/invoice_header_fields.h"
#include "data/model/sales_invoice_detail_model.h"
#include "data/model/sales_payment_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace JsonRead {
class Record;
}

// A sales invoice header with its lines and payments. Amounts are read
// tolerantly (text or number; absent when not a number), lines and payments
// strictly: a line that cannot be read is left out and counted.
class SalesInvoiceModel : public InvoiceHeaderFields {
public:
    std::optional<QString> customerName;
    std::optional<QString> deliveryNumber;
    std::optional<QString> customerTaxNumber;
    std::optional<QString> selectedNetworkOrCashPayment;  // card (network) or cash
    std::optional<QString> closureId;  // the cashier closure that counted the invoice
    QList<SalesInvoiceDetailModel> details;
    QList<SalesPaymentModel> payments;
    // Lines left out of details because they could not be read: the rest
    // still shows, and the invoice is not printed as if it were whole.
    int unreadableDetails = 0;

    static SalesInvoiceModel fromJson(const QVariantMap& json);
    static SalesInvoiceModel fromJson(const JsonRead::Record& json);
    QVariantMap toJson() const;
};
