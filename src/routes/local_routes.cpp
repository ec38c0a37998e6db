#include "routes/accounts_reports_routes.h"
#include "routes/employees_routes.h"
#include "routes/expenses_routes.h"
#include "routes/accounts_routes.h"
#include "routes/advanced_reports_routes.h"
#include "routes/app_routes.h"
#include "routes/cashier_closure_routes.h"
#include "routes/financial_reports_routes.h"
#include "routes/fixed_assets_routes.h"
#include "routes/catalogue_routes.h"
#include "routes/company_info_routes.h"
#include "routes/cost_center_routes.h"
#include "routes/budget_routes.h"
#include "routes/help_routes.h"
#include "routes/items_routes.h"
#include "routes/journal_routes.h"
#include "routes/returns_routes.h"
#include "routes/sales_routes.h"
#include "routes/sales_register_routes.h"
#include "routes/settings_routes.h"
#include "routes/shared_routes.h"
#include "routes/statement_routes.h"
#include "routes/stock_routes.h"
#include "routes/treasury_routes.h"
#include "routes/parties_routes.h"
#include "routes/purchase_orders_routes.h"
#include "routes/period_closing_routes.h"
#include "routes/purchases_routes.h"
#include "routes/purchases_register_routes.h"
#include "routes/quote_routes.h"
#include "routes/users_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "routes/voucher_register_routes.h"
#include "routes/voucher_routes.h"
#include "routes/warehouse_routes.h"
#include "routes/home_routes.h"

// The local system's routes. Names are matched exactly, so the order changes
// nothing at run time; from the settings routes on it follows the online
// table so that the two read side by side. Controllers shared by several
// routes (the items add controller, the sales invoice add controller, the
// financial reports controller, the voucher add controllers) are listed under
// each of them: a single or lazy binding keeps the instance already
// registered, only the fresh bindings replace it.
const QList<AppRoute>& localRoutes() {
    static const QList<AppRoute> table = {
        splashRoute(),
        UsersRoutes::localAddManagers(),
        UsersRoutes::localEditManagers(),
        UsersRoutes::localViewManagers(),
        HomeRoutes::localHome(),
        CatalogueRoutes::localCategoriesView(),
        CatalogueRoutes::localCategoriesAdd(),
        CatalogueRoutes::localCategoriesEdit(),
        StockRoutes::localStockView(),
        StockRoutes::localStockAdjustmentsHistory(),
        PartiesRoutes::localSupplierView(),
        PartiesRoutes::localSupplierAdd(),
        PartiesRoutes::localSupplierEdit(),
        PartiesRoutes::localCustomersView(),
        PartiesRoutes::localCustomersAdd(),
        PartiesRoutes::localCustomersEdit(),
        ItemsRoutes::localItemsView(),
        ItemsRoutes::localItemsAdd(),
        ItemsRoutes::localItemsEdit(),
        CompanyInfoRoutes::localView(),
        CompanyInfoRoutes::localAdd(),
        CompanyInfoRoutes::localEdit(),
        PurchasesRoutes::localPurchasesInvoiceAdd(),
        PurchasesRegisterRoutes::localPurchasesInvoiceView(),
        ReturnsRoutes::localReturnsPurchasesInvoiceView(),
        ReturnsRoutes::localReturnsPurchasesInvoiceAdd(),
        SalesRoutes::localSalesInvoiceAdd(),
        SalesRoutes::localSalesInvoiceView(),
        ReturnsRoutes::localReturnsSalesInvoiceView(),
        ReturnsRoutes::localReturnsSalesInvoiceAdd(),
        SettingsRoutes::localSettings(),
        CashierClosureRoutes::localCashierClosure(),
        CashierClosureRoutes::localCashierClosureReport(),
        CashierClosureRoutes::localClosuresHistoryView(),
        EmployeesRoutes::localEmployeesView(),
        EmployeesRoutes::localEmployeesAdd(),
        EmployeesRoutes::localEmployeesEdit(),
        EmployeesRoutes::localSalaryManagementView(),
        ExpensesRoutes::localExpensesView(),
        ExpensesRoutes::localExpensesAdd(),
        ExpensesRoutes::localExpensesEdit(),
        FinancialReportsRoutes::localFinancialReportsView(),
        WarehouseRoutes::localWarehouseView(),
        // Administrators only. The automatic backup's schedule goes on after
        // the page is left: its service stays to the end of the run.
        AppRoute{"/localBackup", "BackupScreenLocal", BindingKind::Single,
                 {controllerOf<BackupController>(), serviceOf<AutoBackupService>()}, pageOf<BackupScreenLocal>(),
                 {UsersRoutes::adminOnly(false)}},
        TreasuryRoutes::localTreasuryView(),
        TreasuryRoutes::localTreasuryAdd(),
        TreasuryRoutes::localTreasuryEdit(),
        TreasuryRoutes::localTreasuryTransactions(),
        TreasuryRoutes::localBankView(),
        TreasuryRoutes::localBankAdd(),
        TreasuryRoutes::localBankEdit(),
        TreasuryRoutes::localBankTransactions(),
        VoucherRegisterRoutes::localReceiptVoucherView(),
        VoucherRoutes::localReceiptVoucherAdd(),
        VoucherRegisterRoutes::localPaymentVoucherView(),
        VoucherRoutes::localPaymentVoucherAdd(),
        AccountsRoutes::localAccountsView(),
        AccountsRoutes::localAccountsAdd(),
        AccountsRoutes::localAccountsEdit(),
        JournalRoutes::localJournalEntriesView(),
        JournalRoutes::localJournalEntriesAdd(),
        AccountsReportsRoutes::localStatement(),
        AccountsReportsRoutes::localTrialBalance(),
        AccountsReportsRoutes::localIncomeStatement(),
        AccountsReportsRoutes::localBalanceSheet(),
        FixedAssetsRoutes::localFixedAssetsView(),
        FixedAssetsRoutes::localFixedAssetsAdd(),
        FixedAssetsRoutes::localFixedAssetsEdit(),
        FixedAssetsRoutes::localDepreciationCalculate(),
        CostCenterRoutes::localCostCentersView(),
        CostCenterRoutes::localCostCentersAdd(),
        CostCenterRoutes::localCostCentersEdit(),
        CostCenterRoutes::localCostCentersPerformance(),
        CostCenterRoutes::localCostCenterReport(),
        BudgetRoutes::localBudgetsView(),
        BudgetRoutes::localBudgetsAdd(),
        BudgetRoutes::localBudgetsEdit(),
        BudgetRoutes::localBudgetAnalysis(),
        PeriodClosingRoutes::localPeriodClosingView(),
        AdvancedReportsRoutes::localCashFlow(),
        AdvancedReportsRoutes::localCustomersAging(),
        AdvancedReportsRoutes::localSuppliersAging(),
        TreasuryRoutes::localTransferView(),
        PurchaseOrdersRoutes::localPurchaseOrdersView(),
        PurchaseOrdersRoutes::localPurchaseOrdersAdd(),
        PurchaseOrdersRoutes::localPurchaseOrdersEdit(),
        PurchaseOrdersRoutes::localPurchaseOrderPrint(),
        QuoteRoutes::localQuoteInvoiceAdd(),
        QuoteRoutes::localQuoteInvoiceView(),
        HelpRoutes::localAboutPage(),
        UsersRoutes::localLoginLog(),
        AdvancedReportsRoutes::localTaxReport(),
        helpCenterRoute(),
        StatementRoutes::localStatementView(),
    };
    return table;
}
