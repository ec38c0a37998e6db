/*
 * Builds cart lines, merges equal ones and turns the list into amounts. An incoming line is either
 * folded into the first equal one or appended, so the list stays in first-added order. The sum and
 * the net share both start from a line's total() and leave the money rules to DocumentTotals,
 * under the terms cartTerms packs. Nothing is kept between calls.
 */
#include "controller/sales/cart_line_pieces.h"

CartItemsModel makeCartLine(const ItemsModel& item, const std::optional<QString>& unit, double quantity, double price,
                            const QList<InvoiceAddonsModel>& addons, double addonsTotal) {
    CartItemsModel line;
    line.items = item;
    line.quantity = quantity;
    line.price = price;
    line.unit = unit;
    line.selectedAddons = addons;
    line.addonsTotal = addonsTotal;
    return line;
}

void mergeCartLine(QList<CartItemsModel>& lines, const ItemsModel& item, const std::optional<QString>& unit,
                   double quantity, double price, QList<InvoiceAddonsModel> addons, double addonsTotal,
                   const SameAddons& sameAddons) {
    CartItemsModel* same = nullptr;
    for (CartItemsModel& line : lines) {
        // Item and unit are compared first, so sameAddons, which may reorder both lists, runs only
        // for a line that already matches on those.
        if (line.items.itemsId == item.itemsId && line.unit == unit && sameAddons(line.selectedAddons, addons)) {
            same = &line;
            break;
        }
    }
    if (same) {
        // Only the quantity adds up: 2 at 5.00 merged with 1 at 6.00 becomes 3 at 6.00.
        same->quantity += quantity;
        same->price = price;
        same->unit = unit;
        same->selectedAddons = addons;
        same->addonsTotal = addonsTotal;
        return;
    }
    lines.append(makeCartLine(item, unit, quantity, price, addons, addonsTotal));
}

double cartLinesAmount(const QList<CartItemsModel>& lines) {
    double sum = 0;
    for (const CartItemsModel& line : lines) sum += DocumentTotals::lineAmount(line.total());
    return sum;
}

double cartLineNet(const QList<CartItemsModel>& lines, const CartItemsModel& line, const DocumentTerms& terms) {
    qsizetype at = -1;
    // The address is tried first because two lines may agree in item, unit and total; the search
    // by value below would take the earlier one.
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (&lines[i] == &line) at = i;
    QList<double> amounts;
    amounts.reserve(lines.size() + 1);
    for (const CartItemsModel& l : lines) amounts.append(l.total());
    // A line read from elsewhere (a copy) is one of the cart's by its place
    // and amount, else it stands alone.
    if (at < 0) {
        for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
            if (lines[i].items.itemsId == line.items.itemsId && lines[i].unit == line.unit &&
                lines[i].total() == line.total())
                at = i;
        if (at < 0) return DocumentTotals::lineNet(line.total(), terms);
    }
    return DocumentTotals::lineNets(amounts, terms).value(at);
}

DocumentTerms cartTerms(double ratePercent, bool pricesIncludeTax, bool taxed, double discountPercent, bool wholeFinal) {
    return {.ratePercent = ratePercent,
            .pricesIncludeTax = pricesIncludeTax,
            .taxed = taxed,
            .discountPercent = discountPercent,
            .wholeFinal = wholeFinal};
}
