#pragma once

#include "data/model/cart_items_model.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QString>

#include <optional>

// What a sale may take of an item's stock, asked in the line dialogs before a
// line reaches a cart or a saved invoice, so that the cashier meets the
// save's refusal while the quantity is still being typed. None means there is
// nothing to ask: negative stock is allowed, or the stock is not known.
namespace SaleStock {

// The local store's: what its stock routine lets a sale take of the item in
// the unit (LocalStockFunctions::availableToTake), read now.
std::optional<double> local(const QString& itemId, const std::optional<QString>& unit);
// The company server's: the unit's quantity as the server's item rows carry
// it (the unit named, else the item's first); none where they carry none.
std::optional<double> online(const QList<ItemUnit>& units, const std::optional<QString>& unit);

// Why a line of quantity of the item cannot be sold when available is what
// the stock allows: the save's own words with what is available; empty when
// it can.
QString refusal(const QString& itemName, const std::optional<double>& available, double quantity);

// What the lines of the item in the unit hold, but the line at except.
double inLines(const QList<CartItemsModel>& lines, const QString& itemId, const std::optional<QString>& unit,
               int except = -1);

}  // namespace SaleStock
