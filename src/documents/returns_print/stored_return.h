#pragma once

#include "documents/returns_print/return_figures.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// One saved return as its documents print it: the return row with the
// returned invoice's number, date, amount, tax figures and party, the
// return's lines, and every line of the returned invoice.
struct StoredReturn {
    bool purchases = false;
    // Every return column plus original_invoice_number, original_invoice_date,
    // original_invoice_amount, invoice_tax_amount, invoice_tax_percent,
    // invoice_tax_inclusive, party_name, party_tax_number, delivery_number.
    QVariantMap row;
    QVariantList lines;         // return lines, in id order
    QVariantList invoiceLines;  // the returned invoice's lines, in id order
    // List the invoice lines this return left alone too, with 0 (the online
    // entry's printout: the whole invoice with what came back of each line).
    bool everyInvoiceLine = false;
    // The amounts print as the company's server sent them (the online
    // register's details): subtotal and final as received, the tax worked
    // out from them in its shortest form (100 at 15 % prints 15.0).
    bool amountsAsSent = false;

    QString id() const;
    ReturnFigures figures() const;
    // The returned quantity of an invoice line on this return (0 when not returned).
    double returnedQuantity(qint64 invoiceLineId) const;

    // nullopt when there is no such return; throws PrintError when the
    // database cannot be read.
    static std::optional<StoredReturn> load(bool purchases, const QString& returnId);
    // Only the invoice's tax figures, for a return row given by the caller.
    static void addInvoiceTax(bool purchases, QVariantMap& row);
};
