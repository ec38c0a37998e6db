#include "routes/purchase_orders_routes.h"
#include "routes/accounts_reports_routes.h"
#include "routes/expenses_routes.h"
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
#include "controller/online_controller/devices/devices_management_controller.h"
#include "controller/online_controller/devices/pending_approval_controller.h"
#include "screen/online_screen/devices/devices_management_screen.h"
#include "screen/online_screen/devices/pending_approval_screen.h"
#include "routes/route_builder.h"
#include "routes/settings_routes.h"
#include "routes/shared_routes.h"
#include "routes/statement_routes.h"
#include "routes/parties_routes.h"
#include "routes/users_routes.h"
#include "routes/online_items_routes.h"
#include "routes/online_items_list_routes.h"
#include "routes/voucher_routes.h"
#include "routes/warehouse_routes.h"
#include "routes/home_routes.h"
#include "routes/online_stock_routes.h"

using routes::historyRoute;
using routes::route;

// The online system's routes: the twins of the local ones plus device
// approval, branches and the stock transfer history, which only the company
// server keeps. The cashier closure report is a single binding here because
// its page, not its controller, reads the closing from the arguments.
const QList<AppRoute>& onlineRoutes() {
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
        route("/onlinePurchasesInvoiceAdd", "OnlinePurchasesInvoiceAdd", BindingKind::Lazy,
              {"OnlineItemsAddControllerImp", "OnlinePurchasesInvoiceAddControllerImp",
               "OnlinePurchasesCartController"}),
        route("/onlinePurchasesInvoiceView", "OnlinePurchasesInvoiceView", BindingKind::Single,
              {"OnlinePurchasesInvoiceViewControllerImp"}),
        route("/onlineReturnsPurchasesInvoiceAdd", "OnlineReturnsPurchasesInvoiceAdd"),
        route("/onlineReturnsPurchasesInvoiceView", "OnlineReturnsPurchasesInvoiceView", BindingKind::Single,
              {"OnlineReturnsPurchasesInvoiceViewControllerImp"}),
        route("/onlineSalesInvoiceAdd", "OnlineSalesInvoiceAdd", BindingKind::Lazy,
              {"OnlineItemsAddControllerImp", "OnlineSalesInvoiceAddControllerImp", "OnlineSalesCartController"}),
        route("/onlineSalesInvoiceView", "OnlineSalesInvoiceView", BindingKind::Lazy,
              {"OnlineSalesInvoiceViewControllerImp", "OnlineSalesInvoiceAddControllerImp",
               "OnlineItemsAddControllerImp"}),
        route("/onlineReturnsSalesInvoiceAdd", "OnlineReturnsSalesInvoiceAdd"),
        route("/onlineReturnsSalesInvoiceView", "OnlineReturnsSalesInvoiceView", BindingKind::Single,
              {"OnlineReturnsSalesInvoiceViewControllerImp"}),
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
        route("/onlineEmployeesView", "OnlineEmployeesView", BindingKind::Single,
              {"OnlineEmployeesViewControllerImp"}),
        route("/onlineEmployeesAdd", "OnlineEmployeesAdd", BindingKind::Single, {"OnlineEmployeesAddControllerImp"}),
        route("/onlineEmployeesEdit", "OnlineEmployeesEdit", BindingKind::Single,
              {"OnlineEmployeesEditControllerImp"}),
        route("/onlineSalaryManagementView", "OnlineSalaryManagementView", BindingKind::Single,
              {"OnlineSalaryControllerImp"}),
        FinancialReportsRoutes::onlineFinancialReportsView(),
        ExpensesRoutes::onlineExpensesView(),
        ExpensesRoutes::onlineExpensesAdd(),
        ExpensesRoutes::onlineExpensesEdit(),
        WarehouseRoutes::onlineWarehouseView(),
        route("/onlineBackup", "BackupScreenOnline"),
        route("/online-treasury-view", "OnlineTreasuryView", BindingKind::Single, {"OnlineTreasuryControllerImp"}),
        route("/online-treasury-add", "OnlineTreasuryAdd", BindingKind::Single, {"OnlineTreasuryAddControllerImp"}),
        route("/online-treasury-edit", "OnlineTreasuryEdit", BindingKind::Single,
              {"OnlineTreasuryEditControllerImp"}),
        route("/online-treasury-transactions", "OnlineTreasuryTransactionsView", BindingKind::Single,
              {"OnlineTreasuryTransactionsControllerImp"}),
        route("/online-bank-view", "OnlineBankView", BindingKind::Single, {"OnlineBankControllerImp"}),
        route("/online-bank-add", "OnlineBankAdd", BindingKind::Single, {"OnlineBankAddControllerImp"}),
        route("/online-bank-edit", "OnlineBankEdit", BindingKind::Single, {"OnlineBankEditControllerImp"}),
        route("/online-bank-transactions", "OnlineBankTransactionsView", BindingKind::Single,
              {"OnlineBankTransactionsControllerImp"}),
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
        route("/online-fixed-assets-view", "OnlineFixedAssetsView", BindingKind::Single,
              {"OnlineFixedAssetsViewControllerImp"}),
        route("/online-fixed-assets-add", "OnlineFixedAssetsAdd", BindingKind::Single,
              {"OnlineFixedAssetsAddControllerImp"}),
        route("/online-fixed-assets-edit", "OnlineFixedAssetsEdit", BindingKind::Single,
              {"OnlineFixedAssetsEditControllerImp"}),
        route("/online-depreciation-calculate", "OnlineDepreciationCalculate", BindingKind::Single,
              {"OnlineDepreciationCalculateControllerImp"}),
        CostCenterRoutes::onlineCostCentersView(),
        CostCenterRoutes::onlineCostCentersAdd(),
        CostCenterRoutes::onlineCostCentersEdit(),
        CostCenterRoutes::onlineCostCentersPerformance(),
        CostCenterRoutes::onlineCostCenterReport(),
        BudgetRoutes::onlineBudgetsView(),
        BudgetRoutes::onlineBudgetsAdd(),
        BudgetRoutes::onlineBudgetsEdit(),
        BudgetRoutes::onlineBudgetAnalysis(),
        route("/online-period-closing-view", "OnlinePeriodClosingView", BindingKind::Single,
              {"OnlinePeriodClosingControllerImp"}),
        AdvancedReportsRoutes::onlineCashFlow(),
        AdvancedReportsRoutes::onlineCustomersAging(),
        AdvancedReportsRoutes::onlineSuppliersAging(),
        VoucherRoutes::onlineTransferView(),
        PurchaseOrdersRoutes::onlinePurchaseOrdersView(),
        route("/online-purchase-orders_add", "OnlinePurchaseOrdersAddScreen", BindingKind::Single,
              {"OnlinePurchaseOrdersAddControllerImp"}),
        route("/online-purchase-orders_edit", "OnlinePurchaseOrdersEditScreen", BindingKind::Single,
              {"OnlinePurchaseOrdersEditControllerImp"}),
        route("/online-purchase-orders_print", "OnlinePurchaseOrderPrintScreen"),
        route("/online_quote-invoice-add", "OnlineScreenQuoteInvoiceAdd", BindingKind::Lazy,
              {"OnlineSalesInvoiceAddControllerImp", "OnlineQuoteCartController", "OnlineItemsAddControllerImp"}),
        route("/online_quote-invoice-view", "OnlineScreenQuoteInvoiceView", BindingKind::Lazy,
              {"OnlineQuoteInvoiceViewControllerImp"}),
        HelpRoutes::onlineAboutPage(),
        UsersRoutes::onlineLoginLog(),
        AdvancedReportsRoutes::onlineTaxReport(),
        helpCenterRoute(),
        StatementRoutes::onlineStatementView(),
    };
    return table;
}
