#pragma once

#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

struct CustomerDisplayLine;

// One line of a sales, purchase or quotation cart. It has no map form of its
// own: every cart keeps its own saved form of its lines.
class CartItemsModel {
public:
    ItemsModel items;
    double quantity = 0.0;  // in the chosen unit
    double price = 0.0;     // of one chosen unit
    std::optional<QString> unit;
    QList<InvoiceAddonsModel> selectedAddons;
    double addonsTotal = 0.0;  // the add-ons' amount for the whole line

    // price x quantity + addonsTotal.
    double total() const { return price * quantity + addonsTotal; }
    QVariantList selectedAddonsJson() const;
    // The add-ons' names joined by ", "; empty without add-ons.
    QString addonsDisplayText() const;
    // Add-ons that cost nothing do not count.
    bool hasAddons() const { return !selectedAddons.isEmpty() && addonsTotal > 0; }
    QString toString() const;
    // The line as the customer display shows it: the name in the interface
    // language, the total with the add-ons.
    CustomerDisplayLine displayLine() const;
};
