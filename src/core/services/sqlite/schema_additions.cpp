#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/monthly_totals.h"

#include "core/services/sqlite/sql_runner.h"

#include <QSet>

#include <functional>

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

// A party's deferred invoices by the party's number: the table's triggers
// and its fill, for one side (invoices table, party column).
AddedTable deferredTotals(const char* table, const char* invoices, const char* party) {
    const QString t = QLatin1String(table), i = QLatin1String(invoices), k = QLatin1String(party);
    const auto counted = [&](const char* row) {
        return QStringLiteral("(%1.selected_payment_method = 'deferred' AND %1.%2 IS NOT NULL)").arg(QLatin1String(row), k);
    };
    const auto amount = [](const char* row) {
        return QStringLiteral("(COALESCE(%1.final_amount, 0) + 0.0)").arg(QLatin1String(row));
    };
    const auto key = [&](const char* row) { return QStringLiteral("CAST(%1.%2 AS INTEGER)").arg(QLatin1String(row), k); };
    const auto add = [&](const char* row) {
        return QStringLiteral("INSERT INTO %1 (party_key, invoice_count, total) SELECT %2, 1, %3 WHERE %4 "
                              "ON CONFLICT (party_key) DO UPDATE SET invoice_count = invoice_count + 1, "
                              "total = total + excluded.total;")
            .arg(t, key(row), amount(row), counted(row));
    };
    const auto remove = [&](const char* row) {
        return QStringLiteral("UPDATE %1 SET invoice_count = invoice_count - 1, total = total - %3 "
                              "WHERE party_key = %2 AND %4; "
                              "DELETE FROM %1 WHERE party_key = %2 AND invoice_count <= 0 AND %4;")
            .arg(t, key(row), amount(row), counted(row));
    };
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const QString replaced = QStringLiteral("(SELECT %1 FROM %2 o WHERE o.id = NEW.id AND %3)")
                                 .arg(key("o"), i, counted("o"));
    const QString replace =
        QStringLiteral("UPDATE %1 SET invoice_count = invoice_count - 1, total = total - "
                       "(SELECT %2 FROM %3 o WHERE o.id = NEW.id) WHERE party_key = %4; "
                       "DELETE FROM %1 WHERE party_key = %4 AND invoice_count <= 0;")
            .arg(t, amount("o"), i, replaced);
    const QString changed =
        QStringLiteral("(OLD.selected_payment_method IS NOT NEW.selected_payment_method OR OLD.%1 IS NOT NEW.%1 "
                       "OR OLD.final_amount IS NOT NEW.final_amount)")
            .arg(k);
    const QString prefix = QStringLiteral("ext_trg_%1_deferred_").arg(i);
    AddedTable out{table, "party_key INTEGER PRIMARY KEY, invoice_count INTEGER NOT NULL DEFAULT 0, "
                          "total REAL NOT NULL DEFAULT 0"};
    out.triggers = {
        {prefix + QStringLiteral("insert"),
         QStringLiteral("AFTER INSERT ON %1 WHEN %2 BEGIN %3 END").arg(i, counted("NEW"), add("NEW"))},
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END").arg(i, replace)},
        {prefix + QStringLiteral("delete"),
         QStringLiteral("AFTER DELETE ON %1 WHEN %2 BEGIN %3 END").arg(i, counted("OLD"), remove("OLD"))},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF selected_payment_method, %1, final_amount ON %2 WHEN (%3 OR %4) AND %5 "
                        "BEGIN %6 %7 END")
             .arg(k, i, counted("OLD"), counted("NEW"), changed, remove("OLD"), add("NEW"))},
    };
    out.fill = QStringLiteral("SELECT CAST(%2 AS INTEGER), COUNT(*), SUM(COALESCE(final_amount, 0) + 0.0) FROM %1 "
                              "WHERE selected_payment_method = 'deferred' AND %2 IS NOT NULL GROUP BY CAST(%2 AS INTEGER)")
                   .arg(i, k);
    return out;
}

// The rows of `source` that pass `counted` (a condition on the row `%1`),
// counted by `key` (an expression of the row `%1`): a table of tally,
// row_count (and, with `summed`, amount: the column's sum, a missing value
// as 0) kept by triggers on the rows (added, replaced, deleted, or changed
// in a column of `columns`).
AddedTable rowTally(const char* table, const char* source, const char* key, const char* counted, const char* columns,
                    const char* summed = nullptr) {
    const QString t = QLatin1String(table), src = QLatin1String(source);
    // An expression of the row "%1"; a constant ("1") names no row.
    const auto ofRow = [](const char* expression, const char* row) {
        const QString e = QString::fromLatin1(expression);
        return e.contains(QLatin1String("%1")) ? e.arg(QLatin1String(row)) : e;
    };
    const auto keyOf = [&](const char* row) { return ofRow(key, row); };
    const auto passes = [&](const char* row) { return QLatin1Char('(') + ofRow(counted, row) + QLatin1Char(')'); };
    const auto amountOf = [&](const char* row) {
        return QStringLiteral("(COALESCE(%1.%2, 0) + 0.0)").arg(QLatin1String(row), QLatin1String(summed));
    };
    const QString sumColumn = summed ? QStringLiteral(", amount") : QString();
    const QString sumUpdate = summed ? QStringLiteral(", amount = amount + excluded.amount") : QString();
    const auto move = [&](const char* row, const QString& by) {
        const QString amount = summed ? QStringLiteral(", %1 * %2").arg(by, amountOf(row)) : QString();
        return QStringLiteral("INSERT INTO %1 (tally, row_count%5) SELECT %2, %3%6 WHERE %4 ON CONFLICT (tally) DO UPDATE "
                              "SET row_count = row_count + excluded.row_count%7;")
            .arg(t, keyOf(row), by, passes(row), sumColumn, amount, sumUpdate);
    };
    const QString prefix = QStringLiteral("ext_trg_%1_").arg(QString::fromLatin1(table).mid(4));
    AddedTable out{table, summed ? "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0, amount REAL NOT NULL DEFAULT 0"
                                 : "tally PRIMARY KEY, row_count INTEGER NOT NULL DEFAULT 0"};
    const QString replacedAmount = summed ? QStringLiteral(", -%1").arg(amountOf("o")) : QString();
    out.triggers = {
        {prefix + QStringLiteral("insert"), QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(src, move("NEW", QStringLiteral("1")))},
        // An INSERT OR REPLACE deletes the row it replaces without the delete
        // trigger (recursive triggers are off): that row is taken out before.
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN INSERT INTO %2 (tally, row_count%5) SELECT %3, -1%6 "
                        "FROM %1 o WHERE o.id = NEW.id AND %4 ON CONFLICT (tally) DO UPDATE SET row_count = row_count - 1%7; END")
             .arg(src, t, keyOf("o"), passes("o"), sumColumn, replacedAmount, sumUpdate)},
        {prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(src, move("OLD", QStringLiteral("-1")))},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 BEGIN %3 %4 END")
             .arg(QLatin1String(columns), src, move("OLD", QStringLiteral("-1")), move("NEW", QStringLiteral("1")))},
    };
    out.fill = QStringLiteral("SELECT %1, COUNT(*)%4 FROM %2 r WHERE %3 GROUP BY 1")
                   .arg(keyOf("r"), src, passes("r"), summed ? QStringLiteral(", SUM(%1)").arg(amountOf("r")) : QString());
    return out;
}

// A column of a kept tally: its name and what it holds, an expression of
// the row `%1` of the rows it is kept for.
struct TallyColumn {
    QString name;
    QString of;
};

// The rows of `source` counted (row_count) and summed (`sums`) by the values
// of `groups` (keyed together by group_key): a list's count and sums under
// filters on those values read a row per group, not every row. `definition`
// lists group_key, the groups, row_count and the sums in that order. Kept by
// triggers on the rows (added, replaced, deleted, or changed in a column of
// `watched`).
AddedTable groupedTotals(const char* table, const char* definition, const char* source, const QList<TallyColumn>& groups,
                         const QList<TallyColumn>& sums, const QStringList& watched) {
    const QString t = QLatin1String(table), src = QLatin1String(source);
    const auto valueOf = [](const TallyColumn& c, const QString& row) { return QLatin1Char('(') + c.of.arg(row) + QLatin1Char(')'); };
    const auto key = [&](const QString& row) {
        QStringList parts;
        for (const TallyColumn& g : groups) parts.append(QStringLiteral("quote%1").arg(valueOf(g, row)));
        return QLatin1Char('(') + parts.join(QStringLiteral(" || '|' || ")) + QLatin1Char(')');
    };
    QStringList names;
    for (const TallyColumn& g : groups) names.append(g.name);
    names.append(QStringLiteral("row_count"));
    for (const TallyColumn& s : sums) names.append(s.name);
    const auto add = [&](const QString& row) {
        QStringList values{key(row)}, updates{QStringLiteral("row_count = row_count + 1")};
        for (const TallyColumn& g : groups) values.append(valueOf(g, row));
        values.append(QStringLiteral("1"));
        for (const TallyColumn& s : sums) {
            values.append(valueOf(s, row));
            updates.append(QStringLiteral("%1 = %1 + excluded.%1").arg(s.name));
        }
        return QStringLiteral("INSERT INTO %1 (group_key, %2) VALUES (%3) ON CONFLICT (group_key) DO UPDATE SET %4;")
            .arg(t, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
    };
    // Takes a row out of its group: `of` gives the group key (for an empty
    // expression) or a value of the row.
    const auto remove = [&](const std::function<QString(const QString&)>& of) {
        QStringList updates{QStringLiteral("row_count = row_count - 1")};
        for (const TallyColumn& s : sums) updates.append(QStringLiteral("%1 = %1 - %2").arg(s.name, of(s.of)));
        const QString group = of(QString());
        return QStringLiteral("UPDATE %1 SET %2 WHERE group_key = %3; DELETE FROM %1 WHERE group_key = %3 AND row_count <= 0;")
            .arg(t, updates.join(QStringLiteral(", ")), group);
    };
    const auto ofOld = [&](const QString& of) {
        return of.isEmpty() ? key(QStringLiteral("OLD")) : QLatin1Char('(') + of.arg(QStringLiteral("OLD")) + QLatin1Char(')');
    };
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const auto ofReplaced = [&](const QString& of) {
        const QString what = of.isEmpty() ? key(QStringLiteral("o")) : of.arg(QStringLiteral("o"));
        return QStringLiteral("(SELECT %1 FROM %2 o WHERE o.id = NEW.id)").arg(what, src);
    };
    QStringList changed;
    for (const QString& c : watched) changed.append(QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(c));
    const QString prefix = QStringLiteral("ext_trg_%1_").arg(t.mid(4));
    AddedTable out{table, definition};
    out.triggers = {
        {prefix + QStringLiteral("insert"), QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(src, add(QStringLiteral("NEW")))},
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON %1 WHEN NEW.id IS NOT NULL BEGIN %2 END").arg(src, remove(ofReplaced))},
        {prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(src, remove(ofOld))},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN %4 %5 END")
             .arg(watched.join(QStringLiteral(", ")), src, changed.join(QStringLiteral(" OR ")), remove(ofOld),
                  add(QStringLiteral("NEW")))},
    };
    QStringList filled{key(QStringLiteral("r"))};
    for (const TallyColumn& g : groups) filled.append(valueOf(g, QStringLiteral("r")));
    filled.append(QStringLiteral("COUNT(*)"));
    for (const TallyColumn& s : sums) filled.append(QStringLiteral("SUM%1").arg(valueOf(s, QStringLiteral("r"))));
    out.fill = QStringLiteral("SELECT %1 FROM %2 r GROUP BY 1").arg(filled.join(QStringLiteral(", ")), src);
    return out;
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

// The journal entries by date, reference type and posted state: the
// register's count and sums under any of its filters.
AddedTable journalRegisterTotals() {
    const QString t = QLatin1String(kJournalRegisterTotalsTable);
    const auto key = [](const char* row) {
        const QString r = QLatin1String(row);
        return QStringLiteral("(quote(%1.entry_date) || '|' || quote(%1.reference_type) || '|' || quote(%1.is_posted))")
            .arg(r);
    };
    const auto add = [&](const char* row) {
        return QStringLiteral("INSERT INTO %1 (group_key, entry_date, reference_type, is_posted, entry_count, debit, "
                              "credit) VALUES (%2, %3.entry_date, %3.reference_type, %3.is_posted, 1, "
                              "COALESCE(%3.total_debit, 0) + 0.0, COALESCE(%3.total_credit, 0) + 0.0) "
                              "ON CONFLICT (group_key) DO UPDATE SET entry_count = entry_count + 1, "
                              "debit = debit + excluded.debit, credit = credit + excluded.credit;")
            .arg(t, key(row), QLatin1String(row));
    };
    const auto remove = [&](const QString& group, const QString& debit, const QString& credit) {
        return QStringLiteral("UPDATE %1 SET entry_count = entry_count - 1, debit = debit - %3, credit = credit - %4 "
                              "WHERE group_key = %2; DELETE FROM %1 WHERE group_key = %2 AND entry_count <= 0;")
            .arg(t, group, debit, credit);
    };
    const QString removeOld = remove(key("OLD"), QStringLiteral("(COALESCE(OLD.total_debit, 0) + 0.0)"),
                                     QStringLiteral("(COALESCE(OLD.total_credit, 0) + 0.0)"));
    // An INSERT OR REPLACE deletes the row it replaces without the delete
    // trigger (recursive triggers are off): that row is taken out before.
    const auto ofReplaced = [](const QString& what) {
        return QStringLiteral("(SELECT %1 FROM journal_entries o WHERE o.id = NEW.id)").arg(what);
    };
    const QString removeReplaced = remove(ofReplaced(key("o")), ofReplaced(QStringLiteral("COALESCE(o.total_debit, 0) + 0.0")),
                                          ofReplaced(QStringLiteral("COALESCE(o.total_credit, 0) + 0.0")));
    const QString prefix = QStringLiteral("ext_trg_journal_register_totals_");
    AddedTable out{kJournalRegisterTotalsTable,
                   "group_key TEXT PRIMARY KEY, entry_date TEXT NOT NULL, reference_type TEXT, is_posted INTEGER, "
                   "entry_count INTEGER NOT NULL DEFAULT 0, debit REAL NOT NULL DEFAULT 0, credit REAL NOT NULL DEFAULT 0"};
    out.triggers = {
        {prefix + QStringLiteral("insert"), QStringLiteral("AFTER INSERT ON journal_entries BEGIN %1 END").arg(add("NEW"))},
        {prefix + QStringLiteral("replace"),
         QStringLiteral("BEFORE INSERT ON journal_entries WHEN NEW.id IS NOT NULL BEGIN %1 END").arg(removeReplaced)},
        {prefix + QStringLiteral("delete"), QStringLiteral("AFTER DELETE ON journal_entries BEGIN %1 END").arg(removeOld)},
        {prefix + QStringLiteral("update"),
         QStringLiteral("AFTER UPDATE OF entry_date, reference_type, is_posted, total_debit, total_credit ON "
                        "journal_entries WHEN OLD.entry_date IS NOT NEW.entry_date OR OLD.reference_type IS NOT "
                        "NEW.reference_type OR OLD.is_posted IS NOT NEW.is_posted OR OLD.total_debit IS NOT "
                        "NEW.total_debit OR OLD.total_credit IS NOT NEW.total_credit BEGIN %1 %2 END")
             .arg(removeOld, add("NEW"))},
    };
    out.fill = QStringLiteral("SELECT %1, entry_date, reference_type, is_posted, COUNT(*), "
                              "SUM(COALESCE(total_debit, 0) + 0.0), SUM(COALESCE(total_credit, 0) + 0.0) "
                              "FROM journal_entries je GROUP BY 1")
                   .arg(key("je"));
    return out;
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
        // The purchase-order register's state chips and total.
        rowTally(kPurchaseOrdersTallyTable, "purchase_orders", "%1.status", "1", "status, final_amount", "final_amount"),
        // The closures history's count and totals by user.
        closuresUserTotals(),
    };
    return list;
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

bool allPresent(const QSqlDatabase& db) {
    QSet<QString> found;
    try {
        const QVariantList rows =
            SqlRunner::column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE substr(name, 1, 4) = 'ext_'"));
        for (const QVariant& v : rows) found.insert(v.toString());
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
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers()) expected.append(t.name);
    for (const QString& name : expected)
        if (!found.contains(name)) return false;
    return true;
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
    // The closed periods' guard: its triggers' names and text are fixed.
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers()) {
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
