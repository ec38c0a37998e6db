#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Prints a saved sale. The point of sale finds the registered printer; the
// printed documents themselves live in the interface library, so the cart
// stays free of printing. sale holds "invoice_id", "details", the totals,
// "customer" (a map, empty for none), "payment_method" and "payment_kind".
class SalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit SalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed, else why not.
    virtual QString print(const QVariantMap& sale) = 0;
};
