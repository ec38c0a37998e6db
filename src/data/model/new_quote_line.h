#pragma once

#include "data/model/invoice_addons_model.h"

#include <QList>
#include <QString>

// One line of a quotation about to be stored, as the cart hands it over:
// the amounts are the ones stored (prices before tax), the name is in the
// screen's language.
struct NewQuoteLine {
    QString productId;    // a null text is stored as NULL
    QString productName;
    double quantity = 0;
    double unitPrice = 0;
    double totalPrice = 0;
    QString unit;         // a null text is stored as ''
    double addonsPrice = 0;
    QList<InvoiceAddonsModel> addons;
};
