#include "core/services/data_migration/migration_types.h"

namespace MigrationTables {

const QStringList& transferred() {
    static const QStringList list = {
        "account_types", "employee_deduction_types", "categories", "customers", "supplier", "employees",
        "warehouse_categories", "expenses", "cashier_closures", "purchase_orders", "accounts", "cost_centers",
        "treasuries", "banks", "budgets", "accounting_periods", "fixed_assets", "items", "items_units",
        "items_addons", "stock", "warehouse_items", "purchases_invoices", "sales_invoices", "quote_invoices",
        "purchases_invoice_details", "sales_invoice_details", "quote_invoice_details", "sales_invoice_addons",
        "quote_invoice_addons", "cashier_closure_details", "journal_entries", "receipt_vouchers",
        "payment_vouchers", "customers_payments", "supplier_payments", "journal_entry_lines",
        "journal_entry_cost_centers", "journal_cost_centers", "stock_adjustments", "warehouse_transactions",
        "returns_sales_invoices", "returns_purchases_invoices", "returns_sales_invoice_details",
        "returns_purchases_invoice_details", "employee_salaries", "employee_deduction_entries",
        "employee_salary_payment_history", "employee_allowances_data", "depreciation_entries", "budget_lines",
        "budget_revisions", "asset_maintenance", "treasury_transactions", "bank_transactions",
        "purchase_order_items", "account_cost_center_mapping", "period_closing_log", "temporary_account_closings",
        "approval_log", "stock_transfers", "warehouse_inventory_reports", "warehouse_inventory_report_items"};
    return list;
}

const QStringList& neverTransferred() {
    static const QStringList list = {"myadmin",         "login_log",      "audit_log",      "permissions",
                                     "role_permissions", "transfer_app_backups", "zatca_settings", "zatca_invoices",
                                     "zatca_logs",      "zatca_queue",    "branches"};
    return list;
}

QStringList runList() {
    QStringList out;
    for (const QString& t : transferred())
        if (!neverTransferred().contains(t)) out.append(t);
    return out;
}

}  // namespace MigrationTables
