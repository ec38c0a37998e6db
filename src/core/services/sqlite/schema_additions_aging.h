#pragma once

#include "core/services/sqlite/schema_additions.h"

#include <QString>

// What every credit document of a side (a customer's deferred sale, a
// supplier's deferred purchase) still leaves owing, kept beside the schema
// for the agings: one row a document, and one a day of the open ones'
// count and sums, so that an aging as of today sums days, not invoices,
// and reads a band's page from an index. The SQL pieces the agings' exact
// read shares with the kept tables are here too, on the ground floor,
// because the triggers are part of the schema.
namespace SchemaAdditions {

// side (0 the customers' sales, 1 the suppliers' purchases), doc_id,
// party_id (the stored party read as a whole number), party_name (the
// party row's name, NULL when none), day (CreditDocumentsSql::day, '' when
// its time does not read), amount (final_amount), paid, written_off,
// returned (the returns ReturnSettlement takes off the invoice), remaining
// (amount less the three), last_paid (the latest shop's day of its payments
// and returns, '' when none) and last_written_off (the latest write-off's
// shop's day, '' when none). Only dated payments, write-offs and returns are counted:
// an aging as of a date counts only those. Kept by triggers on the
// invoices, the party payments, their vouchers (whose day dates them), the
// write-offs, the returns and the party rows (the name), in the writer's
// transaction. The fixed assets bought on a supplier's credit are the
// purchases' side's documents too, keyed below zero (their payment link's
// row), owed whole from their entry's day; kept by triggers on their payment
// links and on the journal entries that date them.
inline constexpr const char* kAgingDocumentsTable = "ext_aging_documents";
// side, day, doc_count (every document of the day), open_count (the documents of the day with remaining above
// CreditDocumentsSql::kSettled), open_sum (their remaining) and over_sum
// (the remaining of those settled beyond their amount, below minus that
// noise): kept by triggers on the documents' table.
inline constexpr const char* kAgingDaysTable = "ext_aging_days";

// side, party_id and, over the party's credit documents, invoice_count,
// total_invoiced, total_paid, balance (amount less paid and written off,
// returns aside, as the customers' summary counts it), day_count (those
// whose day reads), day_sum (the sum of their CreditDocumentsSql::dayNumber)
// and first_day (the earliest day that reads): kept by triggers on the
// documents' table.
inline constexpr const char* kAgingPartiesTable = "ext_aging_parties";

AddedTable agingDocuments();
AddedTable agingDays();
AddedTable agingParties();

}  // namespace SchemaAdditions

namespace CreditDocumentsSql {

// Less than this is left of a settled invoice only by the binary noise of
// its sums.
inline constexpr const char* kSettled = "1e-09";

// The day of the document row `alias` as every aging reads it.
QString day(const QString& alias);
// The whole-day number of a day `day` (an SQL expression); NULL when it does
// not read. Two days' numbers differ by the whole days between them.
QString dayNumber(const QString& day);

// A party's payment (customers_payments / supplier_payments under
// `payment`, joined to its voucher under `voucher`) dated as its voucher:
// the voucher's day at the time it was entered. The payment row's own
// payment_date is the typing time of a back-dated receipt, or SQLite's UTC
// default on a supplier's, so it dates only a payment that has no voucher
// (a row an older program or an import wrote).
QString paymentTime(const QString& payment, const QString& voucher);
// A party's payment rows as `p` with their vouchers as `v`, for a FROM
// clause (no WHERE): the rows paymentTime("p", "v") dates.
QString paymentsFrom(bool customer);

}  // namespace CreditDocumentsSql
