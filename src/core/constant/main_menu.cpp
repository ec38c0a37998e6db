/*
 * Builds the main menu from two fixed tables, one of groups and one of entries that point to their
 * group by position. For a given system, user type and e-invoicing switch, the build first keeps
 * the groups this user sees, then puts each allowed entry into its group with the route of that
 * system. Labels travel untranslated and become text only when asked for it. The tables are
 * created once and shared, while each build returns a list of its own.
 */
#include "core/constant/main_menu.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

namespace {

// The condition for showing a group or a row. holds() gives each value its meaning, so a new one
// needs a case there; without it the item stays hidden.
enum class Shown { Always, LinkZatca, AdminOrWarehouse, AdminOrAccountant, Admin };

// group is a position in groups(), from 0 for Sales to 7 for Reports, so inserting or moving a
// group means renumbering the rows. The pointers refer to string literals, which last as long as
// the program.
struct Row {
    int group;
    MenuLabel label;
    AppIcon icon;
    const char* local;   // nullptr: the online menu only
    const char* online;
    Shown shown = Shown::Always;
    const char* permission = nullptr;
};

struct GroupRow {
    MenuLabel label;
    Shown shown;
};

// Leaves both languages empty, since a filled key is what makes MenuLabel::text() take the key
// path. Latin-1 is enough for the digits, while pair() needs UTF-8 for its Arabic text.
MenuLabel key(const char* k) { return {QString::fromLatin1(k), {}, {}}; }
MenuLabel pair(const char* ar, const char* en) { return {{}, QString::fromUtf8(ar), QString::fromUtf8(en)}; }

// The order here is the order of the menu. A group's condition also governs its rows: those of
// Accounting are marked Always, yet only an admin or accountant gets them.
const QList<GroupRow>& groups() {
    static const QList<GroupRow> g = {
        {key("420"), Shown::Always},                            // Sales
        {key("422"), Shown::Always},                            // Purchases
        {key("424"), Shown::Always},                            // Customers and Suppliers
        {key("428"), Shown::Always},                            // Items and Inventory
        {key("1969"), Shown::Always},                           // Finance
        {pair("المحاسبة", "Accounting"), Shown::AdminOrAccountant},
        {key("397"), Shown::Admin},                             // Administration
        {key("435"), Shown::Always},                            // Reports
    };
    return g;
}

// The e-invoice list has no route name of its own in the design; the marker
// is replaced by the system's stand-in route.
constexpr const char* kZatcaPage = "@zatca";

// Within a group, entries appear in the order written here. The table can be kept for the whole
// run because it holds keys and language pairs, not text in one chosen language.
const QList<Row>& rows() {
    static const QList<Row> r = {
        {0, key("419"), AppIcon::Receipt, "/localSalesInvoiceView", "/onlineSalesInvoiceView"},
        {0, key("468"), AppIcon::Undo, "/localReturnsSalesInvoiceView", "/onlineReturnsSalesInvoiceView"},
        {0, pair("عروض الأسعار", "Price Quotes"), AppIcon::Quote, "/local_quote-invoice-view",
         "/online_quote-invoice-view"},
        {0, pair("فواتير الهيئة (ZATCA)", "ZATCA Invoices"), AppIcon::Qr, kZatcaPage, kZatcaPage, Shown::LinkZatca},

        {1, key("208"), AppIcon::ShoppingCart, "/localPurchasesInvoiceView", "/onlinePurchasesInvoiceView"},
        {1, key("470"), AppIcon::Undo, "/localReturnsPurchasesInvoiceView", "/onlineReturnsPurchasesInvoiceView"},
        {1, pair("أوامر الشراء", "Purchase Orders"), AppIcon::Clipboard, "/local-purchase-orders_view",
         "/online-purchase-orders_view"},

        {2, key("425"), AppIcon::People, "/localCustomersView", "/onlineCustomersView"},
        {2, key("427"), AppIcon::Truck, "/localSupplierView", "/onlineSupplierView"},

        {3, key("12"), AppIcon::Category, "/localCategoriesView", "/onlineCategoriesView"},
        {3, key("429"), AppIcon::Box, "/localItemsView", "/onlineItemsView"},
        {3, key("430"), AppIcon::Layers, "/localStockView", "/onlineStockView"},
        {3, key("1545"), AppIcon::Warehouse, "/localWarehouseView", "/onlineWarehouseView", Shown::AdminOrWarehouse},

        {4, key("1968"), AppIcon::Safe, "/local-treasury-view", "/online-treasury-view", Shown::AdminOrAccountant},
        {4, key("1971"), AppIcon::Bank, "/local-bank-view", "/online-bank-view", Shown::AdminOrAccountant},
        {4, key("1973"), AppIcon::ArrowDownCircle, "/local-receipt-voucher-view", "/online-receipt-voucher-view"},
        {4, key("1975"), AppIcon::ArrowUpCircle, "/local-payment-voucher-view", "/online-payment-voucher-view"},
        {4, key("433"), AppIcon::Money, "/localExpensesView", "/onlineExpensesView"},
        {4, pair("تحويل الأموال", "Money Transfer"), AppIcon::Swap, "/localTransferView", "/onlineTransferView"},

        {5, pair("دليل الحسابات", "Chart of Accounts"), AppIcon::AccountTree, "/localAccountsView", "/onlineAccountsView"},
        {5, pair("القيود اليومية", "Journal Entries"), AppIcon::Book, "/localJournalEntriesView",
         "/onlineJournalEntriesView"},
        {5, pair("ميزان المراجعة", "Trial Balance"), AppIcon::Balance, "/localAccountsTrialBalanceView",
         "/onlineAccountsTrialBalanceView"},
        {5, pair("قائمة الدخل", "Income Statement"), AppIcon::TrendingUp, "/localAccountsIncomeStatementView",
         "/onlineAccountsIncomeStatementView"},
        {5, pair("الميزانية العمومية", "Balance Sheet"), AppIcon::PieChart, "/localAccountsBalanceSheetView",
         "/onlineAccountsBalanceSheetView"},
        {5, pair("دفتر الأستاذ", "General Ledger"), AppIcon::MenuBook, "/localAccountsStatementView",
         "/onlineAccountsStatementView"},
        {5, pair("الأصول الثابتة", "Fixed Assets"), AppIcon::Building, "/local-fixed-assets-view",
         "/online-fixed-assets-view"},
        {5, pair("حساب الإهلاك", "Depreciation"), AppIcon::TrendingDown, "/local-depreciation-calculate",
         "/online-depreciation-calculate"},
        {5, pair("مراكز التكاليف", "Cost Centers"), AppIcon::Target, "/local-cost-centers-view",
         "/online-cost-centers-view"},
        {5, pair("الموازنات", "Budgets"), AppIcon::Wallet, "/local-budgets-view", "/online-budgets-view"},
        {5, pair("إدارة الفترات", "Manage Periods"), AppIcon::CalendarCheck, "/local-period-closing-view",
         "/online-period-closing-view"},
        {5, pair("التدفقات النقدية", "Cash Flow"), AppIcon::Waves, "/local_cash_flow_view", "/online_cash_flow_view"},
        {5, pair("أعمار ديون العملاء", "Customer Aging"), AppIcon::Clock, "/local_customers_aging_view",
         "/online_customers_aging_view"},
        {5, pair("أعمار ديون الموردين", "Supplier Aging"), AppIcon::Clock, "/local_suppliers_aging_view",
         "/online_suppliers_aging_view"},

        {6, key("634"), AppIcon::PointOfSale, "/localCashierClosure", "/onlineCashierClosure"},
        {6, key("1455"), AppIcon::History, "/localClosuresHistoryView", "/onlineClosuresHistoryView"},
        {6, key("82"), AppIcon::Store, nullptr, "/onlineBranchesView"},
        {6, key("33"), AppIcon::ManageAccounts, "/localViewManagers", "/onlineViewManagers"},
        {6, key("431"), AppIcon::Badge, "/localEmployeesView", "/onlineEmployeesView"},
        {6, key("875"), AppIcon::Payments, "/localSalaryManagementView", "/onlineSalaryManagementView"},
        {6, key("159"), AppIcon::Business, "/localCompanyInfoView", "/onlineCompanyInfoView"},
        {6, pair("إدارة الأجهزة", "Devices Management"), AppIcon::Devices, nullptr, "/devicesManagement"},

        {7, key("899"), AppIcon::BarChart, "/localFinancialReportsView", "/onlineFinancialReportsView",
         Shown::Always, "can_view_reports"},
        {7, pair("تقرير الضريبة", "Tax Report"), AppIcon::Percent, "/localTaxReport", "/onlineTaxReport"},
    };
    return r;
}

bool holds(Shown shown, const QString& userType, bool linkZatca) {
    switch (shown) {
    case Shown::Always: return true;
    case Shown::LinkZatca: return linkZatca;
    case Shown::AdminOrWarehouse: return userType == QLatin1String("admin") || userType == QLatin1String("warehouse");
    case Shown::AdminOrAccountant:
        return userType == QLatin1String("admin") || userType == QLatin1String("accountant");
    case Shown::Admin: return userType == QLatin1String("admin");
    }
    // Reached only by a value without a case above, which then hides the item rather than showing
    // it to everyone.
    return false;
}

}  // namespace

QString MenuLabel::text() const {
    // A key wins over the pair. The choice is made at each call, so the label itself needn't be
    // rebuilt when the language changes.
    if (!key.isEmpty()) return txt(key);
    return translateDatabase(ar, en);
}

namespace MainMenu {

QList<MenuGroup> build(AppSystem system, const QString& userType, bool linkZatca) {
    const QList<GroupRow>& g = groups();
    QList<MenuGroup> out;
    // Maps a position in groups() to one in out, with -1 for a hidden group. For a user type such
    // as "cashier", groups 0 to 4 keep their places, 5 and 6 stay -1, and Reports moves from 7 to
    // 5.
    QList<int> indexOf(g.size(), -1);
    for (int i = 0; i < g.size(); ++i) {
        if (!holds(g[i].shown, userType, linkZatca)) continue;
        indexOf[i] = out.size();
        // The group is added before its rows are looked at. It doesn't end up empty with these
        // tables, as each group has a row marked Always with a route in both systems.
        out.append({g[i].label, {}});
    }
    for (const Row& r : rows()) {
        const char* route = system == AppSystem::Local ? r.local : r.online;
        // Skips a row without a route in this system (Devices Management is online only), in a
        // hidden group, or with an unmet condition of its own. The group test must come before out
        // is indexed below, since -1 is no valid position.
        if (!route || indexOf[r.group] < 0 || !holds(r.shown, userType, linkZatca)) continue;
        MenuEntry e;
        e.label = r.label;
        e.icon = r.icon;
        // Compares the text, not the pointer, so the marker is found wherever its literal is
        // stored.
        e.route = qstrcmp(route, kZatcaPage) == 0 ? zatcaInvoicesRoute(system) : QString::fromLatin1(route);
        // The permission is only passed along: the entry is listed even for a user who lacks it.
        // Without one the string stays empty.
        if (r.permission) e.permission = QString::fromLatin1(r.permission);
        out[indexOf[r.group]].entries.append(e);
    }
    return out;
}

QList<MenuGroup> forSignedInUser(AppSystem system) {
    Preferences& p = prefs();
    // Reads the preferences as they are now. The returned menu doesn't follow later changes, so it
    // has to be built again after a new sign-in or a change of the switch. With no stored user
    // type, only the items without a role condition remain.
    return build(system, p.getString(QStringLiteral("userType")), p.getBool(QStringLiteral("link_zatca"), false));
}

QString favoritesRoute(AppSystem system) {
    return system == AppSystem::Local ? QStringLiteral("/localFavorites") : QStringLiteral("/onlineFavorites");
}

QString zatcaInvoicesRoute(AppSystem system) {
    return system == AppSystem::Local ? QStringLiteral("/localZatcaInvoices") : QStringLiteral("/onlineZatcaInvoices");
}

}  // namespace MainMenu
