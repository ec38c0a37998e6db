#pragma once

#include "data/model/saved_sale.h"

#include <QObject>
#include <QString>

// Prints a saved sale. The point of sale finds the registered printer; the
// printed documents themselves live in the interface library, so the cart
// stays free of printing.
class SalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit SalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed, else why not.
    virtual QString print(const SavedSale& sale) = 0;
};
