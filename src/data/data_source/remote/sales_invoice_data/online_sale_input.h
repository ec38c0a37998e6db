#pragma once

#include "core/class/crud.h"
#include "core/functions/latin_digits.h"
#include "data/model/document_amounts.h"
#include "data/model/invoice_addons_model.h"
#include "core/functions/json_read.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What every line of an invoice the company server records (a sale, a
// purchase) sends alike; a purchase line is this and nothing more.
struct OnlineInvoiceLine {
    QString productId;
    QString productName;
    double quantity = 0;
    double unitPrice = 0;
    double totalPrice = 0;  // unit price × quantity + the add-ons once
    QString unit;
};

// What every invoice the company server records sends first: the branch, the
// user, the amounts and the payment method.
struct OnlineInvoiceHead {
    QString branchId;
    QString userId;
    double totalAmount = 0;
    QString taxPercentText;       // as typed
    QString discountPercentText;  // as typed
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;
    QString paymentMethod;  // "cash" or "deferred"

    // A document's amounts as its cart holds them, the two percents as
    // their fields hold them (in Latin digits).
    void takeAmounts(const DocumentAmounts& a, const QString& taxText, const QString& discountText) {
        totalAmount = a.totalAmount;
        taxPercentText = latinDigits(taxText);
        discountPercentText = latinDigits(discountText);
        taxAmount = a.taxAmount;
        discountAmount = a.discountAmount;
        finalAmount = a.finalAmount;
    }
};

// One line of a sale as the company server takes it: the shared keys and
// the add-ons.
struct OnlineSaleLine : OnlineInvoiceLine {
    QList<InvoiceAddonsModel> addons;
    double addonsPrice = 0;
};

// A sale to post to "/sales_invoice/add_sales_invoice.php", made of values
// only: the point-of-sale cart fills one, and so can any other screen that
// turns a document into a sale. The request's fields come from here alone.
struct OnlineSaleInput : OnlineInvoiceHead {
    QString paymentKind;    // "network_payment", "cash_payment" or "exchange_payment"
    QString deliveryNumber;
    QString notes;  // empty at the till
    QList<OnlineSaleLine> lines;
    double exchangeAmount = 0;
    QString exchangeInvoiceId;
    bool allowNegativeStock = false;
    std::optional<QString> customerId;  // no field without a customer
    QString customerName;               // not sent; the retry guard compares it

    // The form fields in the order the server reads them.
    Crud::FormFields fields() const;
    // The "items" field: one object per line with its keys in order.
    QByteArray itemsJson() const;
};

// What every invoice the company server records (a sale, a purchase) sends
// alike.
namespace OnlineInvoiceFields {

// The fields the request opens with, in the order the server reads them.
inline Crud::FormFields head(const OnlineInvoiceHead& in) {
    const auto amount = [](double v) { return QVariant(JsonRead::realText(v)); };
    return {
        {QStringLiteral("branch_id"), in.branchId},
        {QStringLiteral("user_id"), in.userId},
        {QStringLiteral("total_amount"), amount(in.totalAmount)},
        {QStringLiteral("tax_percent"), in.taxPercentText},
        {QStringLiteral("discount_percent"), in.discountPercentText},
        {QStringLiteral("tax_amount"), amount(in.taxAmount)},
        {QStringLiteral("discount_amount"), amount(in.discountAmount)},
        {QStringLiteral("final_amount"), amount(in.finalAmount)},
        {QStringLiteral("selected_payment_method"), in.paymentMethod},
    };
}

// The "items" field: one object per line with its keys in order; tail
// writes what a line of its kind sends after the shared keys. Written by
// hand: QJsonObject would sort the keys, and Qt writes 2.0 as 2.
template <class Line, class Tail> QByteArray items(const QList<Line>& lines, qsizetype bytesPerLine, Tail tail) {
    QByteArray out;
    out.reserve(64 + lines.size() * bytesPerLine);
    out += '[';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& l = lines.at(i);
        if (i) out += ',';
        out += '{';
        JsonRead::appendLineFields(out, l.productId, l.productName, l.quantity, l.unitPrice, l.totalPrice, l.unit);
        tail(out, l);
        out += '}';
    }
    out += ']';
    return out;
}

}  // namespace OnlineInvoiceFields
