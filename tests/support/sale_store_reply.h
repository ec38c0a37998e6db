#pragma once

#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include <QVariantMap>

// The store's answer to a new sale as the tests read it: "status" "success"
// or "error", its "message", "invoice_id" when saved and
// "company_info_missing" when refused for want of the company row.
inline QVariantMap saleStoreReply(const SaleStored& stored) {
    QVariantMap out{{QStringLiteral("status"), stored.saved() ? QStringLiteral("success") : QStringLiteral("error")},
                    {QStringLiteral("message"), stored.message}};
    if (stored.saved()) out.insert(QStringLiteral("invoice_id"), stored.invoiceId);
    if (stored.companyMissing) out.insert(QStringLiteral("company_info_missing"), true);
    return out;
}

// A sale of `lines` with its six amounts, as the till hands it to the store.
inline SaleToStore saleOf(const QVariantList& lines, const DocumentAmounts& amounts, const QString& method,
                          const QString& paymentKind, const QVariant& customerId = {}, const QString& userId = QStringLiteral("7")) {
    SaleToStore sale;
    sale.takeAmounts(amounts);
    sale.customerId = customerId;
    sale.lines = SaleLine::listFromJson(lines);
    sale.paymentKind = paymentKind;
    sale.paymentMethod = method;
    sale.userId = userId;
    return sale;
}
