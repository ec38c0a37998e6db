#pragma once

#include "data/model/saved_sale.h"

#include <QObject>
#include <QString>

// Prints a sale saved on the company server. The online point of sale finds
// the registered printer (or the one set on its cart); without one a print
// reports that no printer is available. sale is the cart's lastSavedSale.
// Registered under its own name, apart from the till's printer.
class OnlineSalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit OnlineSalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed, else why not.
    virtual QString print(const SavedSale& sale) = 0;
};
