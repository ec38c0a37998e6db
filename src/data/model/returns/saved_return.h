#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// A null text below is a value that was missing or NULL where it was read:
// the papers tell "not given" (their fallback) from "given empty".

// One line of a saved return: what came back of one invoice line.
struct SavedReturnLine {
    qint64 originalItemId = 0;
    QString productName;  // null when not given
    QString unit;
    double returnQuantity = 0;
    double unitPrice = 0;
    double returnAmount = 0;

    // "original_item_id", "product_name", "unit", "return_quantity",
    // "unit_price", "return_amount"; numbers read tolerantly, a missing one is 0.
    static SavedReturnLine fromJson(const QVariantMap& json);
};

// One line of the invoice a return gave back from.
struct ReturnedInvoiceLine {
    qint64 id = 0;
    QString productName;
    QString unit;
    double unitPrice = 0;
    double totalPrice = 0;  // its amount as the invoice stored it

    // "id", "product_name", "unit", "unit_price", "total_price".
    static ReturnedInvoiceLine fromJson(const QVariantMap& json);
};

struct SavedReturnRead;

// One saved return as its papers print it: the return's own fields, the
// returned invoice's number, date, amount, tax figures and party, the
// return's lines and the returned invoice's lines. The local file and the
// company's server give the same record.
struct SavedReturn {
    bool purchases = false;
    qint64 id = 0;
    QString createdAt;  // as stored; null when not given
    double totalReturnAmount = 0;
    double taxReturnPercent = 0;
    double finalReturnAmount = 0;
    QString refundMethod;  // as stored; null when not given
    QString returnReason;  // as stored; null when not given
    QString notes;         // null when not given

    // The returned invoice; no number when its row is gone.
    std::optional<qint64> originalInvoiceNumber;
    QString originalInvoiceDate;                  // null when not given
    std::optional<double> originalInvoiceAmount;  // its final amount
    // Its own rate, unrounded, as the return was worked out with (the
    // return's stored copy is cut to two decimals); none when not known.
    std::optional<double> invoiceTaxPercent;
    double invoiceTaxAmount = 0;
    bool invoiceTaxInclusive = false;
    double invoiceDiscountAmount = 0;
    double invoiceTotalAmount = 0;  // its net before tax
    QString partyName;              // the customer (sales) or supplier (purchases)
    QString partyTaxNumber;
    QString deliveryNumber;  // sales only

    QList<SavedReturnLine> lines;               // in id order
    QList<ReturnedInvoiceLine> invoiceLines;    // in id order

    // List the invoice lines this return left alone too, with 0 (the online
    // entry's printout: the whole invoice with what came back of each line).
    bool everyInvoiceLine = false;
    // The amounts print as the company's server sent them (the online
    // register's details): subtotal and final as received, the tax worked
    // out from them.
    bool amountsAsSent = false;

    QString number() const { return id ? QString::number(id) : QString(); }
    QString originalInvoiceText() const {
        return originalInvoiceNumber ? QString::number(*originalInvoiceNumber) : QString();
    }
    // A stored local time ("2025-03-01T14:05:09.123456", "2025-03-01 14:05:09");
    // invalid when it does not read.
    static QDateTime timeOf(const QString& text);
    // The returned quantity of an invoice line on this return (0 when not returned).
    double returnedQuantity(qint64 invoiceLineId) const;
    // What this return gave back for an invoice line, as its lines keep it
    // (their return_amount); nullopt when it has no line of it with an amount.
    std::optional<double> returnedAmount(qint64 invoiceLineId) const;

    // The return row with the returned invoice's columns beside its own
    // (original_invoice_number, original_invoice_date, original_invoice_amount,
    // invoice_tax_amount, invoice_tax_percent, invoice_tax_inclusive,
    // invoice_discount_amount, invoice_total_amount, party_name,
    // party_tax_number, delivery_number), its lines and the invoice's lines.
    static SavedReturn fromJson(bool purchases, const QVariantMap& row, const QVariantList& lines,
                                const QVariantList& invoiceLines = {});

    // The company server's details of one return ("return_info",
    // "return_details"): its figures as sent, the tax the rate on top of the
    // subtotal. Strict: a reply without the return, whose subtotal or rate is
    // no number or whose date does not read gives no record and why.
    static SavedReturnRead fromServerDetails(bool purchases, const QVariantMap& details);
};

// A saved return, or why there is none.
struct SavedReturnRead {
    std::optional<SavedReturn> record;
    QString error;
};
