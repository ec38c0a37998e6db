#pragma once

#include <QString>

#include <functional>

// Named places inside the multi-step writes where the crash tests stop a
// program (SIGKILL in a child process) or inject a failure, to prove that a
// killed write leaves the file whole. Each write family passes its points
// under its own store, so a test that watches one store is never stopped by
// a point of the same name in another. No hook is set outside the tests;
// passing a point then costs one lookup.
namespace KillPoints {

// Each store with the points its writes pass, in order.
enum class Store {
    Sales,            // "invoice_row", "line_stock" (each line, also a void's), "line_updated" (an edit), "before_commit"
    SaleCompletion,   // "entry_written", "posted_mark", "committed"
    Purchases,        // "invoice_row", "line_stock" (each line), "entry", "before_commit", "after_commit"
    PurchaseOrders,   // "header", "line" (each line), "before_commit"; the conversion's "order_mark", "before_commit"
    Returns,          // "header", "line_stock", "entry", "before_commit"
    Quotes,           // "header", "line", "addon", "before_commit", "after_commit"; a mark's "quote_mark"
    CashierClosures,  // "closure_row", "journal_written", "before_commit", "sales_stamped", "returns_stamped"
    Expenses,         // "expense_row", "voucher", "entry", "before_commit"; a delete's "delete_money",
                      // "delete_reversal", "delete_before_commit"
    Employees,        // "employee_row", "allowances_cleared", "allowance_rows", "before_commit"; salaries'
                      // "salary_row", "payment_row", "payment_history", "payment_entry", "deduction_entry"
    FixedAssets,      // the asset's own points and its journal's ("purchase_entry", "purchase_money", ...)
    Depreciation,     // "record_row", "entry", "asset_totals", "posted_mark", "before_commit"
    PeriodClosing,    // "entry", "lines", "before_commit" (close); "balances", "before_commit" (reopen)
    Einvoices,        // "send_begun", "sent_written", "sent_committed", "processing_marked"
    OnlineSales,      // "sale_answered", "sale_cleared"
    OnlinePurchases,  // "cash_box_checked", "answered", "saved"
    Backup,           // "backup_copied", "encrypting", "safety_copy", "incoming_written", "after_rename"
    Migration,        // "table_cleared", "rows_written", "before_commit"
};

using Hook = std::function<void(const QString& point)>;

// Sets the hook called at each point the store passes; an empty hook clears it.
void set(Store store, Hook hook);
// Called by the store's write when it reaches the named point.
void pass(Store store, const QString& point);
void pass(Store store, const char* point);

}  // namespace KillPoints
