#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Prints a sale saved on the company server. The online point of sale finds
// the registered printer (or the one set on its cart); without one a print
// reports that no printer is available. sale is the cart's lastSavedSale:
// "invoice_id", "details", the totals, "customer" (a map, empty for none),
// "payment_method" and "payment_kind". Registered under its own name, apart
// from the till's printer.
class OnlineSalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit OnlineSalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed, else why not.
    virtual QString print(const QVariantMap& sale) = 0;
};
