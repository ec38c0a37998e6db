#pragma once

#include <QList>
#include <QString>

// One add-on of an invoice line, its price before tax.
struct TaxInvoiceAddon {
    QString name;
    double quantity = 0;
    double price = 0;
};

// One printed line of the Detailed Tax template. Callers whose stored
// prices include tax divide them by (1 + rate / 100) first: price, total and
// the add-on prices are before tax, and the line's tax is worked out here.
struct TaxInvoiceLine {
    QString name{};
    QString unit{};  // empty when the line has no selling unit
    double quantity = 0;
    double price = 0;   // unit price before tax
    double total = 0;   // the line before tax, without its add-ons
    QList<TaxInvoiceAddon> addons{};
};
