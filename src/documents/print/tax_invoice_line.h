#pragma once

#include <QList>
#include <QString>

// One add-on of an invoice line, its price before tax.
struct TaxInvoiceAddon {
    QString name;
    double quantity = 0;
    double price = 0;
    // Its amount before tax and its tax as the paper prints them
    // (TaxInvoiceLines::share).
    double total = 0;
    double tax = 0;
};

// One printed line of the Detailed Tax template. Callers whose stored
// prices include tax divide them by (1 + rate / 100) first: price, total and
// the add-on prices are before tax. TaxInvoiceLines::share then gives each
// line and add-on its part of the document's own net and tax.
struct TaxInvoiceLine {
    QString name{};
    QString unit{};  // empty when the line has no selling unit
    double quantity = 0;
    double price = 0;   // unit price before tax
    double total = 0;   // the line before tax, without its add-ons
    double tax = 0;     // the line's share of the document's tax
    QList<TaxInvoiceAddon> addons{};
};

namespace TaxInvoiceLines {

// Gives every line and add-on its share of the document's figures, so that
// the tax column adds up to the document's printed tax and each row's net and
// tax to its amount. divisor: what the entered amounts were divided by (1 +
// rate / 100 with prices including the tax, else 1). With prices leaving the
// tax out each row keeps its amount (in halalas) and takes its share of
// documentTax; with prices including it each row's entered amount keeps
// whole, takes its share of documentNet and the rest of it is its tax.
void share(QList<TaxInvoiceLine>& lines, double documentNet, double documentTax, double divisor);

}  // namespace TaxInvoiceLines
