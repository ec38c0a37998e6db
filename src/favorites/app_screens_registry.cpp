/*
 * Builds the local and the online list of screens from one table, and gives the entries functions
 * for their title, their visibility and, in some cases, their opening. buildRegistry picks the id
 * and route columns of the wanted system and leaves out rows that have no id there. Each list is
 * built once, at first use, but the functions inside it run later, so user type, country and title
 * are looked up when asked for. visibleEntries runs the visibility checks at the moment it is
 * called. Category ids link the rows to categoryOrder and categoryTitle by plain text.
 */
#include "favorites/app_screens_registry.h"

#include "core/class/navigator.h"
#include "core/constant/main_menu.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ScreenRegistry {

namespace {

// registryVisibility turns each value into a check that runs later. Everyone reads no preference,
// Zatca reads the stored country, and the other three compare the user type.
enum class RegistryVisibility { Everyone, Zatca, Warehouse, AdminOrAccountant, Admin };
// Route leaves the entry without an action of its own. The other two supply one, and their rows
// carry no route.
enum class RegistryOpen { Route, ZatcaPage, Reports };

// One line of the catalogue: the title is a text key, or an Arabic/English
// pair when `en` is set. A null local id: the local system has no such screen.
struct RegistryRow {
    // Held as UTF-8, since it may be Arabic text; with `en` null it is handed to txt as a key such
    // as "419".
    const char* titleKeyOrAr;
    const char* en;
    // Must be one of the ids in categoryOrder(); categoryTitle has no title for others and gives
    // back the id itself.
    const char* category;
    const char* localId;
    // Null where the row opens by an action instead, or where the local system has no such screen.
    const char* localRoute;
    const char* onlineId;
    const char* onlineRoute;
    RegistryVisibility visibility;
    AppIcon icon;
    // The default lets ordinary rows end at the icon; only the e-invoice and the financial reports
    // rows name another value.
    RegistryOpen open = RegistryOpen::Route;
};

using V = RegistryVisibility;

// clang-format off
const RegistryRow kRegistryRows[] = {
    {"419", nullptr, "sales", "local_sales_view", "/localSalesInvoiceView", "online_sales_view", "/onlineSalesInvoiceView", V::Everyone, AppIcon::Receipt},
    {"468", nullptr, "sales", "local_returns_sales_view", "/localReturnsSalesInvoiceView", "online_returns_sales_view", "/onlineReturnsSalesInvoiceView", V::Everyone, AppIcon::Undo},
    {"عروض الأسعار", "Price Quotes", "sales", "local_quotes_view", "/local_quote-invoice-view", "online_quotes_view", "/online_quote-invoice-view", V::Everyone, AppIcon::Quote},
    {"فواتير الهيئة (ZATCA)", "ZATCA Invoices", "sales", "local_zatca_invoices", nullptr, "online_zatca_invoices", nullptr, V::Zatca, AppIcon::Qr, RegistryOpen::ZatcaPage},
    {"208", nullptr, "purchases", "local_purchases_view", "/localPurchasesInvoiceView", "online_purchases_view", "/onlinePurchasesInvoiceView", V::Everyone, AppIcon::ShoppingCart},
    {"470", nullptr, "purchases", "local_returns_purchases_view", "/localReturnsPurchasesInvoiceView", "online_returns_purchases_view", "/onlineReturnsPurchasesInvoiceView", V::Everyone, AppIcon::Undo},
    {"أوامر الشراء", "Purchase Orders", "purchases", "local_purchase_orders", "/local-purchase-orders_view", "online_purchase_orders", "/online-purchase-orders_view", V::Everyone, AppIcon::Clipboard},
    {"425", nullptr, "customers", "local_customers_view", "/localCustomersView", "online_customers_view", "/onlineCustomersView", V::Everyone, AppIcon::People},
    {"427", nullptr, "customers", "local_suppliers_view", "/localSupplierView", "online_suppliers_view", "/onlineSupplierView", V::Everyone, AppIcon::Truck},
    {"12", nullptr, "items", "local_categories_view", "/localCategoriesView", "online_categories_view", "/onlineCategoriesView", V::Everyone, AppIcon::Category},
    {"429", nullptr, "items", "local_items_view", "/localItemsView", "online_items_view", "/onlineItemsView", V::Everyone, AppIcon::Box},
    {"430", nullptr, "items", "local_stock_view", "/localStockView", "online_stock_view", "/onlineStockView", V::Everyone, AppIcon::Layers},
    {"1545", nullptr, "items", "local_warehouse_view", "/localWarehouseView", "online_warehouse_view", "/onlineWarehouseView", V::Warehouse, AppIcon::Warehouse},
    {"1968", nullptr, "finance", "local_treasury_view", "/local-treasury-view", "online_treasury_view", "/online-treasury-view", V::AdminOrAccountant, AppIcon::Safe},
    {"1971", nullptr, "finance", "local_bank_view", "/local-bank-view", "online_bank_view", "/online-bank-view", V::AdminOrAccountant, AppIcon::Bank},
    {"1973", nullptr, "finance", "local_receipt_vouchers", "/local-receipt-voucher-view", "online_receipt_vouchers", "/online-receipt-voucher-view", V::Everyone, AppIcon::ArrowDownCircle},
    {"1975", nullptr, "finance", "local_payment_vouchers", "/local-payment-voucher-view", "online_payment_vouchers", "/online-payment-voucher-view", V::Everyone, AppIcon::ArrowUpCircle},
    {"433", nullptr, "finance", "local_expenses_view", "/localExpensesView", "online_expenses_view", "/onlineExpensesView", V::Everyone, AppIcon::Money},
    {"تحويل الأموال", "Money Transfer", "finance", "local_transfer_view", "/localTransferView", "online_transfer_view", "/onlineTransferView", V::Everyone, AppIcon::Swap},
    {"دليل الحسابات", "Chart of Accounts", "accounting", "local_accounts_view", "/localAccountsView", "online_accounts_view", "/onlineAccountsView", V::AdminOrAccountant, AppIcon::AccountTree},
    {"القيود اليومية", "Journal Entries", "accounting", "local_journal_entries", "/localJournalEntriesView", "online_journal_entries", "/onlineJournalEntriesView", V::AdminOrAccountant, AppIcon::Book},
    {"ميزان المراجعة", "Trial Balance", "accounting", "local_trial_balance", "/localAccountsTrialBalanceView", "online_trial_balance", "/onlineAccountsTrialBalanceView", V::AdminOrAccountant, AppIcon::Balance},
    {"قائمة الدخل", "Income Statement", "accounting", "local_income_statement", "/localAccountsIncomeStatementView", "online_income_statement", "/onlineAccountsIncomeStatementView", V::AdminOrAccountant, AppIcon::TrendingUp},
    {"الميزانية العمومية", "Balance Sheet", "accounting", "local_balance_sheet", "/localAccountsBalanceSheetView", "online_balance_sheet", "/onlineAccountsBalanceSheetView", V::AdminOrAccountant, AppIcon::PieChart},
    {"دفتر الأستاذ", "General Ledger", "accounting", "local_account_statement", "/localAccountsStatementView", "online_account_statement", "/onlineAccountsStatementView", V::AdminOrAccountant, AppIcon::MenuBook},
    {"الأصول الثابتة", "Fixed Assets", "accounting", "local_fixed_assets", "/local-fixed-assets-view", "online_fixed_assets", "/online-fixed-assets-view", V::AdminOrAccountant, AppIcon::Building},
    {"حساب الإهلاك", "Depreciation", "accounting", "local_depreciation", "/local-depreciation-calculate", "online_depreciation", "/online-depreciation-calculate", V::AdminOrAccountant, AppIcon::TrendingDown},
    {"مراكز التكاليف", "Cost Centers", "accounting", "local_cost_centers", "/local-cost-centers-view", "online_cost_centers", "/online-cost-centers-view", V::AdminOrAccountant, AppIcon::Target},
    {"الموازنات", "Budgets", "accounting", "local_budgets", "/local-budgets-view", "online_budgets", "/online-budgets-view", V::AdminOrAccountant, AppIcon::Wallet},
    {"إدارة الفترات", "Manage Periods", "accounting", "local_periods", "/local-period-closing-view", "online_periods", "/online-period-closing-view", V::AdminOrAccountant, AppIcon::CalendarCheck},
    {"التدفقات النقدية", "Cash Flow", "accounting", "local_cash_flow", "/local_cash_flow_view", "online_cash_flow", "/online_cash_flow_view", V::AdminOrAccountant, AppIcon::Waves},
    {"أعمار ديون العملاء", "Customer Aging", "accounting", "local_customers_aging", "/local_customers_aging_view", "online_customers_aging", "/online_customers_aging_view", V::AdminOrAccountant, AppIcon::Clock},
    {"أعمار ديون الموردين", "Supplier Aging", "accounting", "local_suppliers_aging", "/local_suppliers_aging_view", "online_suppliers_aging", "/online_suppliers_aging_view", V::AdminOrAccountant, AppIcon::Clock},
    {"634", nullptr, "admin", "local_cashier_closure", "/localCashierClosure", "online_cashier_closure", "/onlineCashierClosure", V::Admin, AppIcon::PointOfSale},
    {"1455", nullptr, "admin", "local_closures_history", "/localClosuresHistoryView", "online_closures_history", "/onlineClosuresHistoryView", V::Admin, AppIcon::History},
    {"82", nullptr, "admin", nullptr, nullptr, "online_branches_view", "/onlineBranchesView", V::Admin, AppIcon::Store},
    {"33", nullptr, "admin", "local_managers_view", "/localViewManagers", "online_managers_view", "/onlineViewManagers", V::Admin, AppIcon::ManageAccounts},
    {"431", nullptr, "admin", "local_employees_view", "/localEmployeesView", "online_employees_view", "/onlineEmployeesView", V::Admin, AppIcon::Badge},
    {"875", nullptr, "admin", "local_salaries_view", "/localSalaryManagementView", "online_salaries_view", "/onlineSalaryManagementView", V::Admin, AppIcon::Payments},
    {"159", nullptr, "admin", "local_company_info", "/localCompanyInfoView", "online_company_info", "/onlineCompanyInfoView", V::Admin, AppIcon::Business},
    {"899", nullptr, "reports", "local_financial_reports", nullptr, "online_financial_reports", nullptr, V::Everyone, AppIcon::BarChart, RegistryOpen::Reports},
    {"تقرير الضريبة", "Tax Report", "reports", "local_tax_report", "/localTaxReport", "online_tax_report", "/onlineTaxReport", V::Everyone, AppIcon::Percent},
};
// clang-format on

// Case matters: "Admin" is not an administrator.
QString registryUserType() {
    MyServices* s = MyServices::instance();
    // Without services the type is an empty text, which equals none of the role names, so every
    // row limited to a role is hidden.
    return s ? s->sharedPreferences().getString(QStringLiteral("userType")) : QString();
}

// Only the country code is read: the e-invoice list is the tax authority's
// of Saudi Arabia. Anything unreadable hides it.
bool registryShowsZatca() {
    MyServices* s = MyServices::instance();
    if (!s || !s->sharedPreferences().contains(QStringLiteral("selected_country"))) return false;
    const QJsonDocument doc =
        QJsonDocument::fromJson(s->sharedPreferences().getString(QStringLiteral("selected_country")).toUtf8());
    // A missing or non-text code reads as an empty text and fails the comparison. The other fields
    // are not looked at: {"countryCode":"SA"} is enough here, while CountryCurrency::fromJson
    // would refuse that record.
    return doc.isObject() && doc.object().value(QStringLiteral("countryCode")).toString() == QLatin1String("SA");
}

// Returns a check to run later, not an answer. The lists are cached for the whole run, so an
// answer worked out here would freeze the user type and country found at the first build.
std::function<bool()> registryVisibility(RegistryVisibility v) {
    switch (v) {
    case V::Everyone: return [] { return true; };
    // The function itself is returned, not its result, so the country is read again at each check.
    case V::Zatca: return registryShowsZatca;
    case V::Warehouse:
        return [] {
            // The type is read once and then compared with both roles. "admin" passes all three
            // role checks, whereas "warehouse" passes only this one.
            const QString t = registryUserType();
            return t == QLatin1String("admin") || t == QLatin1String("warehouse");
        };
    case V::AdminOrAccountant:
        return [] {
            // An accountant therefore sees Journal Entries but not the warehouse row "1545", whose
            // check accepts other roles.
            const QString t = registryUserType();
            return t == QLatin1String("admin") || t == QLatin1String("accountant");
        };
    case V::Admin: return [] { return registryUserType() == QLatin1String("admin"); };
    }
    // Reached only by a value outside the enum; the row is then hidden.
    return [] { return false; };
}

// The texts are copied into the returned function, which looks the title up again at each call.
std::function<QString()> registryTitle(const RegistryRow& row) {
    const QString first = QString::fromUtf8(row.titleKeyOrAr);
    // A null `en` marks a key: row "419" goes through txt, while the Price Quotes row passes its
    // Arabic and English texts to translateDatabase.
    if (!row.en) return [first] { return txt(first); };
    const QString en = QString::fromUtf8(row.en);
    return [first, en] { return translateDatabase(first, en); };
}

std::function<void()> registryOpenAction(RegistryOpen open, bool online) {
    const AppSystem system = online ? AppSystem::Online : AppSystem::Local;
    switch (open) {
    // An empty std::function throws when called, so whoever opens an entry must test the action
    // first and use the entry's route when there is none.
    case RegistryOpen::Route: return {};
    case RegistryOpen::ZatcaPage:
        // The e-invoice list has no table route; the frames reach it by the
        // name the menus use.
        return [system] {
            // The navigator is fetched when the entry is opened, not when the list is built; if
            // there is none, nothing happens.
            if (Navigator* nav = Navigator::get()) nav->to(MainMenu::zatcaInvoicesRoute(system));
        };
    case RegistryOpen::Reports:
        return [online] {
            // The row is visible to everyone, so the permission is asked here, at each opening and
            // before any navigation. A refusal ends the action.
            if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_view_reports")))) return;
            if (Navigator* nav = Navigator::get())
                nav->to(online ? QStringLiteral("/onlineFinancialReportsView") : QStringLiteral("/localFinancialReportsView"));
        };
    }
    // No listed value gets here; it gives the same empty action as Route.
    return {};
}

// Entries keep the order of the table, so moving a row moves its screen in both lists.
QList<ScreenEntry> buildRegistry(bool online) {
    QList<ScreenEntry> out;
    for (const RegistryRow& row : kRegistryRows) {
        const char* id = online ? row.onlineId : row.localId;
        // Row "82", the branches screen, has a null local id: it is left out of the local list and
        // appears in the online one. The test must come before the id is converted to text.
        if (!id) continue;
        const char* route = online ? row.onlineRoute : row.localRoute;
        // A null route becomes an empty text. The rows this happens to, e-invoices and financial
        // reports, are those that get an open action, so each entry has one way to open. Ids,
        // routes and categories are converted as Latin-1 and must stay plain ASCII.
        out.append(ScreenEntry{QString::fromLatin1(id), registryTitle(row), row.icon, QString::fromLatin1(row.category),
                               route ? QString::fromLatin1(route) : QString(), registryOpenAction(row.open, online),
                               registryVisibility(row.visibility)});
    }
    return out;
}

}  // namespace

const QList<ScreenEntry>& allLocalScreens() {
    // Built at the first call and kept until the program ends, so the reference may be held. The
    // list itself does not change afterwards; only the answers of its functions do.
    static const QList<ScreenEntry> screens = buildRegistry(false);
    return screens;
}

const QList<ScreenEntry>& allOnlineScreens() {
    // A separate list with its own ids, so an entry found here does not have the id of its local
    // counterpart.
    static const QList<ScreenEntry> screens = buildRegistry(true);
    return screens;
}

const QList<ScreenEntry>& screensOf(bool online) { return online ? allOnlineScreens() : allLocalScreens(); }

const QStringList& categoryOrder() {
    // Covers each category used in the table. A new category needs a place here and a title in
    // categoryTitle.
    static const QStringList order{QStringLiteral("sales"),   QStringLiteral("purchases"),  QStringLiteral("customers"),
                                   QStringLiteral("items"),   QStringLiteral("finance"),    QStringLiteral("accounting"),
                                   QStringLiteral("admin"),   QStringLiteral("reports")};
    return order;
}

// Not cached, unlike the order: the title is looked up again at each call.
QString categoryTitle(const QString& categoryId) {
    if (categoryId == QLatin1String("sales")) return txt("420");
    if (categoryId == QLatin1String("purchases")) return txt("422");
    if (categoryId == QLatin1String("customers")) return txt("424");
    if (categoryId == QLatin1String("items")) return txt("428");
    if (categoryId == QLatin1String("finance")) return txt("1969");
    // Accounting has no text key, so its title is given as an Arabic and English pair, like the
    // rows of that category.
    if (categoryId == QLatin1String("accounting"))
        return translateDatabase(QStringLiteral("المحاسبة"), QStringLiteral("Accounting"));
    if (categoryId == QLatin1String("admin")) return txt("397");
    if (categoryId == QLatin1String("reports")) return txt("435");
    // An unknown id comes back unchanged, so a heading still has some text.
    return categoryId;
}

QList<ScreenEntry> visibleEntries(const QList<ScreenEntry>& screens) {
    QList<ScreenEntry> out;
    // The result is a copy that reflects the preferences at this moment. After a change of user
    // type or country it has to be asked for again; the cached list passed in stays as it was.
    for (const ScreenEntry& e : screens)
        if (e.isVisible()) out.append(e);
    return out;
}

}  // namespace ScreenRegistry
