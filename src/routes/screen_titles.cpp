/*
 * Answers two questions from a route's name alone: what its screen is called and which system it
 * belongs to. A title is looked up first by full name in the table of singles, then by what
 * follows the system prefix in the table of twins. The system comes from the same prefixes, then
 * from two fixed names, and last from a stored preference. Both tables are built at their first
 * use and only read afterwards.
 */
#include "routes/screen_titles.h"

#include "core/services/my_services.h"

#include <QHash>

namespace {

// Fills only the key of the label and leaves both literal texts empty. The inner braces build the
// MenuLabel, the outer ones the ScreenTitle, whose other fields keep their defaults.
ScreenTitle key(const char* k) { return {{QString::fromLatin1(k), {}, {}}}; }
// The counterpart of key(): the key stays empty and the two texts are given directly. They are
// decoded as UTF-8 because the Arabic literals would be garbled as Latin-1.
ScreenTitle pair(const char* ar, const char* en) { return {{{}, QString::fromUtf8(ar), QString::fromUtf8(en)}}; }
// Works on its own copy, so it can wrap any title made by the other helpers; titles not passed
// through it keep titleBar true.
ScreenTitle noBar(ScreenTitle t) {
    t.titleBar = false;
    return t;
}
// Keeps both wordings so that the caller can choose. For named("1422", "1421") the label's key is
// "1422" and withNameKey is "1421"; a title made otherwise has an empty withNameKey.
ScreenTitle named(const char* bare, const char* withName) {
    ScreenTitle t = key(bare);
    t.withNameKey = QString::fromLatin1(withName);
    return t;
}

// Both systems' screens by the part of the route after "/local" or
// "/online": the two tables name their twins alike.
const QHash<QString, ScreenTitle>& twins() {
    // Keys keep whatever separator follows the prefix: "/local-treasury-view" is found as
    // "-treasury-view", "/online_login_log" as "_login_log" and "/localHome" as "Home". Matching
    // is exact and case-sensitive, so a new entry must repeat the route's spelling after the
    // prefix.
    static const QHash<QString, ScreenTitle> t = {
        {"AddManagers", key("26")},
        {"EditManagers", key("31")},
        {"ViewManagers", key("33")},
        {"Home", noBar(key("10"))},
        {"CategoriesView", key("44")},
        {"CategoriesAdd", key("38")},
        {"CategoriesEdit", key("43")},
        {"StockView", key("90")},
        {"_stock_adjustments_history_view", named("1422", "1421")},
        {"SupplierView", key("109")},
        {"SupplierAdd", key("110")},
        {"SupplierEdit", key("111")},
        {"CustomersView", key("67")},
        {"CustomersAdd", key("68")},
        {"CustomersEdit", key("69")},
        {"ItemsView", key("13")},
        {"ItemsAdd", key("48")},
        {"ItemsEdit", key("49")},
        {"CompanyInfoView", key("159")},
        {"CompanyInfoAdd", key("160")},
        {"CompanyInfoEdit", key("161")},
        {"PurchasesInvoiceAdd", key("100")},
        {"PurchasesInvoiceView", key("208")},
        {"ReturnsPurchasesInvoiceView", key("470")},
        {"ReturnsPurchasesInvoiceAdd", key("471")},
        {"SalesInvoiceAdd", key("616")},
        {"SalesInvoiceView", key("419")},
        {"ReturnsSalesInvoiceView", key("468")},
        {"ReturnsSalesInvoiceAdd", key("469")},
        {"Settings", key("329")},
        {"CashierClosure", key("634")},
        {"CashierClosureReport", key("662")},
        {"ClosuresHistoryView", key("1455")},
        {"EmployeesView", key("431")},
        {"EmployeesAdd", key("432")},
        {"EmployeesEdit", key("838")},
        {"SalaryManagementView", key("855")},
        {"ExpensesView", key("433")},
        {"ExpensesAdd", key("434")},
        {"ExpensesEdit", key("896")},
        {"FinancialReportsView", noBar(key("899"))},
        {"WarehouseView", key("1545")},
        {"Backup", key("440")},
        {"-treasury-view", key("1968")},
        {"-treasury-add", key("1970")},
        {"-treasury-edit", key("2129")},
        {"-treasury-transactions", key("2139")},
        {"-bank-view", key("1971")},
        {"-bank-add", key("1972")},
        {"-bank-edit", key("2092")},
        {"-bank-transactions", key("2001")},
        {"-receipt-voucher-view", key("1973")},
        {"-receipt-voucher-add", key("1974")},
        {"-payment-voucher-view", key("1975")},
        {"-payment-voucher-add", key("1975")},
        {"AccountsView", pair("دليل الحسابات", "Chart of Accounts")},
        {"AccountsAdd", pair("إضافة حساب", "Add Account")},
        {"AccountsEdit", pair("تعديل حساب", "Edit Account")},
        {"JournalEntriesView", pair("القيود اليومية", "Journal Entries")},
        {"JournalEntriesAdd", pair("إضافة قيد يدوي", "Add Journal Entry")},
        {"AccountsStatementView", pair("دفتر الأستاذ", "General Ledger")},
        {"AccountsTrialBalanceView", pair("ميزان المراجعة", "Trial Balance")},
        {"AccountsIncomeStatementView", pair("قائمة الدخل", "Income Statement")},
        {"AccountsBalanceSheetView", pair("الميزانية العمومية", "Balance Sheet")},
        {"-fixed-assets-view", pair("الأصول الثابتة", "Fixed Assets")},
        {"-fixed-assets-add", pair("إضافة أصل ثابت", "Add Fixed Asset")},
        {"-fixed-assets-edit", pair("تعديل أصل ثابت", "Edit Fixed Asset")},
        {"-depreciation-calculate", pair("حساب الإهلاك", "Calculate Depreciation")},
        {"-cost-centers-view", pair("المراكز التكاليفية", "Cost Centers")},
        {"-cost-centers-add", pair("إضافة مركز تكاليفي", "Add Cost Center")},
        {"-cost-centers-edit", pair("تعديل مركز تكاليفي", "Edit Cost Center")},
        {"-cost-center-performance", pair("مقارنة أداء المراكز التكاليفية", "Cost Centers Performance Comparison")},
        {"-cost-center-report", pair("مراكز التكاليف", "Cost Centers")},
        {"-budgets-view", pair("الموازنات التقديرية", "Estimated Budgets")},
        {"-budgets-add", pair("إنشاء موازنة تقديرية", "Create Budget")},
        {"-budgets-edit", pair("تعديل موازنة", "Edit Budget")},
        {"-budget-analysis", pair("تحليل الموازنة", "Budget Analysis")},
        {"-period-closing-view", pair("الإقفالات المحاسبية", "Period Closings")},
        {"_cash_flow_view", pair("قائمة التدفقات النقدية", "Cash Flow Statement")},
        {"_customers_aging_view", pair("أعمار ديون العملاء", "Customers Aging Report")},
        {"_suppliers_aging_view", pair("أعمار ديون الموردين", "Suppliers Aging Report")},
        {"TransferView", pair("تحويل الأموال", "Fund Transfer")},
        {"-purchase-orders_view", pair("أوامر الشراء", "Purchase Orders")},
        {"-purchase-orders_add", pair("إضافة أمر شراء", "Add Purchase Order")},
        {"-purchase-orders_edit", pair("تعديل أمر الشراء", "Edit Purchase Order")},
        {"-purchase-orders_print", pair("طباعة", "Print")},
        {"_quote-invoice-add", pair("عرض السعر", "Quote Invoice")},
        {"_quote-invoice-view", pair("عروض الأسعار", "Quotations")},
        {"AboutPage", key("1900")},
        {"_login_log", pair("سجل تسجيل الدخول", "Login Log")},
        {"TaxReport", pair("تقرير ضريبة القيمة المضافة", "VAT Report")},
        {"StatementView", pair("كشف الحساب", "Account Statement")},
        {"Favorites", pair("المفضلة", "Favorites")},
        {"ZatcaInvoices", pair("فواتير الهيئة (ZATCA)", "ZATCA Invoices")},
    };
    return t;
}

// Routes of one system only, or worded differently there.
const QHash<QString, ScreenTitle>& singles() {
    // Keys here are whole route names with their slash. An entry overrides the twin for that
    // system alone: "/online-budgets-view" reads "Budgets", while "/local-budgets-view" still gets
    // "Estimated Budgets" from the twins.
    static const QHash<QString, ScreenTitle> t = {
        {"/onlineBranchesView", key("82")},
        {"/onlineBranchesAdd", key("83")},
        {"/onlineBranchesEdit", key("84")},
        {"/online_stock_transfers_history_view", named("1441", "1440")},
        {"/onlineJournalEntriesAdd", pair("إضافة قيد يدوي", "Add Manual Journal Entry")},
        {"/online-budgets-view", pair("الموازنات التقديرية", "Budgets")},
        {"/devicesManagement", pair("إدارة الأجهزة", "Devices Management")},
        {"/pendingApproval", pair("في انتظار الموافقة", "Awaiting Approval")},
        {"/helpCenter", key("6000")},
    };
    return t;
}

// Neither prefix begins the other, so the order in which they are tested does not matter.
const QString kLocal = QStringLiteral("/local");
const QString kOnline = QStringLiteral("/online");

}  // namespace

namespace ScreenTitles {

ScreenTitle of(const QString& route) {
    // This lookup has to come before the prefix is cut off, or the online wordings that also have
    // a twin would never be reached.
    if (const auto it = singles().constFind(route); it != singles().constEnd()) return *it;
    QString rest;
    if (route.startsWith(kLocal)) {
        rest = route.mid(kLocal.size());
    } else if (route.startsWith(kOnline)) {
        rest = route.mid(kOnline.size());
    }
    // An unprefixed route, or a bare "/local", leaves rest empty and gets a default title. An
    // unknown remainder gets the same from value(). In both cases isEmpty() is true and titleBar
    // stays true, so callers should test isEmpty() before showing the label.
    return rest.isEmpty() ? ScreenTitle{} : twins().value(rest);
}

// The name outranks the preference: "/onlineHome" is Online even when the mode says otherwise,
// whereas "/helpCenter" has no system in its name and follows the mode.
AppSystem systemOf(const QString& route) {
    if (route.startsWith(kLocal)) return AppSystem::Local;
    if (route.startsWith(kOnline) || route == QLatin1String("/devicesManagement") ||
        route == QLatin1String("/pendingApproval"))
        return AppSystem::Online;
    // The preferences are read only once the services exist. Before that the mode is an empty
    // string, and anything other than exactly "online" means Local.
    const QString mode = MyServices::instance() ? prefs().getString(QStringLiteral("mode")) : QString();
    return mode == QLatin1String("online") ? AppSystem::Online : AppSystem::Local;
}

}  // namespace ScreenTitles
