#pragma once

#include <QList>
#include <QString>

#include <utility>

// The company server's endpoints: one PHP file per address. Each getter is
// the base address (the preference "api_url", exactly as stored; empty until
// loaded) followed by a folder and a file, read afresh at every call so that
// a newly loaded base reaches every address.
// Entries: X(getter, path).
#define NAVO_APP_LINK_ENDPOINTS(X) \
    X(accountsAdd, "/accounts/add.php") \
    X(accountsDelete, "/accounts/delete.php") \
    X(accountsView, "/accounts/view.php") \
    X(accountsViewFinal, "/accounts/view_final.php") \
    X(advancedReportsCashFlow, "/advanced_reports/cash_flow.php") \
    X(advancedReportsCustomersAging, "/advanced_reports/customers_aging.php") \
    X(advancedReportsSuppliersAging, "/advanced_reports/suppliers_aging.php") \
    X(auditLogAdd, "/audit_log/add.php") \
    X(devicesAction, "/auth/devices_action.php") \
    X(devicesCheckStatus, "/auth/devices_check_status.php") \
    X(devicesList, "/auth/devices_list.php") \
    X(login, "/auth/login.php") \
    X(loginLogDeleteOld, "/auth/login_log_delete_old.php") \
    X(loginLogGet, "/auth/login_log_get.php") \
    X(loginLogStats, "/auth/login_log_stats.php") \
    X(backupCreate, "/backup/create.php") \
    X(backupDelete, "/backup/delete.php") \
    X(backupDownload, "/backup/download.php") \
    X(backupList, "/backup/list.php") \
    X(backupRestore, "/backup/restore.php") \
    X(branchesAdd, "/branches/addbranches.php") \
    X(branchesDelete, "/branches/deletebranches.php") \
    X(branchesEdit, "/branches/editbranches.php") \
    X(branchesView, "/branches/viewbranches.php") \
    X(budgetsAdd, "/budgets/add.php") \
    X(budgetsApprove, "/budgets/approve.php") \
    X(budgetsDelete, "/budgets/delete.php") \
    X(budgetsEdit, "/budgets/edit.php") \
    X(budgetLinesAdd, "/budgets/lines_add.php") \
    X(budgetUpdateActuals, "/budgets/update_actuals.php") \
    X(budgetsView, "/budgets/view.php") \
    X(budgetVsActual, "/budgets/vs_actual.php") \
    X(closeCashierAccount, "/cashier_closure/close_cashier_account.php") \
    X(getCashierSummaryByUser, "/cashier_closure/get_cashier_summary_by_user.php") \
    X(getClosuresHistory, "/cashier_closure/get_closures_history.php") \
    X(categoriesAdd, "/categories/addcategories.php") \
    X(categoriesDelete, "/categories/deletecategories.php") \
    X(categoriesEdit, "/categories/editcategories.php") \
    X(categoriesUpdatePrinter, "/categories/update_printer.php") \
    X(categoriesView, "/categories/viewcategories.php") \
    X(companyInfoEdit, "/company_info/editcompanyinfo.php") \
    X(companyInfoView, "/company_info/viewcompanyinfo.php") \
    X(costCentersAdd, "/cost_centers/add.php") \
    X(costCentersDelete, "/cost_centers/delete.php") \
    X(costCentersEdit, "/cost_centers/edit.php") \
    X(costCentersReport, "/cost_centers/get_cost_center_report.php") \
    X(costCentersPerformance, "/cost_centers/performance.php") \
    X(costCentersView, "/cost_centers/view.php") \
    X(customersAdd, "/customers/addcustomers.php") \
    X(customersEdit, "/customers/editcustomers.php") \
    X(getUnpaidISalesInvoices, "/customers/get_unpaid_invoices.php") \
    X(customersView, "/customers/viewcustomers.php") \
    X(customersWriteOff, "/customers/write_off.php") \
    X(depreciationCalculate, "/depreciation/calculate.php") \
    X(depreciationPost, "/depreciation/post.php") \
    X(deductionsManagement, "/employee/deductions_management.php") \
    X(employeeAdd, "/employee/employee_add.php") \
    X(employeeDelete, "/employee/employee_delete.php") \
    X(employeeEdit, "/employee/employee_edit.php") \
    X(employeeSalariesView, "/employee/employee_salaries_view.php") \
    X(employeeView, "/employee/employee_view.php") \
    X(downloadSalaries, "/employee/salary_manual_processor.php") \
    X(salaryProcessing, "/employee/salary_processing.php") \
    X(expensesAdd, "/expenses/addexpense.php") \
    X(expensesDelete, "/expenses/deleteexpense.php") \
    X(expensesEdit, "/expenses/editexpense.php") \
    X(expenseAccounts, "/expenses/get_expense_accounts.php") \
    X(expensesView, "/expenses/viewexpenses.php") \
    X(fixedAssetsAdd, "/fixed_assets/add.php") \
    X(fixedAssetsDispose, "/fixed_assets/dispose.php") \
    X(fixedAssetsEdit, "/fixed_assets/edit.php") \
    X(fixedAssetsGenerateNumber, "/fixed_assets/generate_number.php") \
    X(fixedAssetsView, "/fixed_assets/view.php") \
    X(itemsAdd, "/items/additems.php") \
    X(itemsDelete, "/items/deleteitems.php") \
    X(itemsEdit, "/items/edititems.php") \
    X(getAddonsForItem, "/items/get_addons.php") \
    X(getUnitsForItem, "/items/get_units.php") \
    X(itemsView, "/items/viewitems.php") \
    X(journalEntriesAdd, "/journal_entries/add.php") \
    X(journalEntriesGenerateNumber, "/journal_entries/generate_entry_number.php") \
    X(journalEntriesPost, "/journal_entries/post.php") \
    X(journalEntriesReverse, "/journal_entries/reverse.php") \
    X(journalEntriesView, "/journal_entries/view.php") \
    X(addManagers, "/managers/addmanagers.php") \
    X(deleteManagers, "/managers/deletemanagers.php") \
    X(editManagers, "/managers/editmanagers.php") \
    X(viewManagers, "/managers/viewmanagers.php") \
    X(getEmailLog, "/notifications/get_email_log.php") \
    X(sendEmail, "/notifications/send_email.php") \
    X(periodsClose, "/periods/close.php") \
    X(periodsClosingLog, "/periods/closing_log.php") \
    X(periodsGenerateYear, "/periods/generate_year.php") \
    X(periodsSummary, "/periods/get_periods_summary.php") \
    X(periodsLock, "/periods/lock.php") \
    X(periodsReopen, "/periods/reopen.php") \
    X(periodsView, "/periods/view.php") \
    X(addPurchaseOrder, "/purchase_orders/add_purchase_order.php") \
    X(convertPurchaseOrderToInvoice, "/purchase_orders/convert_purchase_order_to_invoice.php") \
    X(deletePurchaseOrder, "/purchase_orders/delete_purchase_order.php") \
    X(editPurchaseOrder, "/purchase_orders/edit_purchase_order.php") \
    X(getPurchaseOrders, "/purchase_orders/get_purchase_orders.php") \
    X(updatePurchaseOrderStatus, "/purchase_orders/update_purchase_order_status.php") \
    X(addPurchasesInvoiceDetails, "/purchases_invoice/add_purchases_invoice_details.php") \
    X(purchasesInvoiceDetailDelete, "/purchases_invoice/delete_invoice_detail.php") \
    X(purchasesInvoiceDetailsView, "/purchases_invoice/get_invoice_details.php") \
    X(returnsPurchasesInvoice, "/purchases_invoice/returns_purchases_invoice.php") \
    X(purchasesInvoiceDetailUpdate, "/purchases_invoice/update_invoice_detail.php") \
    X(purchasesInvoicesView, "/purchases_invoice/view_all_invoices.php") \
    X(itemsAllPurchasesInvoiceView, "/purchases_invoice/viewallinvoiceitems.php") \
    X(viewPurchasesInvoiceCategories, "/purchases_invoice/viewinvoicecategories.php") \
    X(itemsPurchasesInvoiceView, "/purchases_invoice/viewinvoiceitems.php") \
    X(reportsAccountStatement, "/reports/account_statement.php") \
    X(cashFlowReport, "/reports/cash_flow_report.php") \
    X(customerStatement, "/reports/customer_statement.php") \
    X(customersReport, "/reports/customers_report.php") \
    X(employeePerformanceReport, "/reports/employee_performance_report.php") \
    X(expensesReport, "/reports/expenses_report.php") \
    X(getUnlinkedPayments, "/reports/get_unlinked_payments.php") \
    X(getUnpaidInvoices, "/reports/get_unpaid_invoices.php") \
    X(inventoryValuationReport, "/reports/inventory_valuation_report.php") \
    X(linkPayment, "/reports/link_payment.php") \
    X(profitLossReport, "/reports/profit_loss_report.php") \
    X(purchasesReport, "/reports/purchases_report.php") \
    X(returnsReport, "/reports/returns_report.php") \
    X(salariesReport, "/reports/salaries_report.php") \
    X(salesReport, "/reports/sales_report.php") \
    X(supplierStatement, "/reports/supplier_statement.php") \
    X(suppliersReport, "/reports/suppliers_report.php") \
    X(topSellingItemsReport, "/reports/top_selling_items_report.php") \
    X(reportsTrialBalance, "/reports/trial_balance.php") \
    X(addSalesInvoiceDetails, "/sales_invoice/add_sales_invoice_details.php") \
    X(salesInvoiceDetailDelete, "/sales_invoice/delete_invoice_detail.php") \
    X(returnsSalesInvoice, "/sales_invoice/returns_sales_invoice.php") \
    X(salesInvoiceDetailUpdate, "/sales_invoice/update_invoice_detail.php") \
    X(salesInvoicesView, "/sales_invoice/view_all_invoices.php") \
    X(itemsAllSalesInvoiceView, "/sales_invoice/viewallinvoiceitems.php") \
    X(viewSalesInvoiceCategories, "/sales_invoice/viewinvoicecategories.php") \
    X(itemsSalesInvoiceView, "/sales_invoice/viewinvoiceitems.php") \
    X(stockEdit, "/stock/stockedit.php") \
    X(stockView, "/stock/viewstock.php") \
    X(supplierAdd, "/supplier/addsupplier.php") \
    X(supplierEdit, "/supplier/editsupplier.php") \
    X(getUnpaidIPurchasesInvoices, "/supplier/get_unpaid_invoices.php") \
    X(supplierView, "/supplier/viewsupplier.php") \
    X(taxReport, "/tax/tax_report.php") \
    X(addBank, "/treasury_and_bank/add_bank.php") \
    X(addPaymentVoucher, "/treasury_and_bank/add_payment_voucher.php") \
    X(addReceiptVoucher, "/treasury_and_bank/add_receipt_voucher.php") \
    X(addTreasury, "/treasury_and_bank/add_treasury.php") \
    X(deleteBank, "/treasury_and_bank/delete_bank.php") \
    X(deletePaymentVoucher, "/treasury_and_bank/delete_payment_voucher.php") \
    X(deleteReceiptVoucher, "/treasury_and_bank/delete_receipt_voucher.php") \
    X(deleteTreasury, "/treasury_and_bank/delete_treasury.php") \
    X(editBank, "/treasury_and_bank/edit_bank.php") \
    X(editTreasury, "/treasury_and_bank/edit_treasury.php") \
    X(generatePaymentVoucherNumber, "/treasury_and_bank/generate_payment_voucher_number.php") \
    X(generateReceiptVoucherNumber, "/treasury_and_bank/generate_receipt_voucher_number.php") \
    X(viewBankTransactions, "/treasury_and_bank/view_bank_transactions.php") \
    X(viewBanks, "/treasury_and_bank/view_banks.php") \
    X(viewPaymentVouchers, "/treasury_and_bank/view_payment_vouchers.php") \
    X(viewReceiptVouchers, "/treasury_and_bank/view_receipt_vouchers.php") \
    X(viewTreasuries, "/treasury_and_bank/view_treasuries.php") \
    X(viewTreasuryTransactions, "/treasury_and_bank/view_treasury_transactions.php") \
    X(warehouseAddCategory, "/warehouse/add_categories.php") \
    X(warehouseAddItem, "/warehouse/add_item.php") \
    X(warehouseAddTransaction, "/warehouse/add_transaction.php") \
    X(warehouseDeleteInventoryReport, "/warehouse/delete_inventory_report.php") \
    X(warehouseDeleteItem, "/warehouse/delete_item.php") \
    X(warehouseDeleteTransaction, "/warehouse/delete_transaction.php") \
    X(warehouseSaveInventory, "/warehouse/save_inventory.php") \
    X(warehouseUpdateItem, "/warehouse/update_item.php") \
    X(warehouseCategories, "/warehouse/view_categories.php") \
    X(warehouseInventoryReportItems, "/warehouse/view_inventory_report_items.php") \
    X(warehouseInventoryReports, "/warehouse/view_inventory_reports.php") \
    X(warehouseItems, "/warehouse/view_items.php") \
    X(warehouseTransactions, "/warehouse/view_transactions.php") \
    X(zatcaGetCertificate, "/zatca/get_certificate.php") \
    X(zatcaGetSettings, "/zatca/get_settings.php") \
    X(zatcaInvoicesList, "/zatca/invoices_list.php") \
    X(zatcaOnboarding, "/zatca/onboarding.php") \
    X(zatcaRenew, "/zatca/renew.php") \
    X(zatcaSignAndSubmit, "/zatca/sign_and_submit.php")

// Further addresses of the same server that the feature code calls; kept out
// of endpoints(), which lists the table above. Entries: X(getter, path).
#define NAVO_APP_LINK_FEATURE_ENDPOINTS(X) \
    X(viewCustomers, "/customers/view_customers.php") \
    X(itemsCheckPrices, "/items/check_prices.php") \
    X(addPurchasesInvoice, "/purchases_invoice/add_purchases_invoice.php") \
    X(getPurchaseInvoiceById, "/purchases_invoice/get_purchase_invoice_by_id.php") \
    X(addQuoteInvoice, "/quote_invoice/add_quote_invoice.php") \
    X(convertQuoteToInvoice, "/quote_invoice/convert_quote_to_invoice.php") \
    X(deleteQuoteInvoice, "/quote_invoice/delete_quote_invoice.php") \
    X(getQuoteDetails, "/quote_invoice/get_quote_details.php") \
    X(getQuoteInvoices, "/quote_invoice/get_quote_invoices.php") \
    X(addSalesInvoice, "/sales_invoice/add_sales_invoice.php") \
    X(salesInvoiceDetailsView, "/sales_invoice/get_invoice_details.php") \
    X(getReturnInvoiceAmount, "/sales_invoice/get_return_invoice_amount.php")

class AppLink {
public:
    // Reads "api_url" from the preferences and makes it the base address.
    static void loadApiUrl();
    // The base address now; empty when none is loaded.
    static QString server();
    // The base address followed by path.
    static QString url(const QString& path);
    // Forgets the base and the fixed journal address, as at the start of a run.
    static void reset();

#define NAVO_APP_LINK_DECLARE(name, path) static QString name();
    NAVO_APP_LINK_ENDPOINTS(NAVO_APP_LINK_DECLARE)
    NAVO_APP_LINK_FEATURE_ENDPOINTS(NAVO_APP_LINK_DECLARE)
#undef NAVO_APP_LINK_DECLARE

    // Formed once, at its first read, and kept for the rest of the run even
    // when the base changes.
    static QString addJournalEntryAuto();

    // Folders of the pictures that the server stores.
    static QString imageStatic();    // base + "/upload"
    static QString imageLogo();      // imageStatic + "/logo"
    static QString imageItems();     // imageStatic + "/items"
    static QString imageExpenses();  // imageStatic + "/expenses"
    static QString imageEmployee();  // imageStatic + "/imageEmployee"

    // Every (getter name, path) of the table, addJournalEntryAuto and the
    // further addresses excluded.
    static QList<std::pair<QString, QString>> endpoints();
};
