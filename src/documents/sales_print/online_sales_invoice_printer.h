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
    // Empty when printed (or begun, see underWay), else why not.
    virtual QString print(const SavedSale& sale) = 0;
    // Whether the print the last print() began is still going (its papers
    // are gathered from the server first, a save or print dialog may ask the
    // user): what it prints is not known yet, and ended() tells it.
    virtual bool underWay() const { return false; }

Q_SIGNALS:
    // The print under way is over; printed is false when it failed or one
    // of its dialogs was closed without printing or saving.
    void ended(bool printed);
};
