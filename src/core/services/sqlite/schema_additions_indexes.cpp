#include "core/services/sqlite/schema_additions.h"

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
        // The till finds a scanned code among the trimmed barcodes.
        {"ext_idx_items_barcode_trimmed", "items", "TRIM(barcode)"},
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
        // An aging's band as of a day is a range of days of the open credit
        // documents: its page walks them in the band's order (party name,
        // then day), a narrow band reads its days and sorts them; whether
        // anything was settled after the day is one step of an index.
        {"ext_idx_aging_documents_page", "ext_aging_documents", "side, (COALESCE(party_name, '') || char(1) || day), doc_id",
         "remaining > 1e-09"},
        {"ext_idx_aging_documents_day", "ext_aging_documents", "side, day", "remaining > 1e-09"},
        {"ext_idx_aging_documents_party", "ext_aging_documents", "side, party_id, day"},
        {"ext_idx_aging_documents_paid", "ext_aging_documents", "side, last_paid"},
        {"ext_idx_aging_documents_written_off", "ext_aging_documents", "side, last_written_off"},
        // The customers' summary lists the parties by balance, a page at a time.
        {"ext_idx_aging_parties_balance", "ext_aging_parties", "side, (-balance), party_id", "balance > 1e-09"},
        // A voucher's day dates its payments: a voucher changed finds them.
        {"ext_idx_customers_payments_reference", "customers_payments", "reference_id"},
        {"ext_idx_supplier_payments_reference", "supplier_payments", "reference_id"},
    };
    return list;
}

QStringList names() {
    QStringList out;
    for (const AddedIndex& i : indexes()) out.append(QString::fromLatin1(i.name));
    return out;
}

}  // namespace SchemaAdditions
