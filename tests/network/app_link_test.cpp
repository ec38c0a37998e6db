/*
 * Checks that the addresses the program calls on its server are a stored base followed by a fixed
 * path. A table pairs getters with the paths expected of them; one test walks it and then compares
 * its names with the list AppLink itself publishes, so an endpoint added on one side alone is
 * noticed. The other tests change the base between reads and watch which addresses follow. That
 * base is static state shared by the whole test process, so the fixture resets it before and after
 * a test.
 */
#include "core/constant/app_link.h"
#include "support/navo_test.h"

#include <QSet>

namespace {

// One expected row: a getter, the name it is listed under and the path it must produce. A new
// endpoint needs a row here as well as its entry in AppLink.
struct Endpoint {
    // Typed by hand, since a function pointer carries no name. The spelling must match the one in
    // AppLink::endpoints() exactly, capitals included, because the two are compared as strings.
    const char* name;
    // A plain function pointer is enough because the getters are static members without arguments.
    // The table therefore stores where to ask, not an answer: it is filled before a test has
    // loaded a base, and the address is built when the test calls the getter.
    QString (*getter)();
    // The part after the base, with its leading slash. Nothing inserts a separator, so a row
    // without that slash would expect base and folder run together, as in navoaccounts/add.php.
    const char* path;
};

// The server's table as the server implements it: every address the
// application may call.
const Endpoint kEndpoints[] = {
    {"accountsAdd", &AppLink::accountsAdd, "/accounts/add.php"},
    {"accountsDelete", &AppLink::accountsDelete, "/accounts/delete.php"},
    {"accountsView", &AppLink::accountsView, "/accounts/view.php"},
    {"accountsViewFinal", &AppLink::accountsViewFinal, "/accounts/view_final.php"},
    {"advancedReportsCashFlow", &AppLink::advancedReportsCashFlow, "/advanced_reports/cash_flow.php"},
    {"advancedReportsCustomersAging", &AppLink::advancedReportsCustomersAging, "/advanced_reports/customers_aging.php"},
    {"advancedReportsSuppliersAging", &AppLink::advancedReportsSuppliersAging, "/advanced_reports/suppliers_aging.php"},
    {"auditLogAdd", &AppLink::auditLogAdd, "/audit_log/add.php"},
    {"devicesAction", &AppLink::devicesAction, "/auth/devices_action.php"},
    {"devicesCheckStatus", &AppLink::devicesCheckStatus, "/auth/devices_check_status.php"},
    {"devicesList", &AppLink::devicesList, "/auth/devices_list.php"},
    {"login", &AppLink::login, "/auth/login.php"},
    {"loginLogDeleteOld", &AppLink::loginLogDeleteOld, "/auth/login_log_delete_old.php"},
    {"loginLogGet", &AppLink::loginLogGet, "/auth/login_log_get.php"},
    {"loginLogStats", &AppLink::loginLogStats, "/auth/login_log_stats.php"},
    {"backupCreate", &AppLink::backupCreate, "/backup/create.php"},
    {"backupDelete", &AppLink::backupDelete, "/backup/delete.php"},
    {"backupDownload", &AppLink::backupDownload, "/backup/download.php"},
    {"backupList", &AppLink::backupList, "/backup/list.php"},
    {"backupRestore", &AppLink::backupRestore, "/backup/restore.php"},
    {"branchesAdd", &AppLink::branchesAdd, "/branches/addbranches.php"},
    {"branchesDelete", &AppLink::branchesDelete, "/branches/deletebranches.php"},
    {"branchesEdit", &AppLink::branchesEdit, "/branches/editbranches.php"},
    {"branchesView", &AppLink::branchesView, "/branches/viewbranches.php"},
    {"budgetsAdd", &AppLink::budgetsAdd, "/budgets/add.php"},
    {"budgetsApprove", &AppLink::budgetsApprove, "/budgets/approve.php"},
    {"budgetsDelete", &AppLink::budgetsDelete, "/budgets/delete.php"},
    {"budgetsEdit", &AppLink::budgetsEdit, "/budgets/edit.php"},
    {"budgetLinesAdd", &AppLink::budgetLinesAdd, "/budgets/lines_add.php"},
    {"budgetUpdateActuals", &AppLink::budgetUpdateActuals, "/budgets/update_actuals.php"},
    {"budgetsView", &AppLink::budgetsView, "/budgets/view.php"},
    {"budgetVsActual", &AppLink::budgetVsActual, "/budgets/vs_actual.php"},
    {"closeCashierAccount", &AppLink::closeCashierAccount, "/cashier_closure/close_cashier_account.php"},
    {"getCashierSummaryByUser", &AppLink::getCashierSummaryByUser, "/cashier_closure/get_cashier_summary_by_user.php"},
    {"getClosuresHistory", &AppLink::getClosuresHistory, "/cashier_closure/get_closures_history.php"},
    {"categoriesAdd", &AppLink::categoriesAdd, "/categories/addcategories.php"},
    {"categoriesDelete", &AppLink::categoriesDelete, "/categories/deletecategories.php"},
    {"categoriesEdit", &AppLink::categoriesEdit, "/categories/editcategories.php"},
    {"categoriesUpdatePrinter", &AppLink::categoriesUpdatePrinter, "/categories/update_printer.php"},
    {"categoriesView", &AppLink::categoriesView, "/categories/viewcategories.php"},
    {"companyInfoEdit", &AppLink::companyInfoEdit, "/company_info/editcompanyinfo.php"},
    {"companyInfoView", &AppLink::companyInfoView, "/company_info/viewcompanyinfo.php"},
    {"costCentersAdd", &AppLink::costCentersAdd, "/cost_centers/add.php"},
    {"costCentersDelete", &AppLink::costCentersDelete, "/cost_centers/delete.php"},
    {"costCentersEdit", &AppLink::costCentersEdit, "/cost_centers/edit.php"},
    {"costCentersReport", &AppLink::costCentersReport, "/cost_centers/get_cost_center_report.php"},
    {"costCentersPerformance", &AppLink::costCentersPerformance, "/cost_centers/performance.php"},
    {"costCentersView", &AppLink::costCentersView, "/cost_centers/view.php"},
    {"customersAdd", &AppLink::customersAdd, "/customers/addcustomers.php"},
    {"customersEdit", &AppLink::customersEdit, "/customers/editcustomers.php"},
    {"getUnpaidISalesInvoices", &AppLink::getUnpaidISalesInvoices, "/customers/get_unpaid_invoices.php"},
    {"customersView", &AppLink::customersView, "/customers/viewcustomers.php"},
    {"customersWriteOff", &AppLink::customersWriteOff, "/customers/write_off.php"},
    {"depreciationCalculate", &AppLink::depreciationCalculate, "/depreciation/calculate.php"},
    {"depreciationPost", &AppLink::depreciationPost, "/depreciation/post.php"},
    {"deductionsManagement", &AppLink::deductionsManagement, "/employee/deductions_management.php"},
    {"employeeAdd", &AppLink::employeeAdd, "/employee/employee_add.php"},
    {"employeeDelete", &AppLink::employeeDelete, "/employee/employee_delete.php"},
    {"employeeEdit", &AppLink::employeeEdit, "/employee/employee_edit.php"},
    {"employeeSalariesView", &AppLink::employeeSalariesView, "/employee/employee_salaries_view.php"},
    {"employeeView", &AppLink::employeeView, "/employee/employee_view.php"},
    {"downloadSalaries", &AppLink::downloadSalaries, "/employee/salary_manual_processor.php"},
    {"salaryProcessing", &AppLink::salaryProcessing, "/employee/salary_processing.php"},
    {"expensesAdd", &AppLink::expensesAdd, "/expenses/addexpense.php"},
    {"expensesDelete", &AppLink::expensesDelete, "/expenses/deleteexpense.php"},
    {"expensesEdit", &AppLink::expensesEdit, "/expenses/editexpense.php"},
    {"expenseAccounts", &AppLink::expenseAccounts, "/expenses/get_expense_accounts.php"},
    {"expensesView", &AppLink::expensesView, "/expenses/viewexpenses.php"},
    {"fixedAssetsAdd", &AppLink::fixedAssetsAdd, "/fixed_assets/add.php"},
    {"fixedAssetsDispose", &AppLink::fixedAssetsDispose, "/fixed_assets/dispose.php"},
    {"fixedAssetsEdit", &AppLink::fixedAssetsEdit, "/fixed_assets/edit.php"},
    {"fixedAssetsGenerateNumber", &AppLink::fixedAssetsGenerateNumber, "/fixed_assets/generate_number.php"},
    {"fixedAssetsView", &AppLink::fixedAssetsView, "/fixed_assets/view.php"},
    {"itemsAdd", &AppLink::itemsAdd, "/items/additems.php"},
    {"itemsDelete", &AppLink::itemsDelete, "/items/deleteitems.php"},
    {"itemsEdit", &AppLink::itemsEdit, "/items/edititems.php"},
    {"getAddonsForItem", &AppLink::getAddonsForItem, "/items/get_addons.php"},
    {"getUnitsForItem", &AppLink::getUnitsForItem, "/items/get_units.php"},
    {"itemsView", &AppLink::itemsView, "/items/viewitems.php"},
    {"journalEntriesAdd", &AppLink::journalEntriesAdd, "/journal_entries/add.php"},
    {"journalEntriesGenerateNumber", &AppLink::journalEntriesGenerateNumber, "/journal_entries/generate_entry_number.php"},
    {"journalEntriesPost", &AppLink::journalEntriesPost, "/journal_entries/post.php"},
    {"journalEntriesReverse", &AppLink::journalEntriesReverse, "/journal_entries/reverse.php"},
    {"journalEntriesView", &AppLink::journalEntriesView, "/journal_entries/view.php"},
    {"addManagers", &AppLink::addManagers, "/managers/addmanagers.php"},
    {"deleteManagers", &AppLink::deleteManagers, "/managers/deletemanagers.php"},
    {"editManagers", &AppLink::editManagers, "/managers/editmanagers.php"},
    {"viewManagers", &AppLink::viewManagers, "/managers/viewmanagers.php"},
    {"getEmailLog", &AppLink::getEmailLog, "/notifications/get_email_log.php"},
    {"sendEmail", &AppLink::sendEmail, "/notifications/send_email.php"},
    {"periodsClose", &AppLink::periodsClose, "/periods/close.php"},
    {"periodsClosingLog", &AppLink::periodsClosingLog, "/periods/closing_log.php"},
    {"periodsGenerateYear", &AppLink::periodsGenerateYear, "/periods/generate_year.php"},
    {"periodsSummary", &AppLink::periodsSummary, "/periods/get_periods_summary.php"},
    {"periodsLock", &AppLink::periodsLock, "/periods/lock.php"},
    {"periodsReopen", &AppLink::periodsReopen, "/periods/reopen.php"},
    {"periodsView", &AppLink::periodsView, "/periods/view.php"},
    {"addPurchaseOrder", &AppLink::addPurchaseOrder, "/purchase_orders/add_purchase_order.php"},
    {"convertPurchaseOrderToInvoice", &AppLink::convertPurchaseOrderToInvoice, "/purchase_orders/convert_purchase_order_to_invoice.php"},
    {"deletePurchaseOrder", &AppLink::deletePurchaseOrder, "/purchase_orders/delete_purchase_order.php"},
    {"editPurchaseOrder", &AppLink::editPurchaseOrder, "/purchase_orders/edit_purchase_order.php"},
    {"getPurchaseOrders", &AppLink::getPurchaseOrders, "/purchase_orders/get_purchase_orders.php"},
    {"updatePurchaseOrderStatus", &AppLink::updatePurchaseOrderStatus, "/purchase_orders/update_purchase_order_status.php"},
    {"addPurchasesInvoiceDetails", &AppLink::addPurchasesInvoiceDetails, "/purchases_invoice/add_purchases_invoice_details.php"},
    {"purchasesInvoiceDetailDelete", &AppLink::purchasesInvoiceDetailDelete, "/purchases_invoice/delete_invoice_detail.php"},
    {"purchasesInvoiceDetailsView", &AppLink::purchasesInvoiceDetailsView, "/purchases_invoice/get_invoice_details.php"},
    {"returnsPurchasesInvoice", &AppLink::returnsPurchasesInvoice, "/purchases_invoice/returns_purchases_invoice.php"},
    {"purchasesInvoiceDetailUpdate", &AppLink::purchasesInvoiceDetailUpdate, "/purchases_invoice/update_invoice_detail.php"},
    {"purchasesInvoicesView", &AppLink::purchasesInvoicesView, "/purchases_invoice/view_all_invoices.php"},
    {"itemsAllPurchasesInvoiceView", &AppLink::itemsAllPurchasesInvoiceView, "/purchases_invoice/viewallinvoiceitems.php"},
    {"viewPurchasesInvoiceCategories", &AppLink::viewPurchasesInvoiceCategories, "/purchases_invoice/viewinvoicecategories.php"},
    {"itemsPurchasesInvoiceView", &AppLink::itemsPurchasesInvoiceView, "/purchases_invoice/viewinvoiceitems.php"},
    {"reportsAccountStatement", &AppLink::reportsAccountStatement, "/reports/account_statement.php"},
    {"cashFlowReport", &AppLink::cashFlowReport, "/reports/cash_flow_report.php"},
    {"customerStatement", &AppLink::customerStatement, "/reports/customer_statement.php"},
    {"customersReport", &AppLink::customersReport, "/reports/customers_report.php"},
    {"employeePerformanceReport", &AppLink::employeePerformanceReport, "/reports/employee_performance_report.php"},
    {"expensesReport", &AppLink::expensesReport, "/reports/expenses_report.php"},
    {"getUnlinkedPayments", &AppLink::getUnlinkedPayments, "/reports/get_unlinked_payments.php"},
    {"getUnpaidInvoices", &AppLink::getUnpaidInvoices, "/reports/get_unpaid_invoices.php"},
    {"inventoryValuationReport", &AppLink::inventoryValuationReport, "/reports/inventory_valuation_report.php"},
    {"linkPayment", &AppLink::linkPayment, "/reports/link_payment.php"},
    {"profitLossReport", &AppLink::profitLossReport, "/reports/profit_loss_report.php"},
    {"purchasesReport", &AppLink::purchasesReport, "/reports/purchases_report.php"},
    {"returnsReport", &AppLink::returnsReport, "/reports/returns_report.php"},
    {"salariesReport", &AppLink::salariesReport, "/reports/salaries_report.php"},
    {"salesReport", &AppLink::salesReport, "/reports/sales_report.php"},
    {"supplierStatement", &AppLink::supplierStatement, "/reports/supplier_statement.php"},
    {"suppliersReport", &AppLink::suppliersReport, "/reports/suppliers_report.php"},
    {"topSellingItemsReport", &AppLink::topSellingItemsReport, "/reports/top_selling_items_report.php"},
    {"reportsTrialBalance", &AppLink::reportsTrialBalance, "/reports/trial_balance.php"},
    {"addSalesInvoiceDetails", &AppLink::addSalesInvoiceDetails, "/sales_invoice/add_sales_invoice_details.php"},
    {"salesInvoiceDetailDelete", &AppLink::salesInvoiceDetailDelete, "/sales_invoice/delete_invoice_detail.php"},
    {"returnsSalesInvoice", &AppLink::returnsSalesInvoice, "/sales_invoice/returns_sales_invoice.php"},
    {"salesInvoiceDetailUpdate", &AppLink::salesInvoiceDetailUpdate, "/sales_invoice/update_invoice_detail.php"},
    {"salesInvoicesView", &AppLink::salesInvoicesView, "/sales_invoice/view_all_invoices.php"},
    {"itemsAllSalesInvoiceView", &AppLink::itemsAllSalesInvoiceView, "/sales_invoice/viewallinvoiceitems.php"},
    {"viewSalesInvoiceCategories", &AppLink::viewSalesInvoiceCategories, "/sales_invoice/viewinvoicecategories.php"},
    {"itemsSalesInvoiceView", &AppLink::itemsSalesInvoiceView, "/sales_invoice/viewinvoiceitems.php"},
    {"stockEdit", &AppLink::stockEdit, "/stock/stockedit.php"},
    {"stockView", &AppLink::stockView, "/stock/viewstock.php"},
    {"supplierAdd", &AppLink::supplierAdd, "/supplier/addsupplier.php"},
    {"supplierEdit", &AppLink::supplierEdit, "/supplier/editsupplier.php"},
    {"getUnpaidIPurchasesInvoices", &AppLink::getUnpaidIPurchasesInvoices, "/supplier/get_unpaid_invoices.php"},
    {"supplierView", &AppLink::supplierView, "/supplier/viewsupplier.php"},
    {"taxReport", &AppLink::taxReport, "/tax/tax_report.php"},
    {"addBank", &AppLink::addBank, "/treasury_and_bank/add_bank.php"},
    {"addPaymentVoucher", &AppLink::addPaymentVoucher, "/treasury_and_bank/add_payment_voucher.php"},
    {"addReceiptVoucher", &AppLink::addReceiptVoucher, "/treasury_and_bank/add_receipt_voucher.php"},
    {"addTreasury", &AppLink::addTreasury, "/treasury_and_bank/add_treasury.php"},
    {"deleteBank", &AppLink::deleteBank, "/treasury_and_bank/delete_bank.php"},
    {"deletePaymentVoucher", &AppLink::deletePaymentVoucher, "/treasury_and_bank/delete_payment_voucher.php"},
    {"deleteReceiptVoucher", &AppLink::deleteReceiptVoucher, "/treasury_and_bank/delete_receipt_voucher.php"},
    {"deleteTreasury", &AppLink::deleteTreasury, "/treasury_and_bank/delete_treasury.php"},
    {"editBank", &AppLink::editBank, "/treasury_and_bank/edit_bank.php"},
    {"editTreasury", &AppLink::editTreasury, "/treasury_and_bank/edit_treasury.php"},
    {"generatePaymentVoucherNumber", &AppLink::generatePaymentVoucherNumber, "/treasury_and_bank/generate_payment_voucher_number.php"},
    {"generateReceiptVoucherNumber", &AppLink::generateReceiptVoucherNumber, "/treasury_and_bank/generate_receipt_voucher_number.php"},
    {"viewBankTransactions", &AppLink::viewBankTransactions, "/treasury_and_bank/view_bank_transactions.php"},
    {"viewBanks", &AppLink::viewBanks, "/treasury_and_bank/view_banks.php"},
    {"viewPaymentVouchers", &AppLink::viewPaymentVouchers, "/treasury_and_bank/view_payment_vouchers.php"},
    {"viewReceiptVouchers", &AppLink::viewReceiptVouchers, "/treasury_and_bank/view_receipt_vouchers.php"},
    {"viewTreasuries", &AppLink::viewTreasuries, "/treasury_and_bank/view_treasuries.php"},
    {"viewTreasuryTransactions", &AppLink::viewTreasuryTransactions, "/treasury_and_bank/view_treasury_transactions.php"},
    {"warehouseAddCategory", &AppLink::warehouseAddCategory, "/warehouse/add_categories.php"},
    {"warehouseAddItem", &AppLink::warehouseAddItem, "/warehouse/add_item.php"},
    {"warehouseAddTransaction", &AppLink::warehouseAddTransaction, "/warehouse/add_transaction.php"},
    {"warehouseDeleteInventoryReport", &AppLink::warehouseDeleteInventoryReport, "/warehouse/delete_inventory_report.php"},
    {"warehouseDeleteItem", &AppLink::warehouseDeleteItem, "/warehouse/delete_item.php"},
    {"warehouseDeleteTransaction", &AppLink::warehouseDeleteTransaction, "/warehouse/delete_transaction.php"},
    {"warehouseSaveInventory", &AppLink::warehouseSaveInventory, "/warehouse/save_inventory.php"},
    {"warehouseUpdateItem", &AppLink::warehouseUpdateItem, "/warehouse/update_item.php"},
    {"warehouseCategories", &AppLink::warehouseCategories, "/warehouse/view_categories.php"},
    {"warehouseInventoryReportItems", &AppLink::warehouseInventoryReportItems, "/warehouse/view_inventory_report_items.php"},
    {"warehouseInventoryReports", &AppLink::warehouseInventoryReports, "/warehouse/view_inventory_reports.php"},
    {"warehouseItems", &AppLink::warehouseItems, "/warehouse/view_items.php"},
    {"warehouseTransactions", &AppLink::warehouseTransactions, "/warehouse/view_transactions.php"},
    {"zatcaGetCertificate", &AppLink::zatcaGetCertificate, "/zatca/get_certificate.php"},
    {"zatcaGetSettings", &AppLink::zatcaGetSettings, "/zatca/get_settings.php"},
    {"zatcaInvoicesList", &AppLink::zatcaInvoicesList, "/zatca/invoices_list.php"},
    {"zatcaOnboarding", &AppLink::zatcaOnboarding, "/zatca/onboarding.php"},
    {"zatcaRenew", &AppLink::zatcaRenew, "/zatca/renew.php"},
    {"zatcaSignAndSubmit", &AppLink::zatcaSignAndSubmit, "/zatca/sign_and_submit.php"},
};

// Starts a test from an AppLink that has been reset, on top of the preferences NavoTest provides.
// Loading a base is left to the test, so one can also look at the addresses with none stored.
class AppLinkTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // Clears what an earlier test in the same process left in AppLink. Without it a result
        // could depend on which tests ran before.
        AppLink::reset();
    }
    void TearDown() override {
        // Needed here as well as in SetUp, because other fixtures may not reset AppLink when they
        // start; LoginLogTest, for one, does so only when it ends. The bases stored in these tests
        // must not reach them.
        AppLink::reset();
        NavoTest::TearDown();
    }
    // Puts a base in force the way a stored setting does, through the preferences. It may be
    // called again within a test, and the later base then replaces the earlier one for the
    // ordinary getters. The text is passed on untouched, so the test decides whether it ends in a
    // slash.
    void load(const QString& base) {
        // The key has to be the one loadApiUrl() looks up. Under another key the load would find
        // no base, and the getters would return bare paths.
        prefs().setString(QStringLiteral("api_url"), base);
        // Must follow the write, since this step takes the stored value over. In the opposite
        // order AppLink would get the value from the previous call, or none on the first.
        AppLink::loadApiUrl();
    }
};

}  // namespace

// Works in two directions: from the rows to the getters, to check the addresses, then from
// AppLink's list back to the rows, to check that neither side has an entry the other lacks. The
// second half needs the names gathered in the first. Last come addresses that have no row: the
// image folders and a path handed to url().
TEST_F(AppLinkTest, EveryEndpointIsTheBaseFollowedByItsPath) {
    // This base has a folder after the host, which shows that paths are appended to the whole
    // base. Under the usual rules for resolving a path that starts with a slash, as
    // QUrl::resolved() applies them, /navo would be lost.
    load(QStringLiteral("https://erp.example.com/navo"));
    // Being a set, it ignores order, so rows may stand in any sequence. It also swallows repeats,
    // which is why the sizes are compared separately further down.
    QSet<QString> names;
    for (const Endpoint& e : kEndpoints) {
        // Adds the row's name to failure messages until the end of this pass. All getters are
        // called from the same line, so a line number alone would not tell which row failed.
        SCOPED_TRACE(e.name);
        // For accountsAdd the expected text is the base ending in /navo followed by
        // /accounts/add.php. EXPECT rather than ASSERT lets the loop go on, so one run reports all
        // wrong rows and the set of names is complete for the comparison below.
        EXPECT_EQ(e.getter(), QStringLiteral("https://erp.example.com/navo") + QLatin1String(e.path));
        names.insert(QLatin1String(e.name));
    }
    // The getters and the listed table are the same set, nothing more.
    QSet<QString> listed;
    // Only the name of a listed pair is used. The address beside it is not compared; the loop
    // above checks what the getter returns.
    for (const auto& [name, path] : AppLink::endpoints()) listed.insert(name);
    // If AppLink listed a, b and c while the rows held only a and b, this would fail, and so would
    // the reverse.
    EXPECT_EQ(listed, names);
    // Catches repeats that the sets hide. With one name listed twice in AppLink the sets would
    // still be equal, but its list would be one longer than the rows. The cast is there because Qt
    // sizes are signed while std::size gives an unsigned count.
    EXPECT_EQ(AppLink::endpoints().size(), qsizetype(std::size(kEndpoints)));

    // The image addresses are folders, not scripts, and have no row in the table, so they are
    // checked one by one. They share /upload as their root and end without a slash, so a file name
    // needs one in front of it.
    EXPECT_EQ(AppLink::imageStatic(), QStringLiteral("https://erp.example.com/navo/upload"));
    EXPECT_EQ(AppLink::imageLogo(), QStringLiteral("https://erp.example.com/navo/upload/logo"));
    EXPECT_EQ(AppLink::imageItems(), QStringLiteral("https://erp.example.com/navo/upload/items"));
    EXPECT_EQ(AppLink::imageExpenses(), QStringLiteral("https://erp.example.com/navo/upload/expenses"));
    // This folder is spelled like its getter, capital E included, while its neighbours use a short
    // lower-case word. Renaming it to match them would name a different folder wherever file names
    // are case-sensitive.
    EXPECT_EQ(AppLink::imageEmployee(), QStringLiteral("https://erp.example.com/navo/upload/imageEmployee"));
    // url() does the same joining for a path given by the caller. The path used here has no row in
    // the table, so url() works for paths outside the endpoint list too.
    EXPECT_EQ(AppLink::url(QStringLiteral("/quote_invoice/add_quote_invoice.php")),
              QStringLiteral("https://erp.example.com/navo/quote_invoice/add_quote_invoice.php"));
}

// Pins that no tidying takes place: the base is not trimmed and slashes are not merged. Whoever
// stores the setting decides its form.
TEST_F(AppLinkTest, TheBaseIsUsedExactlyAsStored) {
    load(QStringLiteral("https://erp.example.com/"));
    // The base ends in a slash and the path begins with one, and both stay. Merging them inside
    // AppLink would fail here.
    EXPECT_EQ(AppLink::accountsView(), QStringLiteral("https://erp.example.com//accounts/view.php"));
    // Checked as well because the image folders are outside the endpoint list and could drift from
    // the rule unnoticed.
    EXPECT_EQ(AppLink::imageItems(), QStringLiteral("https://erp.example.com//upload/items"));
}

// Covers a start with no server configured: the load finds nothing under api_url, the base is
// empty and an address is just its path. The getters report no error, so a result that begins with
// a slash is the sign that no base is set.
TEST_F(AppLinkTest, WithoutApiUrlEveryAddressIsABarePath) {
    // Called directly and not through load(), which would store a value first; the lack of one is
    // the point here.
    AppLink::loadApiUrl();
    EXPECT_EQ(AppLink::itemsView(), QStringLiteral("/items/viewitems.php"));
    EXPECT_EQ(AppLink::imageItems(), QStringLiteral("/upload/items"));
    // A later load reaches every getter at its next read.
    load(QStringLiteral("http://10.0.0.5"));
    // The getter that gave a bare path now gives a full address, so it builds its result from the
    // base in force and keeps nothing from the earlier call. Caching the address in it would fail
    // here.
    EXPECT_EQ(AppLink::itemsView(), QStringLiteral("http://10.0.0.5/items/viewitems.php"));
}

// Holds down the exception among the addresses tested here: this getter keeps the address of its
// first call, whatever base is loaded later. The test reads it under one base, loads another and
// reads it again beside ordinary getters that do follow. Code that switches servers during a run
// cannot expect this address to move with the others.
TEST_F(AppLinkTest, AutomaticJournalAddressKeepsTheBaseOfItsFirstRead) {
    load(QStringLiteral("http://first.example"));
    // This read is what fixes the address, so it has to stand between the two loads. Without it
    // the read at the end would be the first one and would give the second base.
    EXPECT_EQ(AppLink::addJournalEntryAuto(), QStringLiteral("http://first.example/journal_entries/add_journal_entry_auto.php"));
    load(QStringLiteral("http://second.example"));
    // Confirms that the second base did take effect. Without this the last check would also pass
    // if the second load had done nothing.
    EXPECT_EQ(AppLink::itemsView(), QStringLiteral("http://second.example/items/viewitems.php"));
    // Belongs to the same journal_entries folder, which shows that the difference lies in the one
    // getter and not in that group of addresses.
    EXPECT_EQ(AppLink::journalEntriesAdd(), QStringLiteral("http://second.example/journal_entries/add.php"));
    // Still the first base, after a second load. This getter has no row in the table above, where
    // the base loaded last is expected; with a row, the result could depend on whether something
    // had read it earlier.
    EXPECT_EQ(AppLink::addJournalEntryAuto(), QStringLiteral("http://first.example/journal_entries/add_journal_entry_auto.php"));
}
