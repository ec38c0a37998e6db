#pragma once

#include "data/model/saved_sale.h"

#include <optional>

// What a sale's paper shows of the file as it is now: a reprint from the
// success dialog prints what is stored, not what the till held when it sold.
namespace SalePaperReads {

// The sale with its stored time (when the file holds a readable one), each
// line's item name in the interface language and its category as the items
// table holds them now, and the company row when the sale holds none. What
// cannot be read stays as the sale had it.
SavedSale asStoredNow(SavedSale sale);
// The kept sale invoiceId whole as the store reads it (its lines named as
// every read of a kept line names them; SavedSale::fromStoredInvoice) with
// the company row: what a reprint from the register prints. None when the
// file holds no such sale or cannot be read.
std::optional<SavedSale> storedSale(qint64 invoiceId);

}  // namespace SalePaperReads
