#pragma once

#include "core/services/sqlite/schema_additions.h"

// The kept tables a register's count and totals under its filters are read
// from: a few rows per group of the values it filters on, not every row.
namespace SchemaAdditions {

// The closures by user with their figures: the closures history's count and
// totals for one user or for all.
AddedTable closuresUserTotals();

// A cash box's (bank's) movements by owner, (`byDay`) day, and type: the
// movement screen's count and totals, for any day range or for all time.
AddedTable movementTotals(const char* table, const char* source, const char* owner, bool byDay);

// The e-invoices by status and, `byDay`, by the day of their reference time.
AddedTable zatcaTotals(const char* table, bool byDay);

// A voucher register's vouchers by payment method and party kind.
AddedTable voucherTally(const char* table, const char* source, const char* party);

// The journal entries by date, reference type and posted state: the
// register's count and sums under any of its filters.
AddedTable journalRegisterTotals();

}  // namespace SchemaAdditions
