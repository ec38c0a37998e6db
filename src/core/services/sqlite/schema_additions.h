#pragma once

#include "core/services/sqlite/document_day_sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What this program adds to the local database beyond the version-21 schema,
// for speed: created when missing at every open, so a file made by any
// program of version 21 gains them and stays a version-21 file (a higher
// user_version would make the program refuse its own files). None is unique,
// so no row valid before can ever be refused because of them. Every name
// starts with kPrefix, which keeps them apart from the schema proper when
// its tables and indexes are counted or compared.
namespace SchemaAdditions {

inline constexpr const char* kPrefix = "ext_";

struct AddedIndex {
    const char* name;
    const char* table;
    const char* columns;
    const char* where = nullptr;  // a partial index's condition (fixed text, never input)
};

const QList<AddedIndex>& indexes();
// The index names (tables are listed apart).
QStringList names();

// A trigger of an added table: `body` is everything after "CREATE TRIGGER name".
struct AddedTrigger {
    QString name;
    QString body;
};

// Tables this program keeps beside the version-21 schema: facts the schema
// has no column for, keyed by the row they belong to; or sums of the
// schema's rows kept in step by triggers inside the writer's own
// transaction. Such a table is filled by `fill` (the rows to insert, in the
// column order of the definition) whenever it or one of its triggers was
// missing, in the same transaction that makes them.
struct AddedTable {
    const char* name;
    const char* definition;  // the column list (fixed text, never input)
    QList<AddedTrigger> triggers = {};
    QString fill = {};
};
const QList<AddedTable>& tables();

// Every deferred invoice of a customer (supplier), counted and summed by
// the party's number (the stored key read as a whole number, so "7" and "07"
// are one party): party_key, invoice_count, total. Kept by triggers on the
// invoices (added, replaced, deleted, or changed in method, party or amount).
// mark (the cart's random text), invoice_id: the sale that cart became.
inline constexpr const char* kSaleMarksTable = "ext_sale_marks";
// The same for the purchase cart (invoice_id) and the quotation cart (quote_id).
inline constexpr const char* kPurchaseMarksTable = "ext_purchase_marks";
inline constexpr const char* kQuoteMarksTable = "ext_quote_marks";

inline constexpr const char* kCustomerDeferredTotalsTable = "ext_customer_deferred_totals";
inline constexpr const char* kSupplierDeferredTotalsTable = "ext_supplier_deferred_totals";

// The rest of what a party's derived balance counts, by the party's number,
// each kept by triggers in the writer's transaction: a customer's payments
// and write-offs, a supplier's payments (group_key the quoted number,
// party_id, row_count, amount); the returns that settle against the party's
// account and the fixed assets bought on a supplier's credit and still in
// force (party_key, row_count, total), kept also when the invoice (journal
// entry) they hang on changes its party or method, or goes.
inline constexpr const char* kCustomerPaymentTotalsTable = "ext_customer_payment_totals";
inline constexpr const char* kCustomerWriteOffTotalsTable = "ext_customer_write_off_totals";
inline constexpr const char* kSupplierPaymentTotalsTable = "ext_supplier_payment_totals";
inline constexpr const char* kCustomerReturnTotalsTable = "ext_customer_return_totals";
inline constexpr const char* kSupplierReturnTotalsTable = "ext_supplier_return_totals";
inline constexpr const char* kSupplierAssetTotalsTable = "ext_supplier_asset_totals";
// Every party's balance from those and its opening balance: party_id,
// balance, side (1 above zero, -1 below, 0 zero, to the halala; NULL for a
// number that no party row has), indexed by side; equal to the derived
// balance to the halala.
inline constexpr const char* kCustomerBalancesTable = "ext_customer_balances";
inline constexpr const char* kSupplierBalancesTable = "ext_supplier_balances";
// The parties on each side of their balance (tally: the side, row_count),
// kept by triggers on the balances: a side's count is one row.
inline constexpr const char* kCustomerBalanceSidesTable = "ext_customer_balance_sides";
inline constexpr const char* kSupplierBalanceSidesTable = "ext_supplier_balance_sides";

// Rows counted by a key (tally, row_count), kept by triggers on the rows:
// the sales invoices paid "deferred" (one row, tally 1), the login log's
// rows by login_status.
inline constexpr const char* kDeferredSalesCountTable = "ext_sales_deferred_tally";
inline constexpr const char* kLoginStatusCountsTable = "ext_login_status_counts";
// Every return of a side (one row, tally 1) with amount, the sum of
// final_return_amount.
inline constexpr const char* kSalesReturnsTallyTable = "ext_returns_sales_tally";
inline constexpr const char* kPurchaseReturnsTallyTable = "ext_returns_purchases_tally";
// The returns whose created_at a register's period filter may not read: no
// time, or anything but a real time of years 1 to 9999 written as
// "yyyy-MM-ddTHH:mm:ss.zzz", which SQLite writes back as it stands once it
// has carried it over ("+0 seconds": February 30 or 24:00 move on). The
// column compares as a number (TIMESTAMP): the bound holds a dash so that
// it stays a text. A period keeps every return whose time does not read; a
// partial index on this condition finds those few without reading the time
// of every return. A query names it word for word, so that SQLite takes the index.
inline constexpr const char* kOddReturnTimeCondition =
    "created_at IS NULL OR created_at < '0001-01-01' OR "
    "created_at IS NOT strftime('%Y-%m-%dT%H:%M:%f', created_at, '+0 seconds')";
// Every sales and every purchase invoice (one row, tally 1): the registers'
// count of every invoice, which a decade's COUNT(*) would walk.
inline constexpr const char* kSalesInvoicesTallyTable = "ext_sales_invoices_tally";
inline constexpr const char* kPurchaseInvoicesTallyTable = "ext_purchases_invoices_tally";
// The SQL of a one-row tally's count (tally 1; 0 when the table holds none).
QString oneRowCountSql(const char* table);
// The purchase orders by status (tally) with amount, the sum of final_amount.
inline constexpr const char* kPurchaseOrdersTallyTable = "ext_purchase_orders_tally";

// The closures counted (row_count) and summed by user_id: a column per
// figure of the closures history (closureSums: the total's name and the
// closure column it sums, each value read as kStoredNumberSql reads it), so
// the history's count and totals without a search read a row per user.
inline constexpr const char* kClosuresUserTotalsTable = "ext_closures_user_totals";
struct ClosureSum {
    const char* total;
    const char* column;
};
const QList<ClosureSum>& closureSums();

// A stored amount read as the lists read it (`%1` the value): a number, or
// a text that holds one between blanks; anything else counts 0.
inline constexpr const char* kStoredNumberSql =
    "CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 + 0.0 "
    "WHEN trim(%1, ' ' || char(9, 10, 11, 12, 13)) GLOB '*[0-9]*' "
    "AND trim(%1, ' ' || char(9, 10, 11, 12, 13)) NOT GLOB '*[^0-9.eE+-]*' "
    "THEN CAST(trim(%1, ' ' || char(9, 10, 11, 12, 13)) AS REAL) ELSE 0.0 END";

// The expenses counted (row_count) and their amounts summed (amount, read
// as kStoredNumberSql reads them) by expense_date and expense_category as
// stored: the expenses list's count and total under its date and category
// filters.
inline constexpr const char* kExpensesListTotalsTable = "ext_expenses_list_totals";
// The same by expense_category alone: the list's count, total and
// categories without a date range read a row per category.
inline constexpr const char* kExpenseCategoryTotalsTable = "ext_expense_category_totals";

// A cash box's (bank's) movements counted (row_count) and their amounts
// summed (amount) by owner_id, the movement's day (day: its created_at's
// day as DocumentTime reads it, kMovementDaySql of the row `%1`), the text's
// first ten characters (day_text, kMovementPrefixSql) and transaction_type:
// the movement screen's count and totals for a range of days, filtered as
// its rows are (the day within the bounds, the text from the day before).
inline constexpr const char* kTreasuryMovementTotalsTable = "ext_treasury_movement_totals";
inline constexpr const char* kBankMovementTotalsTable = "ext_bank_movement_totals";
// The same by owner_id and transaction_type alone: a screen without a day
// range reads two rows, however many days the movements span.
inline constexpr const char* kTreasuryOwnerTotalsTable = "ext_treasury_owner_totals";
inline constexpr const char* kBankOwnerTotalsTable = "ext_bank_owner_totals";
// The payment (receipt) vouchers counted (row_count) by payment_method and
// payment_to (payment_from) as stored: the voucher register's count under
// its filters.
inline constexpr const char* kPaymentVoucherTallyTable = "ext_payment_voucher_tally";
inline constexpr const char* kReceiptVoucherTallyTable = "ext_receipt_voucher_tally";
// The e-invoices counted (row_count) and summed (net, vat, total: netAmount,
// vatAmount and totalAmount as TOTAL() reads them) by status and by the day
// of their reference time (day: the first ten characters of sentAt, else
// createdAt), and by status alone: the e-invoices screen's status counts and
// totals under its status and date filters.
inline constexpr const char* kZatcaInvoiceTotalsTable = "ext_zatca_invoice_totals";
inline constexpr const char* kZatcaStatusTotalsTable = "ext_zatca_status_totals";
inline constexpr const char* kMovementDaySql = NAVO_DOCUMENT_DAY_SQL("%1.created_at");
inline constexpr const char* kMovementPrefixSql = "substr(%1.created_at, 1, 10)";

// The journal entries counted and summed by what the journal register
// filters on: one row per entry date, reference type and posted state (the
// stored values, keyed together by group_key) with entry_count and the sums
// of total_debit and total_credit. Kept by triggers on the entries (added,
// replaced, deleted, or changed in any of these), so the register's count
// and totals for any filter read a few rows a day, not every entry.
inline constexpr const char* kJournalRegisterTotalsTable = "ext_journal_register_totals";

// Per-account daily totals of the posted journal: one row per account,
// entry date and closing flag (1 for "period_closing" entries) with the sums
// of debit and credit and the number of lines. SQLite triggers keep it in
// step inside the writer's own transaction (lines added, changed or deleted;
// an entry posted, unposted, re-dated, re-typed or deleted), so it always
// equals the grouped sum of the lines; built from the lines when missing.
// Its months are kept beside it (MonthlyTotals), from it.
inline constexpr const char* kDailyTotalsTable = "ext_account_daily_totals";
// The names of the triggers that keep it.
QStringList dailyTotalsTriggers();
// The grouped sum of the lines the table must equal, in its column order
// (account_id, entry_date, is_closing, debit, credit, line_count).
QString dailyTotalsFromLinesSql();
// Empties the table and fills it again from the lines.
void rebuildDailyTotals(const QSqlDatabase& db);

// Tables this program keeps beside the schema proper (links between rows of
// the schema that it has no column for). Created when missing, never filled
// from older rows: a missing link reads as "not known".
// Links each fixed-asset purchase entry to what paid for it (a cash-box or
// bank movement, a supplier's credit, or nothing), so the entry's reversal
// undoes exactly that payment, once.
inline constexpr const char* kAssetPurchasePaymentsTable = "ext_asset_purchase_payments";

// Inside the caller's unit: makes the trigger where the file has none of
// that name or one of another text (dropped first). True when it made it:
// what the trigger keeps may have missed writes, or been kept by another
// rule. Throws SqlRunner::Error.
bool madeTrigger(const QSqlDatabase& db, const AddedTrigger& trigger);

// Whether the file holds a trigger of that name.
bool triggerExists(const QSqlDatabase& db, const QString& name);

// Whether every addition is in the file, from one read of the schema.
bool allPresent(const QSqlDatabase& db);

// Creates every missing addition (a missing totals table or trigger makes
// the table be rebuilt from the lines); an addition that cannot be made (a
// read-only file) is skipped with a console line: the database works without
// it, only slower. Returns how many could not be made.
int ensure(const QSqlDatabase& db);

}  // namespace SchemaAdditions
