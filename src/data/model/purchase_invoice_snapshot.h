#pragma once

#include "data/model/cart_items_model.h"
#include "data/model/document_amounts.h"
#include "data/model/supplier_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a saved purchase was committed with, kept for its printed copies
// after the cart has been emptied.
struct PurchaseInvoiceSnapshot : DocumentAmounts {
    QString invoiceNumber;
    QList<CartItemsModel> lines;
    std::optional<SupplierModel> supplier;
    QString paymentMethod;
    QString taxPercentText;  // the tax field as typed (the roll prints it so)
    bool taxEnabled = true;
    bool taxInclusive = false;
    bool changeDiscount = false;
    QDateTime savedAt;  // when the company server accepted it (online); invalid locally
};
