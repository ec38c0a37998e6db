#pragma once

#include "core/class/crud.h"
#include "data/model/invoice_addons_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// One line of a sale as the company server takes it.
struct OnlineSaleLine {
    QString productId;
    QString productName;
    double quantity = 0;
    double unitPrice = 0;
    double totalPrice = 0;  // unit price × quantity + the add-ons once
    QString unit;
    QList<InvoiceAddonsModel> addons;
    double addonsPrice = 0;
};

// A sale to post to "/sales_invoice/add_sales_invoice.php", made of values
// only: the point-of-sale cart fills one, and so can any other screen that
// turns a document into a sale. The request's fields come from here alone.
struct OnlineSaleInput {
    QString branchId;
    QString userId;
    double totalAmount = 0;
    QString taxPercentText;
    QString discountPercentText;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;
    QString paymentMethod;  // "cash" or "deferred"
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
