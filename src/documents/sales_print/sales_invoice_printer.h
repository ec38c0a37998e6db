#pragma once

#include "data/model/saved_sale.h"

#include <QObject>
#include <QString>

// Prints a saved sale. The point of sale finds its system's registered
// printer (or the one set on its cart); the printed documents themselves
// live in the interface library, so the cart stays free of printing. A
// printer prints at once, or begins a print that ends later (underWay).
class SalesInvoicePrinter : public QObject {
    Q_OBJECT
public:
    explicit SalesInvoicePrinter(QObject* parent = nullptr) : QObject(parent) {}
    // Empty when printed (or begun, see underWay), else why not.
    virtual QString print(const SavedSale& sale) = 0;
    // Whether the print the last print() began is still going (its papers
    // are gathered first, a save or print dialog may ask the user): what it
    // prints is not known yet, and ended() tells it.
    virtual bool underWay() const { return false; }

Q_SIGNALS:
    // The print under way is over; printed is false when it failed or one
    // of its dialogs was closed without printing or saving.
    void ended(bool printed);
};
