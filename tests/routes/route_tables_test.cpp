/*
 * Pins the local and online route tables to literal rows, then checks how the two tables relate.
 * describe() flattens a route into one line of text, and expectTable() compares those lines with
 * the rows by position. The twin helpers turn a local name, page class or controller class into
 * its online counterpart, and find() fetches the online route to compare it with. A new local
 * route therefore needs its own row, an online twin and the twin's row, while a new online-only
 * route needs a row and an entry in kOnlineOnly. Either can also shift the positions that the last
 * test computes.
 */
#include "routes/app_routes.h"
#include "support/navo_test.h"
#include "support/qstring_printer.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// One row per route, in table order: name, page class, binding kind, then
// the binding's controllers in the order they are registered.
const char* const kLocalRows[] = {
    "/splash SplashScreen single SplashController",
    "/localAddManagers LocalManagersAdd single ManagersAddControllerImp",
    "/localEditManagers LocalManagersEdit single ManagersEditControllerImp",
    "/localViewManagers LocalManagersView single ManagersViewControllerImp",
    "/localHome LocalHome single HomeDashboardController",
    "/localCategoriesView LocalCategoriesView single CategoriesViewController",
    "/localCategoriesAdd LocalCategoriesAdd single CategoriesAddController",
    "/localCategoriesEdit LocalCategoriesEdit single CategoriesEditController",
    "/localStockView LocalStockView single StockViewController",
    "/local_stock_adjustments_history_view LocalStockAdjustmentsHistoryView fresh StockAdjustmentsHistoryController",
    "/localSupplierView LocalSupplierView single SupplierViewController",
    "/localSupplierAdd LocalSupplierAdd single SupplierAddController",
    "/localSupplierEdit LocalSupplierEdit single SupplierEditController",
    "/localCustomersView LocalCustomersView single CustomersViewController",
    "/localCustomersAdd LocalCustomersAdd single CustomersAddController",
    "/localCustomersEdit LocalCustomersEdit single CustomersEditController",
    "/localItemsView LocalItemsView lazy ItemAddController ItemsViewController",
    "/localItemsAdd LocalItemsAdd single ItemAddController",
    "/localItemsEdit LocalItemsEdit single ItemEditController",
    "/localCompanyInfoView LocalCompanyInfoView single CompanyInfoViewControllerImp",
    "/localCompanyInfoAdd LocalCompanyInfoAdd single CompanyInfoAddControllerImp",
    "/localCompanyInfoEdit LocalCompanyInfoEdit single CompanyInfoEditControllerImp",
    "/localPurchasesInvoiceAdd LocalPurchasesInvoiceAdd lazy ItemAddController "
        "PurchasesInvoiceAddControllerImp PurchasesCartController SupplierViewController",
    "/localPurchasesInvoiceView LocalPurchasesInvoiceView single PurchasesInvoiceViewControllerImp",
    "/localReturnsPurchasesInvoiceView LocalReturnsPurchasesInvoiceView single "
        "ReturnsPurchasesInvoiceViewControllerImp",
    "/localReturnsPurchasesInvoiceAdd LocalReturnsPurchasesInvoiceAdd single ReturnsPurchasesInvoiceAddControllerImp",
    "/localSalesInvoiceAdd LocalSalesInvoiceAdd lazy ItemAddController SalesInvoiceAddControllerImp "
        "SalesCartController CustomersViewController",
    "/localSalesInvoiceView LocalSalesInvoiceView lazy SalesInvoiceViewControllerImp "
        "SalesInvoiceAddControllerImp ItemAddController",
    "/localReturnsSalesInvoiceView LocalReturnsSalesInvoiceView single ReturnsSalesInvoiceViewControllerImp",
    "/localReturnsSalesInvoiceAdd LocalReturnsSalesInvoiceAdd single ReturnsSalesInvoiceAddControllerImp",
    "/localSettings LocalSettings single PrintingSettingsController SettingsScreenState GeneralSettingsController",
    "/localCashierClosure LocalCashierClosure single CashierClosureController",
    "/localCashierClosureReport LocalCashierClosureReport fresh ClosureReportController",
    "/localClosuresHistoryView LocalClosuresHistoryView single ClosuresHistoryController",
    "/localEmployeesView LocalEmployeesView single EmployeesViewControllerImp",
    "/localEmployeesAdd LocalEmployeesAdd single EmployeesAddControllerImp",
    "/localEmployeesEdit LocalEmployeesEdit single EmployeesEditControllerImp",
    "/localSalaryManagementView LocalSalaryManagementView single SalaryControllerImp",
    "/localExpensesView LocalExpensesView single ExpensesViewControllerImp",
    "/localExpensesAdd LocalExpensesAdd single ExpensesAddControllerImp",
    "/localExpensesEdit LocalExpensesEdit single ExpensesEditControllerImp",
    "/localFinancialReportsView LocalFinancialReportsView single FinancialReportsController",
    "/localWarehouseView LocalWarehouseView single WarehouseController",
    "/localBackup BackupScreenLocal single BackupController AutoBackupService",
    "/local-treasury-view LocalTreasuryView single TreasuryControllerImp",
    "/local-treasury-add LocalTreasuryAdd single TreasuryAddControllerImp",
    "/local-treasury-edit LocalTreasuryEdit single TreasuryEditControllerImp",
    "/local-treasury-transactions LocalTreasuryTransactionsView single TreasuryTransactionsControllerImp",
    "/local-bank-view LocalBankView single BankControllerImp",
    "/local-bank-add LocalBankAdd single BankAddControllerImp",
    "/local-bank-edit LocalBankEdit single BankEditControllerImp",
    "/local-bank-transactions LocalBankTransactionsView single BankTransactionsControllerImp",
    "/local-receipt-voucher-view LocalReceiptVoucherView lazy ReceiptVoucherRegisterController "
        "ReceiptVoucherFormController",
    "/local-receipt-voucher-add LocalReceiptVoucherAdd fresh ReceiptVoucherFormController",
    "/local-payment-voucher-view LocalPaymentVoucherView lazy PaymentVoucherRegisterController "
        "PaymentVoucherFormController",
    "/local-payment-voucher-add LocalPaymentVoucherAdd fresh PaymentVoucherFormController",
    "/localAccountsView LocalAccountsView single AccountsTreeController",
    "/localAccountsAdd LocalAccountsAdd single AccountsAddControllerImp",
    "/localAccountsEdit LocalAccountsEdit single AccountsEditControllerImp",
    "/localJournalEntriesView LocalJournalEntriesView single JournalRegisterController",
    "/localJournalEntriesAdd LocalJournalEntriesAdd single JournalEntryForm",
    "/localAccountsStatementView LocalAccountsStatementView single AccountsFinancialReportsController",
    "/localAccountsTrialBalanceView LocalAccountsTrialBalanceView single AccountsFinancialReportsController",
    "/localAccountsIncomeStatementView LocalAccountsIncomeStatementView single "
        "AccountsFinancialReportsController",
    "/localAccountsBalanceSheetView LocalAccountsBalanceSheetView single AccountsFinancialReportsController",
    "/local-fixed-assets-view LocalFixedAssetsView single FixedAssetsViewControllerImp",
    "/local-fixed-assets-add LocalFixedAssetsAdd single FixedAssetsAddControllerImp",
    "/local-fixed-assets-edit LocalFixedAssetsEdit single FixedAssetsEditControllerImp",
    "/local-depreciation-calculate LocalDepreciationCalculate single DepreciationCalculateControllerImp",
    "/local-cost-centers-view LocalCostCentersView single CostCentersViewControllerImp",
    "/local-cost-centers-add LocalCostCentersAdd single CostCentersAddControllerImp",
    "/local-cost-centers-edit LocalCostCentersEdit single CostCentersEditControllerImp",
    "/local-cost-center-performance LocalCostCentersPerformanceView single CostCentersPerformanceControllerImp",
    "/local-cost-center-report LocalCostCenterReportView single CostCenterReportControllerImp",
    "/local-budgets-view LocalBudgetsView single BudgetsViewControllerImp",
    "/local-budgets-add LocalBudgetsAdd single BudgetsAddControllerImp",
    "/local-budgets-edit LocalBudgetsEdit single BudgetsEditControllerImp",
    "/local-budget-analysis LocalBudgetAnalysis single BudgetAnalysisControllerImp",
    "/local-period-closing-view LocalPeriodClosingView single PeriodClosingControllerImp",
    "/local_cash_flow_view LocalCashFlowView single CashFlowController",
    "/local_customers_aging_view LocalCustomersAgingView single CustomersAgingController",
    "/local_suppliers_aging_view LocalSuppliersAgingView single SuppliersAgingController",
    "/localTransferView LocalTransferView single TransferControllerImp",
    "/local-purchase-orders_view LocalPurchaseOrdersViewScreen single PurchaseOrdersViewController",
    "/local-purchase-orders_add LocalPurchaseOrdersAddScreen single PurchaseOrdersAddController",
    "/local-purchase-orders_edit LocalPurchaseOrdersEditScreen single PurchaseOrdersEditController",
    "/local-purchase-orders_print LocalPurchaseOrderPrintScreen none",
    "/local_quote-invoice-add LocalScreenQuoteInvoiceAdd lazy SalesInvoiceAddControllerImp "
        "QuoteCartController ItemAddController",
    "/local_quote-invoice-view LocalScreenQuoteInvoiceView lazy QuoteRegisterController",
    "/localAboutPage LocalAboutPage none",
    "/local_login_log LocalLoginLogScreen single LoginLogController",
    "/localTaxReport LocalTaxReportView single TaxReportController",
    "/helpCenter HelpCenterScreen single HelpCenterController",
    "/localStatementView LocalStatementView fresh StatementViewControllerImp",
};

// Row i must describe route i of the online table, so moving a route means moving its row.
// Adjacent literals without a comma between them form one row: the space before the closing quote
// separates two controller names, and a comma left out at the end of a row would glue it to the
// next one and make the row count one too small. The wording is that of describe(), down to the
// single spaces.
const char* const kOnlineRows[] = {
    "/splash SplashScreen single SplashController",
    "/devicesManagement DevicesManagementScreen single DevicesManagementController",
    "/pendingApproval PendingApprovalScreen single PendingApprovalController",
    "/onlineAddManagers OnlineManagersAdd single ManagersAddControllerImp",
    "/onlineEditManagers OnlineManagersEdit single ManagersEditControllerImp",
    "/onlineViewManagers OnlineManagersView single ManagersViewControllerImp",
    "/onlineHome OnlineHome single HomeDashboardController",
    "/onlineCategoriesView OnlineCategoriesView single CategoriesViewController",
    "/onlineCategoriesAdd OnlineCategoriesAdd single CategoriesAddController",
    "/onlineCategoriesEdit OnlineCategoriesEdit single CategoriesEditController",
    "/onlineStockView OnlineStockView single StockViewController",
    "/online_stock_adjustments_history_view OnlineStockAdjustmentsHistoryView fresh StockAdjustmentsHistoryController",
    "/online_stock_transfers_history_view OnlineStockTransfersHistoryView fresh StockTransfersHistoryController",
    "/onlinePurchasesInvoiceAdd OnlinePurchasesInvoiceAdd lazy ItemAddController "
        "PurchasesInvoiceAddControllerImp PurchasesCartController SupplierViewController",
    "/onlinePurchasesInvoiceView OnlinePurchasesInvoiceView single PurchasesInvoiceViewControllerImp",
    "/onlineReturnsPurchasesInvoiceAdd OnlineReturnsPurchasesInvoiceAdd single ReturnsPurchasesInvoiceAddControllerImp",
    "/onlineReturnsPurchasesInvoiceView OnlineReturnsPurchasesInvoiceView single "
        "ReturnsPurchasesInvoiceViewControllerImp",
    "/onlineSalesInvoiceAdd OnlineSalesInvoiceAdd lazy ItemAddController "
        "SalesInvoiceAddControllerImp SalesCartController CustomersViewController",
    "/onlineSalesInvoiceView OnlineSalesInvoiceView lazy SalesInvoiceViewControllerImp "
        "SalesInvoiceAddControllerImp ItemAddController",
    "/onlineReturnsSalesInvoiceAdd OnlineReturnsSalesInvoiceAdd single ReturnsSalesInvoiceAddControllerImp",
    "/onlineReturnsSalesInvoiceView OnlineReturnsSalesInvoiceView single ReturnsSalesInvoiceViewControllerImp",
    "/onlineBranchesView OnlineBranchesView single OnlineBranchesViewControllerImp",
    "/onlineBranchesAdd OnlineBranchesAdd single OnlineBranchesAddControllerImp",
    "/onlineBranchesEdit OnlineBranchesEdit single OnlineBranchesEditControllerImp",
    "/onlineSupplierView OnlineSupplierView single SupplierViewController",
    "/onlineSupplierAdd OnlineSupplierAdd single SupplierAddController",
    "/onlineSupplierEdit OnlineSupplierEdit single SupplierEditController",
    "/onlineItemsView OnlineItemsView lazy ItemAddController ItemsViewController",
    "/onlineItemsAdd OnlineItemsAdd single ItemAddController",
    "/onlineItemsEdit OnlineItemsEdit single ItemEditController",
    "/onlineCompanyInfoView OnlineCompanyInfoView single CompanyInfoViewControllerImp",
    "/onlineCompanyInfoAdd OnlineCompanyInfoAdd single CompanyInfoAddControllerImp",
    "/onlineCompanyInfoEdit OnlineCompanyInfoEdit single CompanyInfoEditControllerImp",
    "/onlineCustomersView OnlineCustomersView single CustomersViewController",
    "/onlineCustomersAdd OnlineCustomersAdd single CustomersAddController",
    "/onlineCustomersEdit OnlineCustomersEdit single CustomersEditController",
    "/onlineSettings OnlineSettings single PrintingSettingsController SettingsScreenState GeneralSettingsController",
    "/onlineCashierClosure OnlineCashierClosure single CashierClosureController",
    "/onlineCashierClosureReport OnlineCashierClosureReport single ClosureReportController",
    "/onlineClosuresHistoryView OnlineClosuresHistoryView single ClosuresHistoryController",
    "/onlineEmployeesView OnlineEmployeesView single EmployeesViewControllerImp",
    "/onlineEmployeesAdd OnlineEmployeesAdd single EmployeesAddControllerImp",
    "/onlineEmployeesEdit OnlineEmployeesEdit single EmployeesEditControllerImp",
    "/onlineSalaryManagementView OnlineSalaryManagementView single SalaryControllerImp",
    "/onlineFinancialReportsView OnlineFinancialReportsView single FinancialReportsController",
    "/onlineExpensesView OnlineExpensesView single ExpensesViewControllerImp",
    "/onlineExpensesAdd OnlineExpensesAdd single ExpensesAddControllerImp",
    "/onlineExpensesEdit OnlineExpensesEdit single ExpensesEditControllerImp",
    "/onlineWarehouseView OnlineWarehouseView single WarehouseController",
    "/onlineBackup BackupScreenOnline none",
    "/online-treasury-view OnlineTreasuryView single TreasuryControllerImp",
    "/online-treasury-add OnlineTreasuryAdd single TreasuryAddControllerImp",
    "/online-treasury-edit OnlineTreasuryEdit single TreasuryEditControllerImp",
    "/online-treasury-transactions OnlineTreasuryTransactionsView single TreasuryTransactionsControllerImp",
    "/online-bank-view OnlineBankView single BankControllerImp",
    "/online-bank-add OnlineBankAdd single BankAddControllerImp",
    "/online-bank-edit OnlineBankEdit single BankEditControllerImp",
    "/online-bank-transactions OnlineBankTransactionsView single BankTransactionsControllerImp",
    "/online-receipt-voucher-view OnlineReceiptVoucherView lazy ReceiptVoucherRegisterController "
        "ReceiptVoucherFormController",
    "/online-receipt-voucher-add OnlineReceiptVoucherAdd fresh ReceiptVoucherFormController",
    "/online-payment-voucher-view OnlinePaymentVoucherView lazy PaymentVoucherRegisterController "
        "PaymentVoucherFormController",
    "/online-payment-voucher-add OnlinePaymentVoucherAdd fresh PaymentVoucherFormController",
    "/onlineAccountsView OnlineAccountsView single AccountsTreeController",
    "/onlineAccountsAdd OnlineAccountsAdd single AccountsAddControllerImp",
    "/onlineAccountsEdit OnlineAccountsEdit single AccountsEditControllerImp",
    "/onlineJournalEntriesView OnlineJournalEntriesView single JournalRegisterController",
    "/onlineJournalEntriesAdd OnlineJournalEntriesAdd single JournalEntryForm",
    "/onlineAccountsStatementView OnlineAccountsStatementView single AccountsFinancialReportsController",
    "/onlineAccountsTrialBalanceView OnlineAccountsTrialBalanceView single AccountsFinancialReportsController",
    "/onlineAccountsIncomeStatementView OnlineAccountsIncomeStatementView single "
        "AccountsFinancialReportsController",
    "/onlineAccountsBalanceSheetView OnlineAccountsBalanceSheetView single AccountsFinancialReportsController",
    "/online-fixed-assets-view OnlineFixedAssetsView single FixedAssetsViewControllerImp",
    "/online-fixed-assets-add OnlineFixedAssetsAdd single FixedAssetsAddControllerImp",
    "/online-fixed-assets-edit OnlineFixedAssetsEdit single FixedAssetsEditControllerImp",
    "/online-depreciation-calculate OnlineDepreciationCalculate single DepreciationCalculateControllerImp",
    "/online-cost-centers-view OnlineCostCentersView single CostCentersViewControllerImp",
    "/online-cost-centers-add OnlineCostCentersAdd single CostCentersAddControllerImp",
    "/online-cost-centers-edit OnlineCostCentersEdit single CostCentersEditControllerImp",
    "/online-cost-center-performance OnlineCostCentersPerformanceView single "
        "CostCentersPerformanceControllerImp",
    "/online-cost-center-report OnlineCostCenterReportView single CostCenterReportControllerImp",
    "/online-budgets-view OnlineBudgetsView single BudgetsViewControllerImp",
    "/online-budgets-add OnlineBudgetsAdd single BudgetsAddControllerImp",
    "/online-budgets-edit OnlineBudgetsEdit single BudgetsEditControllerImp",
    "/online-budget-analysis OnlineBudgetAnalysis single BudgetAnalysisControllerImp",
    "/online-period-closing-view OnlinePeriodClosingView single PeriodClosingControllerImp",
    "/online_cash_flow_view OnlineCashFlowView single CashFlowController",
    "/online_customers_aging_view OnlineCustomersAgingView single CustomersAgingController",
    "/online_suppliers_aging_view OnlineSuppliersAgingView single SuppliersAgingController",
    "/onlineTransferView OnlineTransferView single TransferControllerImp",
    "/online-purchase-orders_view OnlinePurchaseOrdersViewScreen single PurchaseOrdersViewController",
    "/online-purchase-orders_add OnlinePurchaseOrdersAddScreen single PurchaseOrdersAddController",
    "/online-purchase-orders_edit OnlinePurchaseOrdersEditScreen single PurchaseOrdersEditController",
    "/online-purchase-orders_print OnlinePurchaseOrderPrintScreen none",
    "/online_quote-invoice-add OnlineScreenQuoteInvoiceAdd lazy SalesInvoiceAddControllerImp "
        "QuoteCartController ItemAddController",
    "/online_quote-invoice-view OnlineScreenQuoteInvoiceView lazy QuoteRegisterController",
    "/onlineAboutPage OnlineAboutPage none",
    "/online_login_log OnlineLoginLogScreen single LoginLogController",
    "/onlineTaxReport OnlineTaxReportView single TaxReportController",
    "/helpCenter HelpCenterScreen single HelpCenterController",
    "/onlineStatementView OnlineStatementView fresh StatementViewControllerImp",
};

// Gives the text form the rows are written in: the name, page class, binding kind and controller
// class names, joined by single spaces. A route with two lazy controllers reads "/localItemsView
// LocalItemsView lazy ItemAddController ItemsViewController". Only these four properties are
// compared, so a change to a controller's permanent flag or to opensAlone does not show up here.
QString describe(const AppRoute& r) {
    QStringList parts{r.name, r.pageClass, bindingKindName(r.binding)};
    // Controllers are added in table order, so swapping two of them changes the text and fails the
    // row. A route without controllers ends after its kind, as in "/localAboutPage LocalAboutPage
    // none".
    for (const ControllerSpec& c : r.controllers) parts << c.className;
    return parts.join(QLatin1Char(' '));
}

// Keeps the table's order and any duplicates, which the callers need: expectTable() finds repeated
// names by comparing sizes, and the root table test compares whole name lists in sequence.
QStringList names(const QList<AppRoute>& table) {
    QStringList out;
    for (const AppRoute& r : table) out << r.name;
    return out;
}

// The template takes the rows by array reference so that N is deduced from the literal list, and
// no count has to be kept by hand. Adding a row to the list raises the expected table size by
// itself.
template <size_t N> void expectTable(const QList<AppRoute>& table, const char* const (&rows)[N]) {
    // Comes first because the loop below indexes the table up to N - 1 and must not run past its
    // end. A failed ASSERT returns from this function only, so it has to return void, and the
    // calling test carries on with its next line.
    ASSERT_EQ(table.size(), qsizetype(N));
    // EXPECT lets the loop go on after a mismatch, so one run lists each differing row. A route
    // inserted in the middle with its row also inserted at the wrong place shows as a run of
    // mismatches between the two positions.
    for (size_t i = 0; i < N; ++i)
        EXPECT_EQ(describe(table[qsizetype(i)]), QString::fromLatin1(rows[i])) << "row " << i;
    // A set drops repeats, so it is smaller than the list as soon as one name occurs twice.
    // Uniqueness matters for find(), which stops at the first match and would hide a second route
    // of the same name.
    const QStringList n = names(table);
    EXPECT_EQ(QSet<QString>(n.begin(), n.end()).size(), n.size()) << "a name occurs twice";
}

// Returns a pointer to the element inside the table, not to a copy, because the loop variable is a
// reference. The table must therefore outlive the result: the callers pass onlineRoutes(), which
// hands out the same list on each call. A temporary list would leave the pointer dangling.
const AppRoute* find(const QList<AppRoute>& table, const QString& name) {
    for (const AppRoute& r : table)
        if (r.name == name) return &r;
    // An unknown name gives null, so callers assert on the result before they dereference it.
    return nullptr;
}

// How the online system names the twin of a local route and its parts.
QString twinName(const QString& local) { return QStringLiteral("/online") + local.mid(6); }
// Takes the name by value because replace() changes the string in place. It replaces "Local"
// wherever it stands, which covers names that carry it last: LocalHome becomes OnlineHome, and
// BackupScreenLocal becomes BackupScreenOnline.
QString twinPage(QString page) { return page.replace(QLatin1String("Local"), QLatin1String("Online")); }
// Maps a local controller class to the class expected in the same place of the online twin. Three
// cases are tried in order: names whose two parts swap, names without the Local prefix, and the
// remaining Local names, which only change their prefix.
QString twinController(const QString& local) {
    // These features name the action last online ("OnlineItemsAdd...") and
    // first locally ("LocalAddItems..."); every other class keeps its order.
    static const QRegularExpression swapped(QStringLiteral(
        "^Local(View|Add|Edit)(Categories|Supplier|Customers|Items|CompanyInfo|Expenses)ControllerImp$"));
    // Has to be tried before the prefix rule, since these names start with "Local" too and would
    // otherwise keep their local word order.
    const auto m = swapped.match(local);
    // Capture 1 is the action and capture 2 the feature, put back in reverse:
    // LocalAddItemsControllerImp gives "Add" and "Items", hence OnlineItemsAddControllerImp.
    if (m.hasMatch()) return QStringLiteral("Online%1%2ControllerImp").arg(m.captured(2), m.captured(1));
    // A class both systems share is its own twin.
    if (!local.startsWith(QLatin1String("Local"))) return local;
    // "Local" has 5 letters, so mid(5) keeps what follows the prefix. The check above guarantees
    // that the prefix is there to cut.
    return QStringLiteral("Online") + local.mid(5);
}

// Names that stand unchanged in both tables. The twin test demands that their descriptions are
// equal word for word, and the step test looks them up under their own name instead of a twin's.
const QStringList kShared{QStringLiteral("/splash"), QStringLiteral("/helpCenter")};
// Online routes without a local counterpart, written in online table order because the twin test
// compares this list in sequence. They stand at rows 1, 2, 12 and 21 to 23. Their count, six, is
// also the offset between the tables once all of them have gone by, so a new entry here changes
// the formula in the last test.
const QStringList kOnlineOnly{QStringLiteral("/devicesManagement"), QStringLiteral("/pendingApproval"),
                              QStringLiteral("/online_stock_transfers_history_view"),
                              QStringLiteral("/onlineBranchesView"), QStringLiteral("/onlineBranchesAdd"),
                              QStringLiteral("/onlineBranchesEdit")};

using RouteTablesTest = NavoTest;

// The positions are counted from zero: the local table has 94 rows, so 92 is the last but one,
// before /localStatementView. A route added ahead of the help center moves it, and the number
// below has to follow.
TEST_F(RouteTablesTest, LocalTableHoldsEveryRouteInOrder) {
    expectTable(localRoutes(), kLocalRows);
    EXPECT_EQ(localRoutes().first().name, QStringLiteral("/splash"));
    EXPECT_EQ(localRoutes().at(92).name, QStringLiteral("/helpCenter"));
}

// With 100 online rows, 98 is again the last but one. It equals the local position 92 plus the six
// online-only routes, all of which come earlier in the table.
TEST_F(RouteTablesTest, OnlineTableHoldsEveryRouteInOrder) {
    expectTable(onlineRoutes(), kOnlineRows);
    EXPECT_EQ(onlineRoutes().first().name, QStringLiteral("/splash"));
    EXPECT_EQ(onlineRoutes().at(98).name, QStringLiteral("/helpCenter"));
}

// Checks the identity of the tables as well as the layout of the list that the root hands to the
// navigator.
TEST_F(RouteTablesTest, TablesAreBuiltOnceAndRootListsItsOwnThenOnlineThenLocal) {
    // Comparing addresses shows that a second call returns the same list object instead of
    // building a new one. Pointers into a table, such as those from find(), stay usable between
    // calls for that reason.
    EXPECT_EQ(&localRoutes(), &localRoutes());
    EXPECT_EQ(&onlineRoutes(), &onlineRoutes());
    const QStringList all = names(appRoutes());
    // The order of this sum is the expected order of the root's tail: the online names first, then
    // the local ones. /splash and /helpCenter are in both tables, so they appear twice here, and
    // no uniqueness check is made on the joined list.
    const QStringList tables = names(onlineRoutes()) + names(localRoutes());
    // Guards the subtraction below, which would give a negative length if the root listed fewer
    // names than the two tables together.
    ASSERT_GT(all.size(), tables.size());
    // What is left in front of the two tables belongs to the root itself. The tables take up 100 +
    // 94 = 194 names, so the root's own routes are the first all.size() - 194.
    const QStringList own = all.first(all.size() - tables.size());
    EXPECT_EQ(all.mid(own.size()), tables);
    // Only the first two names are pinned, and this assertion keeps own[0] and own[1] within
    // range. Further routes of the root may follow them without a change here.
    ASSERT_GE(own.size(), 2);
    EXPECT_EQ(own[0], QStringLiteral("/systemLogin"));
    EXPECT_EQ(own[1], QStringLiteral("/errorLog"));
    // A root route must not reuse a name from either table, or one name would stand for two
    // different routes.
    for (const QString& n : own) EXPECT_FALSE(tables.contains(n)) << n.toStdString();
}

// Works in two directions. The first loop goes from each local route to its online twin and
// compares page, kind and controllers, noting the online names it has met. The rest takes the
// online names left over and requires them to be exactly kOnlineOnly.
TEST_F(RouteTablesTest, EveryLocalRouteHasItsOnlineTwinAndOnlyTheOnlineExtrasAreOnlineOnly) {
    QSet<QString> twins;
    for (const AppRoute& local : localRoutes()) {
        SCOPED_TRACE(local.name.toStdString());
        // Shared routes are handled apart, because their names do not start with "/local" and have
        // no twin name to derive.
        if (kShared.contains(local.name)) {
            const AppRoute* same = find(onlineRoutes(), local.name);
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(describe(*same), describe(local));
            // The shared name counts as met, otherwise /splash and /helpCenter would turn up among
            // the online-only routes below.
            twins << local.name;
            continue;
        }
        // twinName() cuts the first 6 characters without looking at them, so the prefix has to be
        // certain first. It works for each separator in use: /localHome gives /onlineHome,
        // /local-bank-add gives /online-bank-add, and /local_login_log gives /online_login_log.
        ASSERT_TRUE(local.name.startsWith(QLatin1String("/local")));
        const AppRoute* twin = find(onlineRoutes(), twinName(local.name));
        // The lines below dereference the twin, so a missing one ends the whole test here. The
        // trace names the local route concerned.
        ASSERT_NE(twin, nullptr);
        twins << twin->name;
        EXPECT_EQ(twin->pageClass, twinPage(local.pageClass));
        // The online closure report's page reads its arguments itself, so one
        // controller per registration is enough there.
        const BindingKind kind = local.name == QLatin1String("/localCashierClosureReport") ? BindingKind::Single
                                                                                           : local.binding;
        // The server keeps the online system's backups: its page needs
        // neither the local backups' controller nor the automatic backup.
        const bool serverBackups = local.name == QLatin1String("/localBackup");
        // Apart from the two exceptions above, the kind must be the same in both systems. For the
        // backup page the binding goes from single to none.
        EXPECT_EQ(twin->binding, serverBackups ? BindingKind::None : kind);
        // For the backup route this list stays empty, which then requires that the online page has
        // no controllers at all.
        QStringList expected;
        for (const ControllerSpec& c : local.controllers)
            if (!serverBackups) expected << twinController(c.className);
        QStringList actual;
        for (const ControllerSpec& c : twin->controllers) actual << c.className;
        // Both lists keep registration order, so the twin must register the same controllers in
        // the same sequence, not merely the same set.
        EXPECT_EQ(actual, expected);
    }
    // Collected in table order and compared as a list, so both an online route without a twin and
    // a reordering of the extras fail here.
    QStringList onlineOnly;
    for (const AppRoute& r : onlineRoutes())
        if (!twins.contains(r.name)) onlineOnly << r.name;
    EXPECT_EQ(onlineOnly, kOnlineOnly);
    const QStringList local = names(localRoutes());
    // The reverse check: none of the extras may be listed in the local table under its online
    // name.
    for (const QString& n : kOnlineOnly) EXPECT_FALSE(local.contains(n)) << n.toStdString();
}

// Predicts the online row of a local route from its index alone. This ties the order of the two
// tables together, which the twin test leaves open because it searches by name.
TEST_F(RouteTablesTest, BothTablesRunInStepOutsideThePurchaseSalesAndPartiesBlock) {
    const QList<AppRoute>& local = localRoutes();
    const QList<AppRoute>& online = onlineRoutes();
    // The offset grows as online-only routes are passed. Two stand right after /splash, so local
    // row 1 is online row 3. With the stock transfers history and the three branches pages it
    // reaches 6, so settings go from row 30 to 36. Around the reports the order differs: expenses
    // at 38 to 40 move to 45 to 47, and the financial reports at 41 move ahead of them to 44.
    auto onlineIndexOf = [](int localIndex) {
        if (localIndex < 10) return localIndex + 2;                      // managers, home, categories, stock
        if (localIndex >= 38 && localIndex <= 40) return localIndex + 7;  // expenses after the reports
        if (localIndex == 41) return 44;                                 // financial reports
        return localIndex + 6;
    };
    // Starts at 1 because /splash is row 0 in both tables, and the formula would send it to row 2.
    for (int i = 1; i < local.size(); ++i) {
        // Rows 10 to 29, suppliers through sales returns, are ordered differently online:
        // /localSupplierView is row 10, its twin row 24. Only their order is left out, as the twin
        // test still checks the routes themselves.
        if (i >= 10 && i < 30) continue;
        const QString expected = kShared.contains(local[i].name) ? local[i].name : twinName(local[i].name);
        // The highest index asked for is 93 + 6 = 99, the last of the 100 online rows.
        EXPECT_EQ(online[onlineIndexOf(i)].name, expected) << "local row " << i;
    }
}

}  // namespace
