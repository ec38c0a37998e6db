#pragma once

#include "core/functions/document_totals.h"
#include "data/model/cart_items_model.h"

#include <functional>

// Tells whether a line's add-ons and the added ones are the same choice; a
// cart may reorder either list while it looks.
using SameAddons = std::function<bool(QList<InvoiceAddonsModel>& line, QList<InvoiceAddonsModel>& added)>;

// A new cart line of quantity item in unit at price.
CartItemsModel makeCartLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                            const QList<InvoiceAddonsModel>& addons = {}, double addonsTotal = 0);

// Adds quantity of item to lines: onto the line of the same item, unit and
// add-ons, which then takes the latest price, unit, add-ons and add-on total
// (a line's add-on total is the dialog's, never a sum), or else as a new line
// at the end.
void mergeCartLine(QList<CartItemsModel>& lines, const ItemsModel& item, const std::optional<QString>& unit,
                   double quantity, double price, QList<InvoiceAddonsModel> addons, double addonsTotal,
                   const SameAddons& sameAddons);

// The sum of the lines' amounts as a document keeps them.
double cartLinesAmount(const QList<CartItemsModel>& lines);

// line's amount before tax as the cart of lines shows it (one of lines, by
// address or else by position of an equal line): its share of the cart's
// subtotal (DocumentTotals::lineNets), so the lines shown add up to it.
double cartLineNet(const QList<CartItemsModel>& lines, const CartItemsModel& line, const DocumentTerms& terms);

// The terms of a sale or purchase cart: its tax rate, whether the entered
// prices include the tax and whether it is taxed at all, the discount percent
// and whether the final amount is cut to a whole number.
DocumentTerms cartTerms(double ratePercent, bool pricesIncludeTax, bool taxed, double discountPercent, bool wholeFinal);
