#include "core/services/sqlite/local_seeds.h"

#include "core/localization/my_translation.h"

#include <QLocale>

// The fixed rows of a new database. Parents are named by code and looked up when
// the row is written, so the chart does not depend on the ids SQLite hands out.

namespace LocalSeeds {

const QList<Permission>& basePermissions() {
    static const QList<Permission> list = {
        {"invoice_create", "إنشاء فاتورة", "Create Invoice", "invoices"},
        {"invoice_edit", "تعديل فاتورة", "Edit Invoice", "invoices"},
        {"invoice_delete", "حذف فاتورة", "Delete Invoice", "invoices"},
        {"invoice_approve", "اعتماد فاتورة", "Approve Invoice", "invoices"},
        {"quote_create", "إنشاء عرض سعر", "Create Quote", "quotes"},
        {"quote_edit", "تعديل عرض سعر", "Edit Quote", "quotes"},
        {"quote_delete", "حذف عرض سعر", "Delete Quote", "quotes"},
        {"items_create", "إضافة صنف", "Add Item", "inventory"},
        {"items_edit", "تعديل صنف", "Edit Item", "inventory"},
        {"items_delete", "حذف صنف", "Delete Item", "inventory"},
        {"stock_update", "تحديث المخزون", "Update Stock", "inventory"},
        {"reports_view", "عرض التقارير", "View Reports", "reports"},
        {"reports_export", "تصدير البيانات", "Export Data", "reports"},
        {"customers_manage", "إدارة العملاء", "Manage Customers", "crm"},
        {"suppliers_manage", "إدارة الموردين", "Manage Suppliers", "crm"},
        {"prices_view", "عرض الأسعار", "View Prices", "pricing"},
        {"discount_apply", "تطبيق الخصم", "Apply Discount", "pricing"},
    };
    return list;
}

const QList<Permission>& accountingPermissions() {
    static const QList<Permission> list = {
        {"accounts_view", "عرض دليل الحسابات", "View Chart of Accounts", "accounts"},
        {"accounts_create", "إضافة حساب", "Create Account", "accounts"},
        {"accounts_edit", "تعديل حساب", "Edit Account", "accounts"},
        {"accounts_delete", "حذف حساب", "Delete Account", "accounts"},
        {"journal_view", "عرض القيود", "View Journal Entries", "journal"},
        {"journal_create", "إضافة قيد", "Create Journal Entry", "journal"},
        {"journal_edit", "تعديل قيد", "Edit Journal Entry", "journal"},
        {"journal_delete", "حذف قيد", "Delete Journal Entry", "journal"},
        {"journal_post", "ترحيل قيد", "Post Journal Entry", "journal"},
        {"journal_reverse", "عكس قيد", "Reverse Journal Entry", "journal"},
        {"reports_trial_balance", "ميزان المراجعة", "Trial Balance", "reports"},
        {"reports_income_statement", "قائمة الدخل", "Income Statement", "reports"},
        {"reports_balance_sheet", "الميزانية العمومية", "Balance Sheet", "reports"},
        {"reports_cash_flow", "قائمة التدفقات النقدية", "Cash Flow Statement", "reports"},
        {"period_close", "إقفال فترة", "Close Period", "periods"},
        {"period_reopen", "إعادة فتح فترة", "Reopen Period", "periods"},
        {"period_lock", "قفل فترة", "Lock Period", "periods"},
        {"assets_view", "عرض الأصول", "View Fixed Assets", "assets"},
        {"assets_create", "إضافة أصل", "Create Fixed Asset", "assets"},
        {"assets_edit", "تعديل أصل", "Edit Fixed Asset", "assets"},
        {"assets_delete", "حذف أصل", "Delete Fixed Asset", "assets"},
        {"assets_depreciate", "حساب الإهلاك", "Calculate Depreciation", "assets"},
        {"assets_dispose", "استبعاد أصل", "Dispose Asset", "assets"},
        {"budget_view", "عرض الموازنات", "View Budgets", "budgets"},
        {"budget_create", "إنشاء موازنة", "Create Budget", "budgets"},
        {"budget_edit", "تعديل موازنة", "Edit Budget", "budgets"},
        {"budget_approve", "اعتماد موازنة", "Approve Budget", "budgets"},
        {"budget_delete", "حذف موازنة", "Delete Budget", "budgets"},
    };
    return list;
}

// Groups of flags shared by several grants (no part of the program reads grants).
namespace {
constexpr RoleFlags kGroupA{.c = 1};
constexpr RoleFlags kGroupB{.r = 1};
constexpr RoleFlags kGroupC{.c = 1, .r = 1, .u = 1};
}  // namespace

const QList<RoleGrant>& roleGrants() {
    static const QList<RoleGrant> list = {
        {2, "invoice_create", kGroupA},
        {2, "quote_create", kGroupA},
        {2, "customers_manage", kGroupB},
        {2, "prices_view", kGroupB},
        {3, "invoice_create", kGroupC},
        {3, "invoice_edit", kGroupC},
        {3, "invoice_delete", {.d = 1}},
        {3, "invoice_approve", {.a = 1}},
        {3, "quote_create", {.c = 1, .r = 1}},
        {3, "quote_edit", {.u = 1}},
        {3, "quote_delete", {.d = 1}},
        {3, "reports_view", kGroupB},
        {3, "reports_export", kGroupB},
        {3, "customers_manage", kGroupC},
        {3, "suppliers_manage", kGroupC},
        {3, "prices_view", kGroupB},
        {3, "discount_apply", kGroupA},
        {4, "items_create", kGroupA},
        {4, "items_edit", {.u = 1}},
        {4, "stock_update", {.u = 1}},
        {4, "prices_view", kGroupB},
        {5, "stock_update", {.r = 1, .u = 1}},
        {5, "items_edit", kGroupB},
    };
    return list;
}

const QList<AccountType>& accountTypes() {
    static const QList<AccountType> list = {
        {"asset", "الأصول", "Assets", "debit", 1},
        {"liability", "الخصوم", "Liabilities", "credit", 2},
        {"equity", "حقوق الملكية", "Equity", "credit", 3},
        {"revenue", "الإيرادات", "Revenue", "credit", 4},
        {"expense", "المصروفات", "Expenses", "debit", 5},
    };
    return list;
}

const QList<Account>& accounts() {
    static const char* const kContraAsset = "حساب مقابل للأصل";
    static const QList<Account> list = {
        {"1000", "الأصول", "Assets", nullptr, 0, "asset", "debit", 1, 0, false, nullptr},
        {"1100", "أصول متداولة", "Current Assets", "1000", 1, "asset", "debit", 1, 0, false, nullptr},
        {"1110", "النقدية والبنوك", "Cash and Banks", "1100", 2, "asset", "debit", 1, 0, false, nullptr},
        {"1111", "الخزينة الرئيسية", "Main Cash", "1110", 3, "asset", "debit", 0, 0, false, nullptr},
        {"1112", "البنوك", "Banks", "1110", 3, "asset", "debit", 0, 0, false, nullptr},
        {"1120", "العملاء (المدينون)", "Accounts Receivable", "1100", 2, "asset", "debit", 1, 0, false, nullptr},
        {"1130", "المخزون", "Inventory", "1100", 2, "asset", "debit", 1, 0, false, nullptr},
        {"1131", "مخزون البضاعة", "Merchandise Inventory", "1130", 3, "asset", "debit", 0, 0, false, nullptr},
        {"1200", "أصول ثابتة", "Fixed Assets", "1000", 1, "asset", "debit", 1, 0, false, nullptr},
        {"1210", "الأراضي", "Land", "1200", 2, "asset", "debit", 0, 0, false, nullptr},
        {"1220", "المباني", "Buildings", "1200", 2, "asset", "debit", 0, 0, false, nullptr},
        {"1230", "السيارات", "Vehicles", "1200", 2, "asset", "debit", 0, 0, false, nullptr},
        {"1240", "الأثاث والمعدات", "Furniture and Equipment", "1200", 2, "asset", "debit", 0, 0, false, nullptr},
        {"2000", "الخصوم", "Liabilities", nullptr, 0, "liability", "credit", 1, 0, false, nullptr},
        {"2100", "خصوم متداولة", "Current Liabilities", "2000", 1, "liability", "credit", 1, 0, false, nullptr},
        {"2110", "الموردون (الدائنون)", "Accounts Payable", "2100", 2, "liability", "credit", 1, 0, false, nullptr},
        {"2120", "ضريبة القيمة المضافة", "VAT Payable", "2100", 2, "liability", "credit", 0, 0, false, nullptr},
        {"2130", "رواتب مستحقة", "Salaries Payable", "2100", 2, "liability", "credit", 0, 0, false, nullptr},
        {"3000", "حقوق الملكية", "Equity", nullptr, 0, "equity", "credit", 1, 0, false, nullptr},
        {"3100", "رأس المال", "Capital", "3000", 1, "equity", "credit", 0, 0, false, nullptr},
        {"3200", "الأرباح المحتجزة", "Retained Earnings", "3000", 1, "equity", "credit", 0, 0, false, nullptr},
        {"3300", "المسحوبات الشخصية", "Drawings", "3000", 1, "equity", "debit", 0, 0, false, nullptr},
        {"4000", "الإيرادات", "Revenue", nullptr, 0, "revenue", "credit", 1, 0, false, nullptr},
        {"4100", "إيرادات المبيعات", "Sales Revenue", "4000", 1, "revenue", "credit", 0, 0, false, nullptr},
        {"4200", "إيرادات أخرى", "Other Revenue", "4000", 1, "revenue", "credit", 0, 0, false, nullptr},
        {"5000", "المصروفات", "Expenses", nullptr, 0, "expense", "debit", 1, 0, false, nullptr},
        {"5100", "تكلفة البضاعة المباعة", "Cost of Goods Sold", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"5200", "مصروفات الرواتب والأجور", "Salaries and Wages", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"5300", "مصروفات الإيجار", "Rent Expense", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"5400", "مصروفات الكهرباء والماء", "Utilities Expense", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"5500", "مصروفات الصيانة", "Maintenance Expense", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"5600", "مصروفات إدارية عامة", "General Administrative Expenses", "5000", 1, "expense", "debit", 0, 0, false, nullptr},
        {"1221", "مجمع إهلاك المباني", "Accumulated Depreciation - Buildings", "1200", 2, "asset", "credit", 0, 0, true, kContraAsset},
        {"1231", "مجمع إهلاك السيارات", "Accumulated Depreciation - Vehicles", "1200", 2, "asset", "credit", 0, 0, true, kContraAsset},
        {"1241", "مجمع إهلاك الأثاث والمعدات", "Accumulated Depreciation - Furniture", "1200", 2, "asset", "credit", 0, 0, true, kContraAsset},
        {"5700", "مصروف الإهلاك", "Depreciation Expense", "5000", 1, "expense", "debit", 0, 0, true, nullptr},
        {"4110", "مردودات المبيعات", "Sales Returns", "4000", 1, "revenue", "debit", 0, 1, true, nullptr},
        {"4150", "خصم مبيعات مسموح به", "Sales Discounts Allowed", "4000", 1, "revenue", "debit", 0, 1, true, nullptr},
        {"4160", "خصم مشتريات مكتسب", "Purchase Discounts Earned", "4000", 1, "revenue", "credit", 0, 1, true, nullptr},
        {"4170", "فروق التقريب", "Rounding Differences", "4000", 1, "revenue", "credit", 0, 1, true, nullptr},
        {"5110", "مردودات المشتريات", "Purchase Returns", "5000", 1, "expense", "credit", 0, 1, true, nullptr},
        {"5800", "خسائر بيع الأصول", "Loss on Asset Sale", "5000", 1, "expense", "debit", 0, 1, true, nullptr},
        {"5900", "ديون معدومة", "Bad Debts", "5000", 1, "expense", "debit", 0, 1, true, nullptr},
        {"7100", "أرباح بيع الأصول", "Gain on Asset Sale", "4000", 1, "revenue", "credit", 0, 1, true, nullptr},
    };
    return list;
}

const QList<CostCenter>& costCenters() {
    static const QList<CostCenter> list = {
        {"CC-100", "المراكز الإدارية", "Administrative Centers", nullptr, 0},
        {"CC-101", "الإدارة العامة", "General Administration", "CC-100", 1},
        {"CC-102", "المحاسبة", "Accounting", "CC-100", 1},
        {"CC-103", "الموارد البشرية", "Human Resources", "CC-100", 1},
        {"CC-200", "المراكز التشغيلية", "Operational Centers", nullptr, 0},
        {"CC-201", "المبيعات", "Sales", "CC-200", 1},
        {"CC-202", "المشتريات", "Purchases", "CC-200", 1},
        {"CC-203", "المخازن", "Warehouses", "CC-200", 1},
        {"CC-300", "المراكز الخدمية", "Service Centers", nullptr, 0},
        {"CC-301", "الصيانة", "Maintenance", "CC-300", 1},
        {"CC-302", "النظافة", "Cleaning", "CC-300", 1},
        {"CC-303", "الأمن", "Security", "CC-300", 1},
    };
    return list;
}

const QStringList& periodMonthNames() {
    static const QStringList names = {
        QStringLiteral("يناير"),  QStringLiteral("فبراير"), QStringLiteral("مارس"),
        QStringLiteral("أبريل"),  QStringLiteral("مايو"),   QStringLiteral("يونيو"),
        QStringLiteral("يوليو"),  QStringLiteral("أغسطس"),  QStringLiteral("سبتمبر"),
        QStringLiteral("أكتوبر"), QStringLiteral("نوفمبر"), QStringLiteral("ديسمبر"),
    };
    return names;
}

QString shownPeriodName(const QString& stored) {
    if (MyTranslation::currentLanguage() == QLatin1String("ar")) return stored;
    const QString name = stored.trimmed();
    const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
    if (space < 0) return stored;
    const qsizetype month = periodMonthNames().indexOf(name.left(space).trimmed());
    if (month < 0) return stored;
    return QLocale(QLocale::English).standaloneMonthName(int(month) + 1) + name.mid(space);
}

const QStringList& systemAccountCodes() {
    static const QStringList codes = {
        QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1110"), QStringLiteral("1111"), QStringLiteral("1112"), QStringLiteral("1120"),
        QStringLiteral("1130"), QStringLiteral("1131"), QStringLiteral("1200"), QStringLiteral("1210"), QStringLiteral("1220"), QStringLiteral("1221"),
        QStringLiteral("1230"), QStringLiteral("1231"), QStringLiteral("1240"), QStringLiteral("1241"), QStringLiteral("2000"), QStringLiteral("2100"),
        QStringLiteral("2110"), QStringLiteral("2120"), QStringLiteral("2130"), QStringLiteral("3000"), QStringLiteral("3100"), QStringLiteral("3200"),
        QStringLiteral("3300"), QStringLiteral("4000"), QStringLiteral("4100"), QStringLiteral("4110"), QStringLiteral("4150"), QStringLiteral("4160"),
        QStringLiteral("4170"), QStringLiteral("4200"), QStringLiteral("5000"), QStringLiteral("5100"), QStringLiteral("5110"), QStringLiteral("5200"),
        QStringLiteral("5300"), QStringLiteral("5400"), QStringLiteral("5500"), QStringLiteral("5600"), QStringLiteral("5700"), QStringLiteral("5800"),
        QStringLiteral("5900"), QStringLiteral("7100"),
    };
    return codes;
}

}  // namespace LocalSeeds
