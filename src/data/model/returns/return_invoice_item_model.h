#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One picked line of a return: the invoice line it takes back and how much.
// The sales and purchase records share this shape and its one conversion;
// the map is what the local return transaction reads and what the online
// returns send as an item.
class ReturnInvoiceItemModel {
public:
    qint64 originalItemId = 0;
    qint64 productId = 0;  // the invoice line's id as well; the store reads the item from the line
    QString productName;
    double originalQuantity = 0;  // the invoiced quantity: the upper limit of the steps
    double quantity = 0;          // the return quantity
    double unitPrice = 0;
    // The invoice line's amount as stored (its total_price; 0 when not known).
    double originalAmount = 0;
    std::optional<QString> unit;

    // What the return gives back for this line: the part of the invoice
    // line's stored amount its quantity takes (DocumentTotals::keptLinePart).
    double amount() const;
    // original_item_id, product_id, product_name, return_quantity, unit_price,
    // return_amount (amount()), unit (null when absent).
    QVariantMap toJson() const;
};

class ReturnSalesInvoiceItemModel : public ReturnInvoiceItemModel {};
class ReturnPurchasesInvoiceItemModel : public ReturnInvoiceItemModel {};
