#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/monthly_totals.h"

#include "core/services/sqlite/sql_runner.h"
#include "helper/posting/party_documents_sql.h"

#include <QHash>
#include <QSet>

namespace SchemaAdditions {

const QList<AddedIndex>& indexes() {
    static const QList<AddedIndex> list = {
        // The e-invoices screen filters its date ranges by an invoice's
        // reference time: when it was sent, else when it was made.
        {"ext_idx_zatca_invoices_ref", "zatca_invoices", "COALESCE(sentAt, createdAt)"},
        // A movement screen's totals for a range of days read the days of the range.
        {"ext_idx_treasury_movement_totals_day", "ext_treasury_movement_totals", "owner_id, day"},
        {"ext_idx_bank_movement_totals_day", "ext_bank_movement_totals", "owner_id, day"},
        // The e-invoices' totals for a range of days read the days of the range.
        {"ext_idx_zatca_invoice_totals_day", "ext_zatca_invoice_totals", "day"},
        // A cart asks for one item's units and add-ons at every pick.
        {"ext_idx_items_units_items_id", "items_units", "items_id"},
        {"ext_idx_items_addons_items_id", "items_addons", "items_id"},
        // The scanner looks an item up by its exact barcode.
        {"ext_idx_items_barcode", "items", "barcode"},
        // Deleting a category cascades to its items by this column.
        {"ext_idx_items_categories_id", "items", "categories_id"},
        // Deleting an item checks that no purchase-order line names it.
        {"ext_idx_purchase_order_items_product_id", "purchase_order_items", "product_id"},
        // Stock: a move finds its row by item and unit; the stock list prices a
        // row from the catalogue unit of that Arabic name, else the newest
        // purchase line of item and unit; a row's log is read newest first.
        {"ext_idx_stock_items_unit", "stock", "items_id, unit_name"},
        // The home's low-stock count reads the low rows only.
        {"ext_idx_stock_quantity_item", "stock", "quantity, items_id"},
        {"ext_idx_items_units_items_unit_ar", "items_units", "items_id, unit_name_ar"},
        {"ext_idx_purchases_details_product_unit", "purchases_invoice_details", "CAST(product_id AS INTEGER), unit, id"},
        {"ext_idx_stock_adjustments_stock", "stock_adjustments", "stock_id, created_at"},
        // Automatic entries take the highest "JE-" number + 1 at every posting;
        // ordered by this expression the highest is one index step away.
        {"ext_idx_journal_entries_number_value", "journal_entries", "CAST(substr(entry_number, 4) AS INTEGER)"},
        // One customer's (supplier's) derived balance sums only its own invoices.
        {"ext_idx_sales_invoices_customer_value", "sales_invoices", "CAST(customer_id AS INTEGER)"},
        {"ext_idx_purchases_invoices_supplier_value", "purchases_invoices", "CAST(supplier_id AS INTEGER)"},
        {"ext_idx_customers_payments_customer", "customers_payments", "customer_id"},
        {"ext_idx_customer_write_offs_customer", "customer_write_offs", "customer_id"},
        // A party statement reads the supplier's payments; the unpaid-invoice
        // list sums the payments and write-offs of each invoice.
        {"ext_idx_supplier_payments_supplier", "supplier_payments", "supplier_id"},
        {"ext_idx_customers_payments_invoice", "customers_payments", "invoice_id"},
        {"ext_idx_supplier_payments_invoice", "supplier_payments", "invoice_id"},
        {"ext_idx_customer_write_offs_invoice", "customer_write_offs", "invoice_id"},
        {"ext_idx_returns_sales_original", "returns_sales_invoices", "original_invoice_id"},
        // An entry's lines are read, posted, unposted and deleted by entry;
        // without it each of those scans the whole journal.
        {"ext_idx_journal_entry_lines_entry", "journal_entry_lines", "journal_entry_id"},
        // A cost center's delete asks whether any journal line names it.
        {"ext_idx_journal_entry_lines_cost_center", "journal_entry_lines", "cost_center_id"},
        // A budget line with a center sums that center's lines of one account.
        {"ext_idx_journal_entry_lines_center_account", "journal_entry_lines", "cost_center_id, account_id"},
        // The budget analysis reads one budget's lines of one period.
        {"ext_idx_budget_lines_budget_period", "budget_lines", "budget_id, period"},
        // A cash box's (bank's) movement screen lists its rows newest first,
        // optionally of a few days only.
        {"ext_idx_treasury_transactions_owner_time", "treasury_transactions", "treasury_id, created_at"},
        {"ext_idx_bank_transactions_owner_time", "bank_transactions", "bank_id, created_at"},
        // A sales invoice's lines and a line's add-ons are read, re-summed,
        // voided and cascaded by their owner; without these each of those
        // scans every line ever sold.
        {"ext_idx_sales_invoice_details_invoice", "sales_invoice_details", "invoice_id"},
        {"ext_idx_sales_invoice_addons_detail", "sales_invoice_addons", "invoice_detail_id"},
        // A voucher save takes the highest number + 1 inside its transaction;
        // ordered by these expressions the highest is one index step away.
        {"ext_idx_payment_vouchers_number_value", "payment_vouchers", "CAST(voucher_number AS INTEGER)"},
        {"ext_idx_receipt_vouchers_number_value", "receipt_vouchers", "CAST(substr(voucher_number, 4) AS INTEGER)"},
        // The voucher registers read newest first (payments by creation
        // time, receipts by voucher date), a page at a time along these.
        {"ext_idx_payment_vouchers_register", "payment_vouchers", "COALESCE(created_at, ''), id"},
        {"ext_idx_receipt_vouchers_register", "receipt_vouchers", "COALESCE(voucher_date, ''), id"},
        // A return caps each line at what earlier returns left of it (summed
        // by invoice line), and its lines are read and cascaded by return.
        {"ext_idx_returns_sales_details_original", "returns_sales_invoice_details", "original_item_id"},
        {"ext_idx_returns_sales_details_return", "returns_sales_invoice_details", "return_invoice_id"},
        {"ext_idx_returns_purchases_details_original", "returns_purchases_invoice_details", "original_item_id"},
        {"ext_idx_returns_purchases_details_return", "returns_purchases_invoice_details", "return_invoice_id"},
        {"ext_idx_returns_purchases_original", "returns_purchases_invoices", "original_invoice_id"},
        // The purchase-returns register lists every return newest first.
        {"ext_idx_returns_purchases_created_at", "returns_purchases_invoices", "created_at"},
        // The returns whose time a period filter may not read, which every
        // period keeps (kOddReturnTimeCondition).
        {"ext_idx_returns_sales_odd_time", "returns_sales_invoices", "created_at", kOddReturnTimeCondition},
        {"ext_idx_returns_purchases_odd_time", "returns_purchases_invoices", "created_at", kOddReturnTimeCondition},
        // A purchase invoice's lines are read by their invoice when it is returned against.
        {"ext_idx_purchases_invoice_details_invoice", "purchases_invoice_details", "invoice_id"},
        // A cashier's open shift (documents not yet stamped by a closure) is
        // read by user and time; the closed past stays out of the index.
        {"ext_idx_sales_invoices_open_user", "sales_invoices", "user_id, created_at",
         "(closure_id IS NULL OR closure_id = 0 OR closure_id = '')"},
        {"ext_idx_returns_sales_open_user", "returns_sales_invoices", "user_id, created_at",
         "(closure_id IS NULL OR closure_id = 0 OR closure_id = '')"},
        // The expenses list reads newest date first and reports pick date
        // ranges and categories; an expense's delete finds its voucher by source.
        {"ext_idx_expenses_date", "expenses", "expense_date, id"},
        {"ext_idx_expenses_category", "expenses", "expense_category"},
        // The list's categories in the order of their newest expense: one
        // index step per category.
        {"ext_idx_expenses_category_date", "expenses", "expense_category, expense_date, id"},
        {"ext_idx_payment_vouchers_source", "payment_vouchers", "source, source_id"},
        // The financial reports filter every document by a stored date range
        // and find a reversal's original entry.
        {"ext_idx_purchases_invoices_created_at", "purchases_invoices", "created_at"},
        {"ext_idx_employee_salaries_payment_date", "employee_salaries", "payment_date"},
        {"ext_idx_customers_payments_date", "customers_payments", "payment_date"},
        {"ext_idx_supplier_payments_date", "supplier_payments", "payment_date"},
        {"ext_idx_journal_entries_reversed_by", "journal_entries", "reversed_by"},
        // The journal register's drafts (or posted entries), newest first,
        // found without walking every entry of the years.
        {"ext_idx_journal_entries_posted", "journal_entries", "is_posted"},
        // A list's balance side: the parties on that side, in their order.
        {"ext_idx_customer_balances_side", kCustomerBalancesTable, "side, party_id"},
        {"ext_idx_supplier_balances_side", kSupplierBalancesTable, "side, party_id"},
        // A party's all-time deferred invoices, read from the index alone.
        {"ext_idx_sales_invoices_deferred_party", "sales_invoices", "selected_payment_method, customer_id, final_amount"},
        {"ext_idx_purchases_invoices_deferred_party", "purchases_invoices",
         "selected_payment_method, supplier_id, final_amount"},
        // A fixed asset's purchase payments, found by the asset.
        {"ext_idx_asset_purchase_payments_asset", "ext_asset_purchase_payments", "asset_id"},
        // The depreciation run asks for one asset's posted month before it
        // posts it, inside each record's transaction.
        {"ext_idx_depreciation_entries_asset_period", "depreciation_entries", "fixed_asset_id, period_date",
         "is_posted = 1"},
        // The purchase-order register reads every order newest first (or one
        // state's), then all their lines in one read by order; the next order
        // number is the highest "PO-" value + 1, one index step away.
        {"ext_idx_purchase_orders_created_at", "purchase_orders", "created_at"},
        {"ext_idx_purchase_orders_status", "purchase_orders", "status, created_at"},
        {"ext_idx_purchase_order_items_order", "purchase_order_items", "order_id, id"},
        {"ext_idx_purchase_orders_number_value", "purchase_orders", "CAST(replace(order_number, 'PO-', '') AS INTEGER)"},
        // Quotations: the register reads every quotation newest first; one
        // quotation's lines and their add-ons are read by their owner, and a
        // delete cascades down the same columns.
        {"ext_idx_quote_invoices_created_at", "quote_invoices", "created_at"},
        // The closures history lists newest shift end first, a user's own or
        // everybody's, a page at a time along these.
        {"ext_idx_cashier_closures_end", "cashier_closures", "shift_end_date"},
        {"ext_idx_cashier_closures_user_end", "cashier_closures", "user_id, shift_end_date"},
        {"ext_idx_quote_invoice_details_quote", "quote_invoice_details", "quote_id, id"},
        {"ext_idx_quote_invoice_addons_detail", "quote_invoice_addons", "quote_detail_id"},
        // A period's amounts are summed over the daily totals of its days.
        {"ext_idx_account_daily_totals_date", "ext_account_daily_totals", "is_closing, entry_date"},
        // A period's entry count reads its posted entries from this index alone.
        {"ext_idx_journal_entries_date_posted", "journal_entries", "entry_date, is_posted, reference_type"},
        // The financial reports read a period's invoices, the invoices' lines
        // and the period's journal lines from these indexes alone: one walk
        // of the period's index entries, no row of the tables themselves.
        {"ext_idx_sales_invoices_period", "sales_invoices",
         "created_at, final_amount, total_amount, tax_amount, discount_amount, selected_payment_method, "
         "selected_network_or_cash_payment, customer_id, user_id, closure_id, tax_percent"},
        {"ext_idx_sales_invoice_details_invoice_lines", "sales_invoice_details",
         "invoice_id, product_id, product_name, quantity, unit_price, total_price"},
        {"ext_idx_journal_entry_lines_entry_amounts", "journal_entry_lines", "journal_entry_id, account_id, debit, credit"},
        // The cash flow's opening balance adds the opening entries dated inside
        // or after the period: the few opening entries, not every later one.
        {"ext_idx_journal_entries_opening", "journal_entries", "entry_date", "COALESCE(reference_type, '') LIKE '%opening%'"},
        // The tax report sums one document type's entries of a period at a
        // time: that type's entries of those days from this index alone, not
        // every entry of the period once per type.
        {"ext_idx_journal_entries_type_date", "journal_entries", "reference_type, entry_date, is_posted, is_reversed, reference_id"},
    };
    return list;
}

namespace {

// A column of a kept tally: its name and what it holds, an expression of
// the row `%1` of the rows it is kept for.
struct TallyColumn {
    QString name;
    QString of;
};

// An expression of the row `row`; a constant ("1") names no row.
QString ofRow(const QString& expression, const QString& row) {
    return QLatin1Char('(') + (expression.contains(QLatin1String("%1")) ? expression.arg(row) : expression) +
           QLatin1Char(')');
}

// What every kept tally is: the rows of `source` that pass `counted` (a
// condition on the row `%1`; empty: every row), counted (in the column
// `count`) and summed (`sums`) by `key` (an expression of the row `%1`, in
// the column `keyColumn`), with `groups` stored beside the key; `definition`
// lists the key, the groups, the count and the sums in that order. Kept by
// triggers on the rows (added, replaced, deleted, or changed in a column of
// `watched`) inside the writer's transaction; a key whose rows are all gone
// leaves the table.
struct TallyShape {
    const char* table;
    const char* definition;
    QString source;
    QString keyColumn;
    QString key;
    QList<TallyColumn> groups;
    QString counted;
    QString count;
    QList<TallyColumn> sums;
    QStringList watched;
    QString triggerPrefix = {};  // empty: "ext_trg_" and the table's name after "ext_"
    // Whether a row of `source` may be replaced by an INSERT OR REPLACE on
    // its `id`. A source written by upserts has none: its BEFORE INSERT
    // trigger would fire on the update path too and take the row out twice.
    bool replaceable = true;
};

AddedTable keptTally(const TallyShape& s) {
    const QString t = QLatin1String(s.table);
    const QString comma = QStringLiteral(", ");
    const auto passes = [&](const QString& row) { return s.counted.isEmpty() ? QStringLiteral("1") : ofRow(s.counted, row); };
    QStringList names{s.keyColumn}, updates;
    for (const TallyColumn& g : s.groups) names.append(g.name);
    names.append(s.count);
    for (const TallyColumn& c : s.sums) names.append(c.name);
    for (const QString& n : names.mid(s.groups.size() + 1)) updates.append(QStringLiteral("%1 = %1 + excluded.%1").arg(n));
    // The row `row` in (`sign` empty) or out ("-") of its key: the trigger's
    // own row, or the one `from` reads. A row goes out as its negative added,
    // not by an UPDATE of its key's row: a null key equals no other, so only
    // an added negative nets it to nothing.
    const auto move = [&](const QString& row, const QString& sign, const QString& from = QString()) {
        QStringList values{ofRow(s.key, row)};
        for (const TallyColumn& g : s.groups) values.append(ofRow(g.of, row));
        values.append(sign + QStringLiteral("1"));
        for (const TallyColumn& c : s.sums) values.append(sign + ofRow(c.of, row));
        const QString where = (from.isEmpty() ? QStringLiteral(" WHERE ") : from + QStringLiteral(" AND ")) + passes(row);
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3%4 ON CONFLICT (%5) DO UPDATE SET %6;")
            .arg(t, names.join(comma), values.join(comma), where, s.keyColumn, updates.join(comma));
    };
    const auto drop = [&](const QString& key) {
        return QStringLiteral("DELETE FROM %1 WHERE %2 = %3 AND %4 <= 0;").arg(t, s.keyColumn, key, s.count);
    };
    const QString removeOld = move(QStringLiteral("OLD"), QStringLiteral("-")) + drop(ofRow(s.key, QStringLiteral("OLD")));
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const QString replaced = QStringLiteral(" FROM %1 o WHERE o.id = NEW.id").arg(s.source);
    const QString removeReplaced = move(QStringLiteral("o"), QStringLiteral("-"), replaced) +
                                   drop(QStringLiteral("(SELECT %1%2)").arg(ofRow(s.key, QStringLiteral("o")), replaced));
    QStringList changed;
    for (const QString& c : s.watched) changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c));
    QString whenInsert, whenDelete, whenUpdate = changed.join(QStringLiteral(" OR "));
    if (!s.counted.isEmpty()) {
        whenInsert = QStringLiteral(" WHEN ") + passes(QStringLiteral("NEW"));
        whenDelete = QStringLiteral(" WHEN ") + passes(QStringLiteral("OLD"));
        whenUpdate = QStringLiteral("(%1 OR %2) AND (%3)").arg(passes(QStringLiteral("OLD")), passes(QStringLiteral("NEW")), whenUpdate);
    }
    const QString prefix = s.triggerPrefix.isEmpty() ? QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_') : s.triggerPrefix;
    AddedTable out{s.table, s.definition};
    out.triggers = {
        {prefix + QStringLiteral("insert"),
         QStringLiteral("AFTER INSERT ON %1%2 BEGIN %3 END").arg(s.source, whenInsert, move(QStringLiteral("NEW"), QString()))},
        {prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON %1%2 BEGIN %3 END").arg(s.source, whenDelete, removeOld)},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN %4 %5 END")
             .arg(s.watched.join(comma), s.source, whenUpdate, removeOld, move(QStringLiteral("NEW"), QString()))},
    };
    if (s.replaceable)
        out.triggers.insert(1, {prefix + QStringLiteral("replace"),
                                QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END").arg(s.source, removeReplaced)});
    QStringList filled{ofRow(s.key, QStringLiteral("r"))};
    for (const TallyColumn& g : s.groups) filled.append(ofRow(g.of, QStringLiteral("r")));
    filled.append(QStringLiteral("COUNT(*)"));
    for (const TallyColumn& c : s.sums) filled.append(QStringLiteral("SUM") + ofRow(c.of, QStringLiteral("r")));
    out.fill = QStringLiteral("SELECT %1 FROM %2 r WHERE %3 GROUP BY 1").arg(filled.join(comma), s.source, passes(QStringLiteral("r")));
    return out;
}

// An amount as the tallies sum it: a missing value counts 0.
QString amountOf(const QString& column) { return QStringLiteral("COALESCE(%1.") + column + QStringLiteral(", 0) + 0.0"); }

// A party's deferred invoices by the party's number (the stored key read as
// a whole number), for one side (invoices table, party column).
AddedTable deferredTotals(const char* table, const char* invoices, const char* party) {
    const QString k = QLatin1String(party);
    return keptTally({table,
                      "party_key INTEGER PRIMARY KEY, invoice_count INTEGER NOT NULL DEFAULT 0, "
                      "total REAL NOT NULL DEFAULT 0",
                      QLatin1String(invoices), QStringLiteral("party_key"), QStringLiteral("CAST(%1.") + k + QStringLiteral(" AS INTEGER)"),
                      {}, QStringLiteral("%1.selected_payment_method = 'deferred' AND %1.") + k + QStringLiteral(" IS NOT NULL"),
                      QStringLiteral("invoice_count"), {{QStringLiteral("total"), amountOf(QStringLiteral("final_amount"))}},
                      {QStringLiteral("selected_payment_method"), k, QStringLiteral("final_amount")},
                      QStringLiteral("ext_trg_%1_deferred_").arg(QLatin1String(invoices))});
}

// The rows of `source` that pass `counted` (a condition on the row `%1`),
// counted by `key` (an expression of the row `%1`): a table of tally,
// row_count (and, with `summed`, amount: the column's sum, a missing value
// as 0) kept by triggers on the rows (added, replaced, deleted, or changed
// in a column of `columns`).
AddedTable rowTally(const char* table, const char* source, const char* key, const char* counted, const char* columns,
                    const char* summed = nullptr) {
    QStringList watched;
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','))) watched.append(c.trimmed());
    const QString condition = QLatin1String(counted);
    return keptTally({table,
                      summed ? "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0"
                             : "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0",
                      QLatin1String(source), QStringLiteral("tally"), QLatin1String(key), {},
                      condition == QLatin1String("1") ? QString() : condition, QStringLiteral("row_count"),
                      summed ? QList<TallyColumn>{{QStringLiteral("amount"), amountOf(QLatin1String(summed))}}
                             : QList<TallyColumn>{},
                      watched});
}

// The parties of a balances table (kept by upserts) by the side of their
// balance; a number no party row has (no side) is not counted.
AddedTable balanceSides(const char* table, const char* balances) {
    TallyShape s{table, "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0", QLatin1String(balances),
                 QStringLiteral("tally"), QStringLiteral("%1.side"), {}, QStringLiteral("%1.side IS NOT NULL"),
                 QStringLiteral("row_count"), {}, {QStringLiteral("side")}};
    s.replaceable = false;
    return keptTally(s);
}

// The key of a row by the values of `groups`, each quoted: two groups are
// one key only when every value is the same value of the same type.
QString groupKey(const QList<TallyColumn>& groups) {
    QStringList parts;
    for (const TallyColumn& g : groups) parts.append(QStringLiteral("quote(") + g.of + QLatin1Char(')'));
    return parts.join(QStringLiteral(" || '|' || "));
}

// The rows of `source` counted (row_count) and summed (`sums`) by the values
// of `groups` (keyed together by group_key): a list's count and sums under
// filters on those values read a row per group, not every row. `definition`
// lists group_key, the groups, row_count and the sums in that order. Kept by
// triggers on the rows (added, replaced, deleted, or changed in a column of
// `watched`).
AddedTable groupedTotals(const char* table, const char* definition, const char* source, const QList<TallyColumn>& groups,
                         const QList<TallyColumn>& sums, const QStringList& watched) {
    return keptTally({table, definition, QLatin1String(source), QStringLiteral("group_key"), groupKey(groups), groups,
                      QString(), QStringLiteral("row_count"), sums, watched});
}

// A stored amount as the lists read it, for the row `%1`'s column `column`.
QString storedNumberOf(const char* column) {
    return QString::fromLatin1(kStoredNumberSql).arg(QStringLiteral("%1.") + QLatin1String(column));
}

// The closures by user with their figures: the closures history's count and
// totals for one user or for all.
AddedTable closuresUserTotals() {
    QList<TallyColumn> sums;
    QStringList watched{QStringLiteral("user_id")};
    for (const ClosureSum& s : closureSums()) {
        sums.append({QLatin1String(s.total), storedNumberOf(s.column)});
        watched.append(QLatin1String(s.column));
    }
    return groupedTotals(kClosuresUserTotalsTable,
                         "group_key TEXT PRIMARY KEY, user_id INTEGER, row_count INTEGER NOT NULL DEFAULT 0, "
                         "total_cash_sales REAL NOT NULL DEFAULT 0, total_network_sales REAL NOT NULL DEFAULT 0, "
                         "total_deferred_sales REAL NOT NULL DEFAULT 0, total_exchange_sales REAL NOT NULL DEFAULT 0, "
                         "total_returns REAL NOT NULL DEFAULT 0, total_cash_returns REAL NOT NULL DEFAULT 0, "
                         "total_exchange_returns REAL NOT NULL DEFAULT 0, total_expected_cash REAL NOT NULL DEFAULT 0, "
                         "total_actual_cash REAL NOT NULL DEFAULT 0, total_cash_difference REAL NOT NULL DEFAULT 0",
                         "cashier_closures", {{QStringLiteral("user_id"), QStringLiteral("%1.user_id")}}, sums, watched);
}

// A cash box's (bank's) movements by owner, (`byDay`) day, and type: the
// movement screen's count and totals, for any day range or for all time.
AddedTable movementTotals(const char* table, const char* source, const char* owner, bool byDay) {
    QList<TallyColumn> groups{{QStringLiteral("owner_id"), QStringLiteral("%1.") + QLatin1String(owner)}};
    if (byDay)
        groups << TallyColumn{QStringLiteral("day"), QString::fromLatin1(kMovementDaySql)}
               << TallyColumn{QStringLiteral("day_text"), QString::fromLatin1(kMovementPrefixSql)};
    groups.append({QStringLiteral("transaction_type"), QStringLiteral("%1.transaction_type")});
    QStringList watched{QLatin1String(owner), QStringLiteral("transaction_type"), QStringLiteral("amount")};
    if (byDay) watched.append(QStringLiteral("created_at"));
    return groupedTotals(table,
                         byDay ? "group_key TEXT PRIMARY KEY, owner_id INTEGER, day TEXT, day_text TEXT, "
                                 "transaction_type TEXT, row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0"
                               : "group_key TEXT PRIMARY KEY, owner_id INTEGER, transaction_type TEXT, "
                                 "row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0",
                         source, groups, {{QStringLiteral("amount"), storedNumberOf("amount")}}, watched);
}

// The e-invoices by status and, `byDay`, by the day of their reference time.
AddedTable zatcaTotals(const char* table, bool byDay) {
    QList<TallyColumn> groups{{QStringLiteral("status"), QStringLiteral("%1.status")}};
    if (byDay) groups.append({QStringLiteral("day"), QStringLiteral("substr(COALESCE(%1.sentAt, %1.createdAt), 1, 10)")});
    return groupedTotals(table,
                         byDay ? "group_key TEXT PRIMARY KEY, status TEXT, day TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                                 "net REAL NOT NULL DEFAULT 0, vat REAL NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0"
                               : "group_key TEXT PRIMARY KEY, status TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                                 "net REAL NOT NULL DEFAULT 0, vat REAL NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0",
                         "zatca_invoices", groups,
                         {{QStringLiteral("net"), QStringLiteral("COALESCE(CAST(%1.netAmount AS REAL), 0.0)")},
                          {QStringLiteral("vat"), QStringLiteral("COALESCE(CAST(%1.vatAmount AS REAL), 0.0)")},
                          {QStringLiteral("total"), QStringLiteral("COALESCE(CAST(%1.totalAmount AS REAL), 0.0)")}},
                         byDay ? QStringList{QStringLiteral("status"), QStringLiteral("sentAt"), QStringLiteral("createdAt"),
                                             QStringLiteral("netAmount"), QStringLiteral("vatAmount"), QStringLiteral("totalAmount")}
                               : QStringList{QStringLiteral("status"), QStringLiteral("netAmount"), QStringLiteral("vatAmount"),
                                             QStringLiteral("totalAmount")});
}

// A voucher register's vouchers by payment method and party kind.
AddedTable voucherTally(const char* table, const char* source, const char* party) {
    const QString p = QLatin1String(party);
    return groupedTotals(table, party == QLatin1String("payment_to")
                                    ? "group_key TEXT PRIMARY KEY, payment_method TEXT, payment_to TEXT, "
                                      "row_count INTEGER NOT NULL DEFAULT 0"
                                    : "group_key TEXT PRIMARY KEY, payment_method TEXT, payment_from TEXT, "
                                      "row_count INTEGER NOT NULL DEFAULT 0",
                         source,
                         {{QStringLiteral("payment_method"), QStringLiteral("%1.payment_method")},
                          {p, QStringLiteral("%1.") + p}},
                         {}, {QStringLiteral("payment_method"), p});
}

// An expression of a document `%1` and of the row `%2` it hangs on, for
// the rows named `row` and `parentRow` (names fixed in the code).
QString ofRows(const QString& expression, const QString& row, const QString& parentRow) {
    QString e = expression;
    return e.replace(QLatin1String("%1"), row).replace(QLatin1String("%2"), parentRow);
}

// The documents of `source` (primary key `key`) that reach a party through
// the row of `parent` their column `link` names (a return through its
// invoice, an asset's payment through its entry), counted and summed by
// the party: `party` and `counted` are expressions of the document `%1` and
// of that row `%2`. Kept by triggers on the documents (added, replaced,
// deleted, or changed in `watched`) and on the rows they hang on: one that
// goes takes its documents out (before it goes: a cascade takes them with
// it), one changed in `parentWatched` moves them to where it now puts them.
AddedTable linkedPartyTotals(const char* table, const char* source, const char* key, const char* link,
                             const char* parent, const QString& party, const QString& counted, const char* amount,
                             const QStringList& watched, const QStringList& parentWatched) {
    const QString t = QLatin1String(table), src = QLatin1String(source), k = QLatin1String(key),
                  lk = QLatin1String(link), par = QLatin1String(parent);
    const auto amountOf = [&](const QString& row) {
        return QStringLiteral("(COALESCE(") + row + QLatin1Char('.') + QLatin1String(amount) + QStringLiteral(", 0) + 0.0)");
    };
    const QString into = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (party_key, row_count, total) SELECT ");
    const QString upsert = QStringLiteral(
        " ON CONFLICT (party_key) DO UPDATE SET row_count = row_count + excluded.row_count, total = total + excluded.total;");
    // One document in (sign 1) or out (-1) of its party, as its row stands now.
    const auto move = [&](const QString& row, const QString& sign) {
        return into + ofRows(party, row, QStringLiteral("s")) + QStringLiteral(", ") + sign + QStringLiteral(", ") + sign +
               QStringLiteral(" * ") + amountOf(row) + QStringLiteral(" FROM ") + par + QStringLiteral(" s WHERE s.id = ") +
               row + QLatin1Char('.') + lk + QStringLiteral(" AND ") + ofRows(counted, row, QStringLiteral("s")) + upsert;
    };
    // Every document of the row `parentRow` (OLD or NEW) in or out, as that row reads.
    const auto moveAll = [&](const QString& parentRow, const QString& sign) {
        return into + ofRows(party, QStringLiteral("r"), parentRow) + QStringLiteral(", ") + sign +
               QStringLiteral(" * COUNT(*), ") + sign + QStringLiteral(" * SUM(") + amountOf(QStringLiteral("r")) +
               QStringLiteral(") FROM ") + src + QStringLiteral(" r WHERE r.") + lk + QStringLiteral(" = ") + parentRow +
               QStringLiteral(".id AND ") + ofRows(counted, QStringLiteral("r"), parentRow) + QStringLiteral(" GROUP BY 1") +
               upsert;
    };
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const QString replaced = into + ofRows(party, QStringLiteral("o"), QStringLiteral("s")) +
                             QStringLiteral(", -1, -") + amountOf(QStringLiteral("o")) + QStringLiteral(" FROM ") + src +
                             QStringLiteral(" o JOIN ") + par + QStringLiteral(" s ON s.id = o.") + lk +
                             QStringLiteral(" WHERE o.") + k + QStringLiteral(" = NEW.") + k + QStringLiteral(" AND ") +
                             ofRows(counted, QStringLiteral("o"), QStringLiteral("s")) + upsert;
    const QString prefix = QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_');
    AddedTable out{table, "party_key INTEGER PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0, total REAL NOT NULL DEFAULT 0"};
    out.triggers = {
        {prefix + QStringLiteral("insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(src, move(QStringLiteral("NEW"), QStringLiteral("1")))},
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.%2 IS NOT NULL BEGIN %3 END").arg(src, k, replaced)},
        {prefix + QStringLiteral("delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(src, move(QStringLiteral("OLD"), QStringLiteral("-1")))},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 BEGIN %3 %4 END")
             .arg(watched.join(QStringLiteral(", ")), src, move(QStringLiteral("OLD"), QStringLiteral("-1")),
                  move(QStringLiteral("NEW"), QStringLiteral("1")))},
        {prefix + QStringLiteral("parent_delete"),
         QStringLiteral("BEFORE DELETE ON %1 BEGIN %2 END").arg(par, moveAll(QStringLiteral("OLD"), QStringLiteral("-1")))},
    };
    if (!parentWatched.isEmpty()) {
        QStringList changed;
        for (const QString& c : parentWatched) changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c));
        out.triggers.append(
            {prefix + QStringLiteral("parent_update"),
             QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN %4 %5 END")
                 .arg(parentWatched.join(QStringLiteral(", ")), par, changed.join(QStringLiteral(" OR ")),
                      moveAll(QStringLiteral("OLD"), QStringLiteral("-1")), moveAll(QStringLiteral("NEW"), QStringLiteral("1")))});
    }
    out.fill = QStringLiteral("SELECT ") + ofRows(party, QStringLiteral("r"), QStringLiteral("s")) +
               QStringLiteral(", COUNT(*), SUM(") + amountOf(QStringLiteral("r")) + QStringLiteral(") FROM ") + src +
               QStringLiteral(" r JOIN ") + par + QStringLiteral(" s ON s.id = r.") + lk + QStringLiteral(" WHERE ") +
               ofRows(counted, QStringLiteral("r"), QStringLiteral("s")) + QStringLiteral(" GROUP BY 1");
    return out;
}

// The returns of a side that settle against the party's account, by the
// party of their invoice (`party` its column).
AddedTable returnsOnAccountTotals(const char* table, const char* returns, const char* invoices, const char* party) {
    const QString p = QLatin1String(party);
    return linkedPartyTotals(table, returns, "id", "original_invoice_id", invoices,
                             QStringLiteral("CAST(%2.") + p + QStringLiteral(" AS INTEGER)"),
                             QStringLiteral("(%2.") + p + QStringLiteral(" IS NOT NULL AND ") +
                                 PartyDocumentsSql::returnOnAccount("%1", "%2") + QLatin1Char(')'),
                             "final_return_amount",
                             {QStringLiteral("original_invoice_id"), QStringLiteral("refund_method"),
                              QStringLiteral("final_return_amount")},
                             {QStringLiteral("id"), p, QStringLiteral("selected_payment_method")});
}

// A party's payments (write-offs): counted and summed (`amount` its column)
// by the party's number.
AddedTable partyPaymentTotals(const char* table, const char* source, const char* party, const char* amount) {
    const QString p = QLatin1String(party), a = QLatin1String(amount);
    return groupedTotals(table,
                         "group_key TEXT PRIMARY KEY, party_id INTEGER, row_count INTEGER NOT NULL DEFAULT 0, "
                         "amount REAL NOT NULL DEFAULT 0",
                         source, {{QStringLiteral("party_id"), QStringLiteral("CAST(%1.") + p + QStringLiteral(" AS INTEGER)")}},
                         {{QStringLiteral("amount"), QStringLiteral("COALESCE(%1.") + a + QStringLiteral(", 0) + 0.0")}},
                         {p, a});
}

// A kept part of a party's balance: its table, the column naming the
// party, `find` (the condition that finds a party `%1`'s row by the table's
// key), the column summed, and whether it adds to the balance.
struct BalancePart {
    const char* table;
    const char* party;
    const char* find;
    const char* amount;
    bool adds;
};

// The side of a balance `%1` to the halala: 1 above zero, -1 below, 0 zero.
QString sideOf(const QString& balance) {
    return QStringLiteral("(CASE WHEN ROUND(%1, 2) > 0 THEN 1 WHEN ROUND(%1, 2) < 0 THEN -1 ELSE 0 END)").arg(balance);
}

// Every party's balance (party_id, balance, side; no side for a number no
// party row has): its row's opening balance and its kept `parts`, kept by
// triggers on the party rows (added, replaced, deleted, opening balance
// changed) and on the parts' tables, which their own triggers keep in the
// same transaction. A list's balance side reads the side's index: the
// parties on that side, not every party.
AddedTable partyBalances(const char* table, const char* parties, const QList<BalancePart>& parts) {
    const QString t = QLatin1String(table), par = QLatin1String(parties);
    // The side of `balance` for the party `party`; none (NULL) while no
    // party row has that number, so that a side counts listed parties only.
    const auto listedSide = [&](const QString& party, const QString& balance) {
        return QStringLiteral("(CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE id = %2) THEN %3 END)")
            .arg(par, party, sideOf(balance));
    };
    // Adds `by` to the balance of the party `party` (none when it is NULL).
    const auto move = [&](const QString& party, const QString& by) {
        return QStringLiteral("INSERT INTO %1 (party_id, balance, side) SELECT %2, %3, %4 WHERE %2 IS NOT NULL "
                              "ON CONFLICT (party_id) DO UPDATE SET balance = balance + excluded.balance, side = %5;")
            .arg(t, party, by, listedSide(party, by),
                 listedSide(QStringLiteral("excluded.party_id"), QStringLiteral("(balance + excluded.balance)")));
    };
    const auto opening = [](const QString& row) { return QStringLiteral("(COALESCE(%1.opening_balance, 0) + 0.0)").arg(row); };
    const QString prefix = QStringLiteral("ext_trg_") + t.mid(4) + QLatin1Char('_');
    AddedTable out{table, "party_id INTEGER PRIMARY KEY, balance REAL NOT NULL DEFAULT 0, side INTEGER"};
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): its opening balance is taken out before.
    const QString replaced = QStringLiteral("(SELECT %1 FROM %2 o WHERE o.id = NEW.id)");
    out.triggers = {
        {prefix + QStringLiteral("party_insert"),
         QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(par, move(QStringLiteral("NEW.id"), opening(QStringLiteral("NEW"))))},
        {prefix + QStringLiteral("party_replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END")
             .arg(par, move(replaced.arg(QStringLiteral("o.id"), par),
                            QStringLiteral("-") + replaced.arg(opening(QStringLiteral("o")), par)))},
        {prefix + QStringLiteral("party_delete"),
         QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END")
             .arg(par, move(QStringLiteral("OLD.id"), QStringLiteral("-") + opening(QStringLiteral("OLD"))))},
        {prefix + QStringLiteral("party_update"),
         QStringLiteral("AFTER UPDATE OF id, opening_balance ON %1 WHEN OLD.id IS NOT NEW.id OR OLD.opening_balance IS NOT "
                        "NEW.opening_balance BEGIN %2 %3 END")
             .arg(par, move(QStringLiteral("OLD.id"), QStringLiteral("-") + opening(QStringLiteral("OLD"))),
                  move(QStringLiteral("NEW.id"), opening(QStringLiteral("NEW"))))},
    };
    QStringList keys{QStringLiteral("SELECT id FROM ") + par};
    QString balance = QStringLiteral("COALESCE((SELECT COALESCE(opening_balance, 0) + 0.0 FROM %1 WHERE id = k.id), 0.0)").arg(par);
    for (const BalancePart& part : parts) {
        const QString pt = QLatin1String(part.table), key = QLatin1String(part.party), amount = QLatin1String(part.amount);
        // A part's amount as it moves the balance in, and as it moves it back out.
        const QString in = part.adds ? QString() : QStringLiteral("-");
        const QString back = part.adds ? QStringLiteral("-") : QString();
        const QString name = prefix + pt.mid(4) + QLatin1Char('_');
        out.triggers.append({name + QStringLiteral("insert"),
                             QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END")
                                 .arg(pt, move(QStringLiteral("NEW.") + key, in + QStringLiteral("NEW.") + amount))});
        out.triggers.append({name + QStringLiteral("delete"),
                             QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END")
                                 .arg(pt, move(QStringLiteral("OLD.") + key, back + QStringLiteral("OLD.") + amount))});
        out.triggers.append(
            {name + QStringLiteral("update"),
             QStringLiteral("AFTER UPDATE OF %1, %2 ON %3 WHEN OLD.%1 IS NOT NEW.%1 OR OLD.%2 IS NOT NEW.%2 BEGIN %4 %5 END")
                 .arg(key, amount, pt,
                      move(QStringLiteral("OLD.") + key, back + QStringLiteral("OLD.") + amount),
                      move(QStringLiteral("NEW.") + key, in + QStringLiteral("NEW.") + amount))});
        keys.append(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(key, pt));
        balance += (part.adds ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                   QStringLiteral("COALESCE((SELECT %1 FROM %2 WHERE %3), 0)")
                       .arg(amount, pt, QString::fromLatin1(part.find).arg(QStringLiteral("k.id")));
    }
    out.fill = QStringLiteral("SELECT id, b, %1 FROM (SELECT k.id AS id, %2 AS b FROM (%3) k)")
                   .arg(listedSide(QStringLiteral("id"), QStringLiteral("b")), balance, keys.join(QStringLiteral(" UNION ")));
    return out;
}

// The journal entries by date, reference type and posted state: the
// register's count and sums under any of its filters.
AddedTable journalRegisterTotals() {
    const QList<TallyColumn> groups{{QStringLiteral("entry_date"), QStringLiteral("%1.entry_date")},
                                    {QStringLiteral("reference_type"), QStringLiteral("%1.reference_type")},
                                    {QStringLiteral("is_posted"), QStringLiteral("%1.is_posted")}};
    return keptTally({kJournalRegisterTotalsTable,
                      "group_key TEXT PRIMARY KEY, entry_date TEXT NOT NULL, reference_type TEXT, is_posted INTEGER, "
                      "entry_count INTEGER NOT NULL DEFAULT 0, debit REAL NOT NULL DEFAULT 0, credit REAL NOT NULL DEFAULT 0",
                      QStringLiteral("journal_entries"), QStringLiteral("group_key"), groupKey(groups), groups, QString(),
                      QStringLiteral("entry_count"),
                      {{QStringLiteral("debit"), amountOf(QStringLiteral("total_debit"))},
                       {QStringLiteral("credit"), amountOf(QStringLiteral("total_credit"))}},
                      {QStringLiteral("entry_date"), QStringLiteral("reference_type"), QStringLiteral("is_posted"),
                       QStringLiteral("total_debit"), QStringLiteral("total_credit")}});
}

}  // namespace

const QList<ClosureSum>& closureSums() {
    static const QList<ClosureSum> list = {
        {"total_cash_sales", "total_cash_sales"},         {"total_network_sales", "total_network_sales"},
        {"total_deferred_sales", "total_deferred_sales"}, {"total_exchange_sales", "total_exchange_sales"},
        {"total_returns", "total_returns"},               {"total_cash_returns", "total_cash_returns"},
        {"total_exchange_returns", "total_exchange_returns"}, {"total_expected_cash", "expected_cash"},
        {"total_actual_cash", "actual_cash"},             {"total_cash_difference", "cash_difference"},
    };
    return list;
}

const QList<AddedTable>& tables() {
    static const QList<AddedTable> list = {
        // payer_kind: "treasury", "bank", "supplier" or "none"; movement_id the
        // movement row that paid (none for a supplier); refunded_by the
        // reversing entry once the payment was given back.
        {kAssetPurchasePaymentsTable,
         "journal_entry_id INTEGER PRIMARY KEY, asset_id INTEGER NOT NULL, payment_method TEXT, "
         "payer_kind TEXT NOT NULL, payer_id INTEGER, movement_id INTEGER, amount REAL NOT NULL DEFAULT 0, "
         "cost_center_id INTEGER, refunded_by INTEGER"},
        // Whether an order's prices include tax: the order table has no such
        // column, so an order reopened for editing would be taxed again.
        {"ext_purchase_order_flags",
         "order_id INTEGER PRIMARY KEY REFERENCES purchase_orders(id) ON DELETE CASCADE, "
         "tax_inclusive INTEGER NOT NULL DEFAULT 0"},
        // The mark a point-of-sale cart carried into its sale, written in the
        // sale's own transaction: a cart a stopped program left behind is
        // known as sold when its mark is here.
        {kSaleMarksTable,
         "mark TEXT PRIMARY KEY, invoice_id INTEGER NOT NULL REFERENCES sales_invoices(id) ON DELETE CASCADE"},
        {kPurchaseMarksTable,
         "mark TEXT PRIMARY KEY, invoice_id INTEGER NOT NULL REFERENCES purchases_invoices(id) ON DELETE CASCADE"},
        {kQuoteMarksTable, "mark TEXT PRIMARY KEY, quote_id INTEGER NOT NULL REFERENCES quote_invoices(id) ON DELETE CASCADE"},
        // The party reports list every party's deferred invoices of all time.
        deferredTotals(kCustomerDeferredTotalsTable, "sales_invoices", "customer_id"),
        deferredTotals(kSupplierDeferredTotalsTable, "purchases_invoices", "supplier_id"),
        // The journal register's count and totals under its filters.
        journalRegisterTotals(),
        // What else a party's balance counts, so that a list's balances and
        // its balance filter read a row per party, not every document.
        partyPaymentTotals(kCustomerPaymentTotalsTable, "customers_payments", "customer_id", "paid_amount"),
        partyPaymentTotals(kCustomerWriteOffTotalsTable, "customer_write_offs", "customer_id", "amount"),
        partyPaymentTotals(kSupplierPaymentTotalsTable, "supplier_payments", "supplier_id", "paid_amount"),
        returnsOnAccountTotals(kCustomerReturnTotalsTable, "returns_sales_invoices", "sales_invoices", "customer_id"),
        returnsOnAccountTotals(kSupplierReturnTotalsTable, "returns_purchases_invoices", "purchases_invoices",
                               "supplier_id"),
        linkedPartyTotals(kSupplierAssetTotalsTable, kAssetPurchasePaymentsTable, "journal_entry_id", "journal_entry_id",
                          "journal_entries", QStringLiteral("CAST(%1.payer_id AS INTEGER)"),
                          QStringLiteral("(%1.payer_kind = 'supplier' AND %1.refunded_by IS NULL AND %1.payer_id IS NOT NULL)"),
                          "amount", {QStringLiteral("journal_entry_id"), QStringLiteral("payer_kind"),
                                     QStringLiteral("payer_id"), QStringLiteral("refunded_by"), QStringLiteral("amount")},
                          {}),
        // Every party's balance and its side, from the above and the party rows.
        partyBalances(kCustomerBalancesTable, "customers",
                      {{kCustomerDeferredTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kCustomerPaymentTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kCustomerWriteOffTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kCustomerReturnTotalsTable, "party_key", "party_key = %1", "total", false}}),
        partyBalances(kSupplierBalancesTable, "supplier",
                      {{kSupplierDeferredTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kSupplierAssetTotalsTable, "party_key", "party_key = %1", "total", true},
                       {kSupplierPaymentTotalsTable, "party_id", "group_key = quote(%1)", "amount", false},
                       {kSupplierReturnTotalsTable, "party_key", "party_key = %1", "total", false}}),
        balanceSides(kCustomerBalanceSidesTable, kCustomerBalancesTable),
        balanceSides(kSupplierBalanceSidesTable, kSupplierBalancesTable),
        // The home's count of deferred sales.
        rowTally(kDeferredSalesCountTable, "sales_invoices", "1", "%1.selected_payment_method = 'deferred'",
                 "selected_payment_method"),
        // The login log's outcomes, counted.
        rowTally(kLoginStatusCountsTable, "login_log", "%1.login_status", "1", "login_status"),
        // The expenses list's count and total under its date and category filters.
        groupedTotals(kExpensesListTotalsTable,
                      "group_key TEXT PRIMARY KEY, expense_date TEXT, expense_category TEXT, "
                      "row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0",
                      "expenses",
                      {{QStringLiteral("expense_date"), QStringLiteral("%1.expense_date")},
                       {QStringLiteral("expense_category"), QStringLiteral("%1.expense_category")}},
                      {{QStringLiteral("amount"), storedNumberOf("expense_amount")}},
                      {QStringLiteral("expense_date"), QStringLiteral("expense_category"), QStringLiteral("expense_amount")}),
        groupedTotals(kExpenseCategoryTotalsTable,
                      "group_key TEXT PRIMARY KEY, expense_category TEXT, row_count INTEGER NOT NULL DEFAULT 0, "
                      "amount REAL NOT NULL DEFAULT 0",
                      "expenses", {{QStringLiteral("expense_category"), QStringLiteral("%1.expense_category")}},
                      {{QStringLiteral("amount"), storedNumberOf("expense_amount")}},
                      {QStringLiteral("expense_category"), QStringLiteral("expense_amount")}),
        // The movement screens' counts and totals for a day range.
        movementTotals(kTreasuryMovementTotalsTable, "treasury_transactions", "treasury_id", true),
        movementTotals(kBankMovementTotalsTable, "bank_transactions", "bank_id", true),
        movementTotals(kTreasuryOwnerTotalsTable, "treasury_transactions", "treasury_id", false),
        movementTotals(kBankOwnerTotalsTable, "bank_transactions", "bank_id", false),
        // The e-invoices screen's counts and totals.
        zatcaTotals(kZatcaInvoiceTotalsTable, true),
        zatcaTotals(kZatcaStatusTotalsTable, false),
        // The voucher registers' counts under their filters.
        voucherTally(kPaymentVoucherTallyTable, "payment_vouchers", "payment_to"),
        voucherTally(kReceiptVoucherTallyTable, "receipt_vouchers", "payment_from"),
        // The return registers' count and sum of every return.
        rowTally(kSalesReturnsTallyTable, "returns_sales_invoices", "1", "1", "final_return_amount",
                 "final_return_amount"),
        rowTally(kPurchaseReturnsTallyTable, "returns_purchases_invoices", "1", "1", "final_return_amount",
                 "final_return_amount"),
        // The sales and purchase registers' count of every invoice.
        rowTally(kSalesInvoicesTallyTable, "sales_invoices", "1", "1", "id"),
        rowTally(kPurchaseInvoicesTallyTable, "purchases_invoices", "1", "1", "id"),
        // The purchase-order register's state chips and total.
        rowTally(kPurchaseOrdersTallyTable, "purchase_orders", "%1.status", "1", "status, final_amount", "final_amount"),
        // The closures history's count and totals by user.
        closuresUserTotals(),
    };
    return list;
}

QString oneRowCountSql(const char* table) {
    return QStringLiteral("SELECT COALESCE((SELECT row_count FROM %1 WHERE tally = 1), 0)").arg(QLatin1String(table));
}

QStringList names() {
    QStringList out;
    for (const AddedIndex& i : indexes()) out.append(QString::fromLatin1(i.name));
    return out;
}

namespace {

// Whether an entry's lines count towards the totals as a closing (1) or not.
QString closingOf(const char* entry) {
    return QStringLiteral("(COALESCE(%1.reference_type, '') = 'period_closing')").arg(QLatin1String(entry));
}

// Adds one line (NEW) at its entry's date when the entry is posted.
QString addLineSql() {
    return QStringLiteral(
               "INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) "
               "SELECT NEW.account_id, e.entry_date, %2, COALESCE(NEW.debit, 0) + 0.0, COALESCE(NEW.credit, 0) + 0.0, 1 "
               "FROM journal_entries e WHERE e.id = NEW.journal_entry_id AND e.is_posted = 1 "
               "ON CONFLICT (account_id, entry_date, is_closing) DO UPDATE SET debit = debit + excluded.debit, "
               "credit = credit + excluded.credit, line_count = line_count + 1;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("e"));
}

// Takes one line (OLD) back out while its entry is still there and posted;
// lines that go with their entry were taken out by the entry's trigger.
QString removeLineSql() {
    return QStringLiteral(
               "UPDATE %1 SET debit = debit - (COALESCE(OLD.debit, 0) + 0.0), credit = credit - (COALESCE(OLD.credit, 0) "
               "+ 0.0), line_count = line_count - 1 WHERE account_id = OLD.account_id AND (entry_date, is_closing) IN "
               "(SELECT e.entry_date, %2 FROM journal_entries e WHERE e.id = OLD.journal_entry_id AND e.is_posted = 1); "
               "DELETE FROM %1 WHERE account_id = OLD.account_id AND line_count <= 0;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("e"));
}

// Takes every line of entry OLD out of its date.
QString removeEntrySql() {
    return QStringLiteral(
               "UPDATE %1 SET "
               "debit = debit - (SELECT COALESCE(SUM(l.debit), 0) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id), "
               "credit = credit - (SELECT COALESCE(SUM(l.credit), 0) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id), "
               "line_count = line_count - (SELECT COUNT(*) FROM journal_entry_lines l "
               "WHERE l.journal_entry_id = OLD.id AND l.account_id = %1.account_id) "
               "WHERE entry_date = OLD.entry_date AND is_closing = %2 AND account_id IN "
               "(SELECT account_id FROM journal_entry_lines WHERE journal_entry_id = OLD.id); "
               "DELETE FROM %1 WHERE entry_date = OLD.entry_date AND line_count <= 0 AND account_id IN "
               "(SELECT account_id FROM journal_entry_lines WHERE journal_entry_id = OLD.id);")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("OLD"));
}

// Adds every line of entry NEW at its date.
QString addEntrySql() {
    return QStringLiteral(
               "INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) "
               "SELECT l.account_id, NEW.entry_date, %2, SUM(COALESCE(l.debit, 0) + 0.0), SUM(COALESCE(l.credit, 0) + 0.0), "
               "COUNT(*) FROM journal_entry_lines l WHERE l.journal_entry_id = NEW.id GROUP BY l.account_id "
               "ON CONFLICT (account_id, entry_date, is_closing) DO UPDATE SET debit = debit + excluded.debit, "
               "credit = credit + excluded.credit, line_count = line_count + excluded.line_count;")
        .arg(QLatin1String(kDailyTotalsTable), closingOf("NEW"));
}

// An entry update that moves its lines in or out of the totals.
QString entryMovedSql() {
    return QStringLiteral("(OLD.is_posted IS NOT NEW.is_posted OR OLD.entry_date IS NOT NEW.entry_date OR %1 IS NOT %2)")
        .arg(closingOf("OLD"), closingOf("NEW"));
}

// All or nothing for the additions. UnitOfWork keeps its prepared statements
// per completed open of the service, and these run inside an open (a reopen
// would hand them the closed connection's statements), so a plain savepoint.
class AdditionsSavepoint {
public:
    explicit AdditionsSavepoint(const QSqlDatabase& db) : m_db(db) {
        SqlRunner::exec(m_db, QStringLiteral("SAVEPOINT ext_additions"));
    }
    ~AdditionsSavepoint() {
        if (m_done) return;
        SqlRunner::tryExec(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ext_additions"));
        SqlRunner::tryExec(m_db, QStringLiteral("RELEASE SAVEPOINT ext_additions"));
    }
    AdditionsSavepoint(const AdditionsSavepoint&) = delete;
    AdditionsSavepoint& operator=(const AdditionsSavepoint&) = delete;
    void commit() {
        SqlRunner::exec(m_db, QStringLiteral("RELEASE SAVEPOINT ext_additions"));
        m_done = true;
    }

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

struct TotalsTrigger {
    const char* name;
    QString sql;  // everything after "CREATE TRIGGER name"
};

QList<TotalsTrigger> totalsTriggers() {
    return {
        {"ext_trg_daily_totals_line_insert",
         QStringLiteral("AFTER INSERT ON journal_entry_lines BEGIN %1 END").arg(addLineSql())},
        {"ext_trg_daily_totals_line_delete",
         QStringLiteral("AFTER DELETE ON journal_entry_lines BEGIN %1 END").arg(removeLineSql())},
        {"ext_trg_daily_totals_line_update",
         QStringLiteral("AFTER UPDATE OF journal_entry_id, account_id, debit, credit ON journal_entry_lines "
                        "BEGIN %1 %2 END")
             .arg(removeLineSql(), addLineSql())},
        // BEFORE: the lines that go with the entry are still there to be summed.
        {"ext_trg_daily_totals_entry_delete",
         QStringLiteral("BEFORE DELETE ON journal_entries WHEN OLD.is_posted = 1 BEGIN %1 END").arg(removeEntrySql())},
        {"ext_trg_daily_totals_entry_out",
         QStringLiteral("AFTER UPDATE OF is_posted, entry_date, reference_type ON journal_entries "
                        "WHEN OLD.is_posted = 1 AND %1 BEGIN %2 END")
             .arg(entryMovedSql(), removeEntrySql())},
        {"ext_trg_daily_totals_entry_in",
         QStringLiteral("AFTER UPDATE OF is_posted, entry_date, reference_type ON journal_entries "
                        "WHEN NEW.is_posted = 1 AND %1 BEGIN %2 END")
             .arg(entryMovedSql(), addEntrySql())},
    };
}

// The table and its triggers; a missing piece means the totals may have
// missed writes, so they are counted again from the lines. One unit: a
// failure leaves the file as it was.
// Empty when done, else why not.
QString ensureDailyTotals(const QSqlDatabase& db) {
    try {
        AdditionsSavepoint work(db);
        bool stale = !SqlRunner::tableExists(db, QString::fromLatin1(kDailyTotalsTable));
        SqlRunner::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (account_id INTEGER NOT NULL, entry_date TEXT "
                                           "NOT NULL, is_closing INTEGER NOT NULL, debit REAL NOT NULL DEFAULT 0, "
                                           "credit REAL NOT NULL DEFAULT 0, line_count INTEGER NOT NULL DEFAULT 0, "
                                           "PRIMARY KEY (account_id, entry_date, is_closing)) WITHOUT ROWID")
                                .arg(QLatin1String(kDailyTotalsTable)));
        for (const TotalsTrigger& t : totalsTriggers()) {
            if (triggerExists(db, QString::fromLatin1(t.name))) continue;
            stale = true;
            SqlRunner::exec(db, QStringLiteral("CREATE TRIGGER %1 %2").arg(QLatin1String(t.name), t.sql));
        }
        if (stale) rebuildDailyTotals(db);
        // The months follow the days: made (and filled from them) where missing.
        MonthlyTotals::ensure(db);
        work.commit();
        return {};
    } catch (const SqlRunner::Error& e) {
        return e.message();
    }
}

// A table kept by triggers: made with its triggers, and filled afresh when
// it or any trigger was missing (writes may have gone by uncounted). One
// unit: a failure leaves the file as it was. Empty when done, else why not.
QString ensureKept(const QSqlDatabase& db, const AddedTable& t) {
    try {
        AdditionsSavepoint work(db);
        const QString name = QLatin1String(t.name);
        bool stale = !SqlRunner::tableExists(db, name);
        SqlRunner::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(name, QLatin1String(t.definition)));
        for (const AddedTrigger& trigger : t.triggers) {
            if (triggerExists(db, trigger.name)) continue;
            stale = true;
            SqlRunner::exec(db, QStringLiteral("CREATE TRIGGER %1 %2").arg(trigger.name, trigger.body));
        }
        if (stale) {
            SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(name));
            SqlRunner::exec(db, QStringLiteral("INSERT INTO %1 %2").arg(name, t.fill));
        }
        work.commit();
        return {};
    } catch (const SqlRunner::Error& e) {
        return e.message();
    }
}

}  // namespace

QStringList dailyTotalsTriggers() {
    QStringList out;
    for (const TotalsTrigger& t : totalsTriggers()) out.append(QString::fromLatin1(t.name));
    return out;
}

QString dailyTotalsFromLinesSql() {
    return QStringLiteral("SELECT l.account_id AS account_id, e.entry_date AS entry_date, %1 AS is_closing, "
                          "SUM(COALESCE(l.debit, 0) + 0.0) AS debit, SUM(COALESCE(l.credit, 0) + 0.0) AS credit, "
                          "COUNT(*) AS line_count FROM journal_entry_lines l "
                          "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE e.is_posted = 1 "
                          "GROUP BY l.account_id, e.entry_date, %1")
        .arg(closingOf("e"));
}

void rebuildDailyTotals(const QSqlDatabase& db) {
    AdditionsSavepoint work(db);
    SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(kDailyTotalsTable)));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO %1 (account_id, entry_date, is_closing, debit, credit, line_count) %2")
                            .arg(QLatin1String(kDailyTotalsTable), dailyTotalsFromLinesSql()));
    // Months kept before the days were counted again may hold what the old
    // days held: counted again from the new ones.
    if (SqlRunner::tableExists(db, QString::fromLatin1(MonthlyTotals::kTable))) MonthlyTotals::rebuild(db);
    work.commit();
}

bool triggerExists(const QSqlDatabase& db, const QString& name) {
    return SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                             {name})
               .toInt() > 0;
}

namespace {

// The guard's triggers that are missing or whose stored text (SQLite keeps
// "CREATE TRIGGER name" and the rest as given) is not the one this program
// writes, from the stored schema's names and texts.
QSet<QString> staleGuardTriggers(const QHash<QString, QString>& stored) {
    QSet<QString> out;
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers())
        if (stored.value(t.name) != QStringLiteral("CREATE TRIGGER %1 %2").arg(t.name, t.body)) out.insert(t.name);
    return out;
}

// The added objects' names and texts.
QHash<QString, QString> storedAdditions(const QSqlDatabase& db) {
    QHash<QString, QString> stored;
    QSqlQuery q = SqlRunner::forwardQuery(
        db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE substr(name, 1, 4) = 'ext_'"));
    while (q.next()) stored.insert(q.value(0).toString(), q.value(1).toString());
    return stored;
}

}  // namespace

bool allPresent(const QSqlDatabase& db) {
    QHash<QString, QString> found;
    try {
        found = storedAdditions(db);
    } catch (const SqlRunner::Error&) {
        return false;
    }
    QStringList expected = names();
    for (const AddedTable& t : tables()) {
        expected.append(QString::fromLatin1(t.name));
        for (const AddedTrigger& trigger : t.triggers) expected.append(trigger.name);
    }
    expected.append(QString::fromLatin1(kDailyTotalsTable));
    expected.append(dailyTotalsTriggers());
    expected.append(QString::fromLatin1(MonthlyTotals::kTable));
    expected.append(MonthlyTotals::triggers());
    for (const QString& name : expected)
        if (!found.contains(name)) return false;
    return staleGuardTriggers(found).isEmpty();
}

int ensure(const QSqlDatabase& db) {
    int missed = 0;
    // Tables first: some added indexes are on them. Names and definitions
    // come from the fixed list above.
    for (const AddedTable& t : tables()) {
        if (!t.triggers.isEmpty()) {
            const QString failure = ensureKept(db, t);
            if (!failure.isEmpty()) {
                ++missed;
                SqlRunner::console(QStringLiteral("⚠️ table not created: %1 (%2)").arg(QLatin1String(t.name), failure));
            }
            continue;
        }
        const QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                                .arg(QLatin1String(t.name), QLatin1String(t.definition));
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ table not created: ") + QLatin1String(t.name));
        }
    }
    // The totals table too: an index below is on it.
    const QString totalsFailure = ensureDailyTotals(db);
    if (!totalsFailure.isEmpty()) {
        ++missed;
        SqlRunner::console(QStringLiteral("⚠️ table not created: %1 (%2)").arg(QLatin1String(kDailyTotalsTable), totalsFailure));
    }
    // The closed periods' guard: its triggers' names and text are fixed. A
    // file of an older program holds triggers of the same names that call a
    // function only that program's connections know: replaced, so that any
    // SQLite program can write the file again.
    QSet<QString> stale;
    try {
        stale = staleGuardTriggers(storedAdditions(db));
    } catch (const SqlRunner::Error&) {
    }
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers()) {
        if (stale.contains(t.name)) SqlRunner::tryExec(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t.name));
        if (!SqlRunner::tryExec(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2").arg(t.name, t.body))) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ trigger not created: ") + t.name);
        }
    }
    for (const AddedIndex& i : indexes()) {
        // Names come from the fixed list above, never from input.
        QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(QLatin1String(i.name), QLatin1String(i.table), QLatin1String(i.columns));
        if (i.where) sql += QStringLiteral(" WHERE ") + QLatin1String(i.where);
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ index not created: ") + QLatin1String(i.name));
        }
    }
    return missed;
}

}  // namespace SchemaAdditions
