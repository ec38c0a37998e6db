#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The found invoice as the entry page shows it and the submission reads it
// (sales and purchases alike).
struct ReturnInvoiceLine;

struct ReturnInvoiceView {
    qint64 id = 0;
    std::optional<QString> createdAt;
    double finalAmount = 0;
    double taxPercent = 0;  // 0 when absent
    double taxAmount = 0;   // 0 when absent: no tax on the invoice
    QString paymentMethod;
    double totalAmount = 0;  // total_amount: the lines' sum before tax (0 when absent)
    double discountAmount = 0;  // discount_amount: what the invoice took off (0 when absent)
    // The party as the printed return names it: the customer's (sales) or
    // the supplier's (purchases); empty when the invoice has none.
    QString customerName, customerTaxNumber;
    QString supplierName, supplierTaxNumber;
    QString deliveryNumber;  // sales only
    // tax_inclusive as the local file keeps it; none when the row has no
    // such column (the company's server keeps no flag).
    std::optional<bool> taxInclusiveFlag;

    static ReturnInvoiceView fromRow(const QVariantMap& row);
    // Whether the invoice's prices hold its tax, read from its flag and its
    // lines as every kept document is (DocumentTotals::keptPricesIncludeTax).
    bool pricesIncludeTax(const QList<ReturnInvoiceLine>& lines) const;
};

// One line of the found invoice. Lines without an id, name, quantity or unit
// price are not offered.
struct ReturnInvoiceLine {
    qint64 id = 0;
    QString productName;
    double quantity = 0;
    double unitPrice = 0;
    std::optional<QString> unit;
    double totalPrice = 0;  // total_price: the line's amount as invoiced (0 when absent)
    QVariantList addons;  // sales lines: their add-on rows (never part of the amount)

    static std::optional<ReturnInvoiceLine> fromRow(const QVariantMap& row);
};
