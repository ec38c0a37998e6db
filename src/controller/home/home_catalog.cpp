/*
 * Builds the home dashboard's cards, categories and key figures by filtering fixed tables on the
 * user's type. An audience is a bit mask: homeAllows tests it against the single bit of the user
 * type, and rows that pass are copied out in table order. Cards and categories leave with their
 * title in one language, and cards with the route of one system, while key figures keep both
 * languages and both routes for the caller to choose from. Cards and categories are tied by text,
 * a card's category being the id of a category row.
 */
#include "controller/home/home_catalog.h"
#include "core/constant/kit_palette.h"

namespace {

// Who may see an entry, one bit per user type. A type outside the five
// (capitalised ones included) matches no bit and sees only the entries
// given to everybody.
enum HomeAudience : unsigned {
    kHomeAdmin = 1,
    kHomeCashier = 2,
    kHomeAccountant = 4,
    kHomeStock = 8,
    kHomeWarehouse = 16,
    // Tested as a whole value by homeAllows, so it also admits a type without a bit. The five bits
    // together make 31, which would shut such a type out.
    kHomeEverybody = 0xFFFF,
};
constexpr unsigned kHomeSellers = kHomeAdmin | kHomeCashier | kHomeAccountant;
// 1 | 4 | 8 | 16 = 29, every bit except the cashier's 2.
constexpr unsigned kHomeBuyers = kHomeAdmin | kHomeAccountant | kHomeStock | kHomeWarehouse;
constexpr unsigned kHomeStorekeepers = kHomeAdmin | kHomeStock | kHomeWarehouse;
constexpr unsigned kHomeBookkeepers = kHomeAdmin | kHomeAccountant;

// An empty type, as the dashboard reads it when there are no services, ends at 0 like an unknown
// one.
unsigned homeAudienceBit(const QString& userType) {
    if (userType == QLatin1String("admin")) return kHomeAdmin;
    if (userType == QLatin1String("cashier")) return kHomeCashier;
    if (userType == QLatin1String("accountant")) return kHomeAccountant;
    if (userType == QLatin1String("stock")) return kHomeStock;
    if (userType == QLatin1String("warehouse")) return kHomeWarehouse;
    return 0;
}

// A cashier (2) against kHomeSellers (7) gives 7 & 2 = 2 and is allowed; against kHomeBuyers (29)
// it gives 29 & 2 = 0 and is refused. The separate test for kHomeEverybody is needed because an
// unknown type has bit 0, and 0xFFFF & 0 is 0. An audience of 0 admits nobody.
bool homeAllows(unsigned audience, const QString& userType) {
    return audience == kHomeEverybody || (audience & homeAudienceBit(userType)) != 0;
}

// Titles are decoded as UTF-8, but routes and categories as Latin-1, so those must stay plain
// ASCII to come through unchanged.
struct HomeCardRow {
    const char* ar;
    const char* en;
    const char* localRoute;
    const char* onlineRoute;
    // Has to equal an id in homeCategoryRows. The dashboard compares the two as text, so a card
    // with any other value would show up under "all" only.
    const char* category;
    AppIcon icon;
    QColor color;
    unsigned audience;
};

// Row order is grid order. The table is built at the first call and shared by later ones. A
// cashier gets the seven seller cards and Products; an unknown type gets Products alone.
const QList<HomeCardRow>& homeCardRows() {
    static const QList<HomeCardRow> rows = {
        {"بيع", "New Sale", "/localSalesInvoiceAdd", "/onlineSalesInvoiceAdd", "sales", AppIcon::PointOfSale,
         KitPalette::navy, kHomeSellers},
        {"فواتير مبيعات", "Sales Invoices", "/localSalesInvoiceView", "/onlineSalesInvoiceView", "sales",
         AppIcon::Receipt, KitPalette::cobalt, kHomeSellers},
        {"مرتجع بيع", "Sales Returns", "/localReturnsSalesInvoiceView", "/onlineReturnsSalesInvoiceView", "sales",
         AppIcon::Undo, KitPalette::red, kHomeSellers},
        {"العملاء", "Customers", "/localCustomersView", "/onlineCustomersView", "customers", AppIcon::People,
         KitPalette::green, kHomeSellers},
        {"إضافة عميل", "Add Customer", "/localCustomersAdd", "/onlineCustomersAdd", "customers",
         AppIcon::ManageAccounts, KitPalette::fern, kHomeSellers},
        {"سندات قبض", "Receipt Vouchers", "/local-receipt-voucher-view", "/online-receipt-voucher-view",
         "financial", AppIcon::ArrowDownCircle, KitPalette::deepTeal, kHomeSellers},
        {"سندات صرف", "Payment Vouchers", "/local-payment-voucher-view", "/online-payment-voucher-view",
         "financial", AppIcon::Payments, KitPalette::rust, kHomeSellers},
        {"شراء", "New Purchase", "/localPurchasesInvoiceAdd", "/onlinePurchasesInvoiceAdd", "purchases",
         AppIcon::Store, KitPalette::grape, kHomeBuyers},
        {"فواتير مشتريات", "Purchase Invoices", "/localPurchasesInvoiceView", "/onlinePurchasesInvoiceView",
         "purchases", AppIcon::ShoppingCart, KitPalette::amethyst, kHomeBuyers},
        {"الموردين", "Suppliers", "/localSupplierView", "/onlineSupplierView", "customers", AppIcon::Truck,
         KitPalette::ashGrey, kHomeBuyers},
        {"المنتجات", "Products", "/localItemsView", "/onlineItemsView", "products", AppIcon::Box, KitPalette::gold,
         kHomeEverybody},
        {"التصنيفات", "Categories", "/localCategoriesView", "/onlineCategoriesView", "products", AppIcon::Category,
         KitPalette::copper, kHomeStorekeepers},
        {"المخزون", "Stock", "/localStockView", "/onlineStockView", "products", AppIcon::Warehouse, KitPalette::oliveGold,
         kHomeStorekeepers},
        {"الخزائن", "Treasuries", "/local-treasury-view", "/online-treasury-view", "financial", AppIcon::Wallet,
         KitPalette::greenSea, kHomeBookkeepers},
        {"البنوك", "Banks", "/local-bank-view", "/online-bank-view", "financial", AppIcon::Bank, KitPalette::indigoNavy,
         kHomeBookkeepers},
        {"التقارير المالية", "Financial Reports", "/localFinancialReportsView", "/onlineFinancialReportsView",
         "reports", AppIcon::BarChart, KitPalette::wisteria, kHomeBookkeepers},
        {"تقرير الضريبة", "Tax Report", "/localTaxReport", "/onlineTaxReport", "reports", AppIcon::Percent,
         KitPalette::darkRed, kHomeBookkeepers},
        {"الإعدادات", "Settings", "/localSettings", "/onlineSettings", "settings", AppIcon::Settings, KitPalette::graphite,
         kHomeAdmin},
        {"النسخ الاحتياطي", "Backup", "/localBackup", "/onlineBackup", "settings", AppIcon::Backup, KitPalette::wetAsphalt,
         kHomeAdmin},
    };
    return rows;
}

struct HomeCategoryRow {
    const char* id;
    const char* ar;
    const char* en;
    AppIcon icon;
    unsigned audience;
};

// A category's audience is set apart from that of its cards, so what it holds varies: a cashier
// finds only the two voucher cards under "financial", an accountant also treasuries and banks. The
// "all" row must stay first, and its id must equal kAllCategory, which the dashboard treats as no
// category filter.
const QList<HomeCategoryRow>& homeCategoryRows() {
    static const QList<HomeCategoryRow> rows = {
        {"all", "الكل", "All", AppIcon::Layers, kHomeEverybody},
        {"sales", "المبيعات", "Sales", AppIcon::ShoppingCart, kHomeSellers},
        {"purchases", "المشتريات", "Purchases", AppIcon::Store, kHomeBuyers},
        {"customers", "العملاء", "Customers", AppIcon::People, kHomeSellers},
        {"products", "المنتجات", "Products", AppIcon::Box, kHomeEverybody},
        {"financial", "المالية", "Financial", AppIcon::Bank, kHomeSellers},
        {"reports", "التقارير", "Reports", AppIcon::BarChart, kHomeBookkeepers},
        {"settings", "الإعدادات", "Settings", AppIcon::Settings, kHomeAdmin},
    };
    return rows;
}

// The dashboard's load asks only about TodaySales, MonthPurchases and Treasury and has no flag of
// its own for the other two figures. Figures that share a case here therefore need the same
// audience; splitting a pair means changing loadKpiData too.
unsigned homeKpiAudience(HomeKpi kpi) {
    switch (kpi) {
    case HomeKpi::TodaySales:
    case HomeKpi::DeferredInvoices: return kHomeSellers;
    case HomeKpi::MonthPurchases:
    case HomeKpi::LowStock: return kHomeBuyers;
    case HomeKpi::Treasury: return kHomeBookkeepers;
    }
    // Reached only by a value outside the enum, and 0 shows it to nobody. As the switch has no
    // default, compilers that warn about unhandled enumerators can point out a new figure without
    // an audience.
    return 0;
}

// Row order is strip order. A row carries no audience, so a new figure also needs a case in
// homeKpiAudience and one in HomeKpiFigures::valueOf. The colour given for LowStock is replaced
// when its tile is built.
const QList<HomeKpiDefinition>& homeKpiRows() {
    static const QList<HomeKpiDefinition> rows = {
        {HomeKpi::TodaySales, QStringLiteral("مبيعات اليوم"), QStringLiteral("Today Sales"), AppIcon::TrendingUp,
         KitPalette::navy, true, QStringLiteral("/localSalesInvoiceView"), QStringLiteral("/onlineSalesInvoiceView")},
        {HomeKpi::DeferredInvoices, QStringLiteral("فواتير مؤجلة"), QStringLiteral("Deferred Inv."), AppIcon::Clock,
         KitPalette::rust, false, QStringLiteral("/localSalesInvoiceView"), QStringLiteral("/onlineSalesInvoiceView")},
        {HomeKpi::MonthPurchases, QStringLiteral("مشتريات الشهر"), QStringLiteral("Month Purchases"),
         AppIcon::ShoppingCart, KitPalette::grape, true, QStringLiteral("/localPurchasesInvoiceView"),
         QStringLiteral("/onlinePurchasesInvoiceView")},
        {HomeKpi::LowStock, QStringLiteral("مخزون منخفض"), QStringLiteral("Low Stock"), AppIcon::Warehouse,
         KitPalette::red, false, QStringLiteral("/localStockView"), QStringLiteral("/onlineStockView")},
        {HomeKpi::Treasury, QStringLiteral("رصيد الخزينة"), QStringLiteral("Treasury"), AppIcon::Safe,
         KitPalette::greenSea, true, QStringLiteral("/local-treasury-view"), QStringLiteral("/online-treasury-view")},
    };
    return rows;
}

}  // namespace

namespace HomeCatalog {

QList<HomeCardEntry> cards(const QString& userType, bool online, bool arabic) {
    QList<HomeCardEntry> out;
    for (const HomeCardRow& r : homeCardRows()) {
        if (!homeAllows(r.audience, userType)) continue;
        // The system and language are settled here for good, so a change of either needs a new
        // list.
        out.append({QString::fromLatin1(online ? r.onlineRoute : r.localRoute),
                    arabic ? QString::fromUtf8(r.ar) : QString::fromUtf8(r.en), r.icon, QColor(r.color),
                    QString::fromLatin1(r.category)});
    }
    return out;
}

QList<HomeCategoryEntry> categories(const QString& userType, bool arabic) {
    QList<HomeCategoryEntry> out;
    for (const HomeCategoryRow& r : homeCategoryRows()) {
        if (!homeAllows(r.audience, userType)) continue;
        out.append({QString::fromLatin1(r.id), arabic ? QString::fromUtf8(r.ar) : QString::fromUtf8(r.en), r.icon});
    }
    return out;
}

QList<HomeKpiDefinition> kpis(const QString& userType) {
    QList<HomeKpiDefinition> out;
    for (const HomeKpiDefinition& d : homeKpiRows())
        if (showsKpi(userType, d.kpi)) out.append(d);
    return out;
}

// The one rule for both the tiles listed by kpis() and the figures the dashboard asks its store
// for, which keeps the two in agreement. No figure is given to everybody, so an unknown type sees
// none.
bool showsKpi(const QString& userType, HomeKpi kpi) { return homeAllows(homeKpiAudience(kpi), userType); }

// The same pair of routes as the "New Sale" card; a renamed route has to be changed in both
// places.
QString newInvoiceRoute(bool online) {
    return online ? QStringLiteral("/onlineSalesInvoiceAdd") : QStringLiteral("/localSalesInvoiceAdd");
}
// Repeats the routes of the "Financial Reports" card, so the two must change together.
QString reportsRoute(bool online) {
    return online ? QStringLiteral("/onlineFinancialReportsView") : QStringLiteral("/localFinancialReportsView");
}
// No row of homeCardRows has these routes; the dashboard reaches them through openLoginHistory().
QString loginHistoryRoute(bool online) {
    return online ? QStringLiteral("/online_login_log") : QStringLiteral("/local_login_log");
}

}  // namespace HomeCatalog
