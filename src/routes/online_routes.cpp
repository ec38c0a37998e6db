/*
 * Builds, on first use, the one list of routes the online system offers and hands out a read-only
 * reference to it. Most entries come from functions in per-area namespaces, each returning a
 * complete AppRoute: a route name, a page class name, a binding kind, the controllers to bind, a
 * page factory and a closing list that is empty or holds an access rule. The two device screens
 * and the backup screen are written out in the table itself, in that same field order. The entries
 * carry factories rather than live screens, so building the list opens no page.
 */
#include "routes/quote_routes.h"
#include "routes/purchase_orders_routes.h"
#include "screen/online_screen/backup/backup_screen_online.h"
#include "routes/accounts_reports_routes.h"
#include "routes/expenses_routes.h"
#include "routes/fixed_assets_routes.h"
#include "routes/treasury_routes.h"
#include "routes/accounts_routes.h"
#include "routes/advanced_reports_routes.h"
#include "routes/app_routes.h"
#include "routes/cashier_closure_routes.h"
#include "routes/financial_reports_routes.h"
#include "routes/catalogue_routes.h"
#include "routes/company_info_routes.h"
#include "routes/cost_center_routes.h"
#include "routes/budget_routes.h"
#include "routes/help_routes.h"
#include "routes/journal_routes.h"
#include "controller/devices/devices_management_controller.h"
#include "controller/devices/pending_approval_controller.h"
#include "screen/online_screen/devices/devices_management_screen.h"
#include "screen/online_screen/devices/pending_approval_screen.h"
#include "routes/employees_routes.h"
#include "routes/returns_routes.h"
#include "routes/sales_register_routes.h"
#include "routes/sales_routes.h"
#include "routes/settings_routes.h"
#include "routes/shared_routes.h"
#include "routes/statement_routes.h"
#include "routes/parties_routes.h"
#include "routes/period_closing_routes.h"
#include "routes/users_routes.h"
#include "routes/online_items_routes.h"
#include "routes/online_items_list_routes.h"
#include "routes/voucher_routes.h"
#include "routes/warehouse_routes.h"
#include "routes/home_routes.h"
#include "routes/online_stock_routes.h"
#include "routes/online_purchases_routes.h"

// The online system's routes: the twins of the local ones plus device
// approval, branches and the stock transfer history, which only the company
// server keeps. The cashier closure report is a single binding here because
// its page, not its controller, reads the closing from the arguments.
const QList<AppRoute>& onlineRoutes() {
    // The list is a function-local static, so the first call runs the route functions below once,
    // in the written order, and later calls go straight to the return. Other threads wait for that
    // first run, but a route function that called onlineRoutes() itself would re-enter the
    // unfinished initialisation, which is undefined behaviour. If one of them throws, the list
    // stays unbuilt and the next call starts over. A new screen needs a line here besides its
    // route function: "/onlineStockView", for example, is in the list only because
    // onlineStockView() is called below.
    static const QList<AppRoute> table = {
        splashRoute(),
        {QStringLiteral("/devicesManagement"), QStringLiteral("DevicesManagementScreen"), BindingKind::Single,
         {controllerOf<DevicesManagementController>()}, pageOf<DevicesManagementScreen>(), {}},
        {QStringLiteral("/pendingApproval"), QStringLiteral("PendingApprovalScreen"), BindingKind::Single,
         {controllerOf<PendingApprovalController>()}, pageOf<PendingApprovalScreen>(), {}},
        UsersRoutes::onlineAddManagers(),
        UsersRoutes::onlineEditManagers(),
        UsersRoutes::onlineViewManagers(),
        HomeRoutes::onlineHome(),
        OnlineItemsRoutes::onlineCategoriesView(),
        OnlineItemsListRoutes::onlineCategoriesAdd(),
        OnlineItemsListRoutes::onlineCategoriesEdit(),
        OnlineStockRoutes::onlineStockView(),
        OnlineStockRoutes::onlineStockAdjustmentsHistory(),
        OnlineStockRoutes::onlineStockTransfersHistory(),
        OnlinePurchasesRoutes::onlinePurchasesInvoiceAdd(),
        OnlinePurchasesRoutes::onlinePurchasesInvoiceView(),
        ReturnsRoutes::onlineReturnsPurchasesInvoiceAdd(),
        ReturnsRoutes::onlineReturnsPurchasesInvoiceView(),
        SalesRoutes::onlineSalesInvoiceAdd(),
        SalesRoutes::onlineSalesInvoiceView(),
        ReturnsRoutes::onlineReturnsSalesInvoiceAdd(),
        ReturnsRoutes::onlineReturnsSalesInvoiceView(),
        CatalogueRoutes::onlineBranchesView(),
        CatalogueRoutes::onlineBranchesAdd(),
        CatalogueRoutes::onlineBranchesEdit(),
        PartiesRoutes::onlineSupplierView(),
        PartiesRoutes::onlineSupplierAdd(),
        PartiesRoutes::onlineSupplierEdit(),
        OnlineItemsListRoutes::onlineItemsView(),
        OnlineItemsRoutes::onlineItemsAdd(),
        OnlineItemsRoutes::onlineItemsEdit(),
        CompanyInfoRoutes::onlineView(),
        CompanyInfoRoutes::onlineAdd(),
        CompanyInfoRoutes::onlineEdit(),
        PartiesRoutes::onlineCustomersView(),
        PartiesRoutes::onlineCustomersAdd(),
        PartiesRoutes::onlineCustomersEdit(),
        SettingsRoutes::onlineSettings(),
        CashierClosureRoutes::onlineCashierClosure(),
        CashierClosureRoutes::onlineCashierClosureReport(),
        CashierClosureRoutes::onlineClosuresHistoryView(),
        EmployeesRoutes::onlineEmployeesView(),
        EmployeesRoutes::onlineEmployeesAdd(),
        EmployeesRoutes::onlineEmployeesEdit(),
        EmployeesRoutes::onlineSalaryManagementView(),
        FinancialReportsRoutes::onlineFinancialReportsView(),
        ExpensesRoutes::onlineExpensesView(),
        ExpensesRoutes::onlineExpensesAdd(),
        ExpensesRoutes::onlineExpensesEdit(),
        WarehouseRoutes::onlineWarehouseView(),
        // The page keeps its own state; administrators only (restore and
        // delete act on the whole company's data).
        AppRoute{"/onlineBackup", "BackupScreenOnline", BindingKind::None, {}, pageOf<BackupScreenOnline>(),
                 {UsersRoutes::adminOnly(true)}},
        TreasuryRoutes::onlineTreasuryView(),
        TreasuryRoutes::onlineTreasuryAdd(),
        TreasuryRoutes::onlineTreasuryEdit(),
        TreasuryRoutes::onlineTreasuryTransactions(),
        TreasuryRoutes::onlineBankView(),
        TreasuryRoutes::onlineBankAdd(),
        TreasuryRoutes::onlineBankEdit(),
        TreasuryRoutes::onlineBankTransactions(),
        VoucherRoutes::onlineReceiptVoucherView(),
        VoucherRoutes::onlineReceiptVoucherAdd(),
        VoucherRoutes::onlinePaymentVoucherView(),
        VoucherRoutes::onlinePaymentVoucherAdd(),
        AccountsRoutes::onlineAccountsView(),
        AccountsRoutes::onlineAccountsAdd(),
        AccountsRoutes::onlineAccountsEdit(),
        JournalRoutes::onlineJournalEntriesView(),
        JournalRoutes::onlineJournalEntriesAdd(),
        AccountsReportsRoutes::onlineStatement(),
        AccountsReportsRoutes::onlineTrialBalance(),
        AccountsReportsRoutes::onlineIncomeStatement(),
        AccountsReportsRoutes::onlineBalanceSheet(),
        FixedAssetsRoutes::onlineFixedAssetsView(),
        FixedAssetsRoutes::onlineFixedAssetsAdd(),
        FixedAssetsRoutes::onlineFixedAssetsEdit(),
        FixedAssetsRoutes::onlineDepreciationCalculate(),
        CostCenterRoutes::onlineCostCentersView(),
        CostCenterRoutes::onlineCostCentersAdd(),
        CostCenterRoutes::onlineCostCentersEdit(),
        CostCenterRoutes::onlineCostCentersPerformance(),
        CostCenterRoutes::onlineCostCenterReport(),
        BudgetRoutes::onlineBudgetsView(),
        BudgetRoutes::onlineBudgetsAdd(),
        BudgetRoutes::onlineBudgetsEdit(),
        BudgetRoutes::onlineBudgetAnalysis(),
        PeriodClosingRoutes::onlinePeriodClosingView(),
        AdvancedReportsRoutes::onlineCashFlow(),
        AdvancedReportsRoutes::onlineCustomersAging(),
        AdvancedReportsRoutes::onlineSuppliersAging(),
        VoucherRoutes::onlineTransferView(),
        PurchaseOrdersRoutes::onlinePurchaseOrdersView(),
        PurchaseOrdersRoutes::onlinePurchaseOrdersAdd(),
        PurchaseOrdersRoutes::onlinePurchaseOrdersEdit(),
        PurchaseOrdersRoutes::onlinePurchaseOrderPrint(),
        QuoteRoutes::onlineQuoteInvoiceAdd(),
        QuoteRoutes::onlineQuoteInvoiceView(),
        HelpRoutes::onlineAboutPage(),
        UsersRoutes::onlineLoginLog(),
        AdvancedReportsRoutes::onlineTaxReport(),
        helpCenterRoute(),
        StatementRoutes::onlineStatementView(),
    };
    // Callers share this one list instead of getting a new one, and it lives until the program's
    // static objects are destroyed. Because it is const and nothing is added after the first call,
    // references to its entries stay good for that whole time. The other side of this is that
    // arguments evaluated while the table is built, such as adminOnly(true) on "/onlineBackup",
    // are fixed at the first call. Anything that depends on the current user or session therefore
    // has to be worked out inside a factory or rule when a route opens, not in a route function's
    // body.
    return table;
}
