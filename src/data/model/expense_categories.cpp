#include "data/model/expense_categories.h"

#include "core/localization/my_translation.h"

#include <QList>

namespace {

struct ExpenseCategoryRow {
    const char* key;
    const char* english;
    const char* color;
};

// Row 39's key is spelled with a madda: it matches no labelled row and falls
// to the "Other" label, as every unknown key does.
const QList<ExpenseCategoryRow>& expenseCategoryRows() {
    static const QList<ExpenseCategoryRow> rows{
        {"إيجار", "Rent", "#C0392B"},
        {"رواتب وأجور", "Salaries & Wages", "#1F3A6E"},
        {"مواصلات ونقل", "Transportation", "#3D6B2A"},
        {"مرافق (ماء، كهرباء، غاز)", "Utilities", "#C9A84C"},
        {"اتصالات (هاتف، إنترنت)", "Communications", "#2D5AA0"},
        {"مصاريف صيانة وإصلاح", "Maintenance & Repair", "#795548"},
        {"مصاريف تسويق وإعلانات", "Marketing & Advertising", "#9C27B0"},
        {"لوازم المكتب", "Office Supplies", "#2D5AA0"},
        {"قرطاسية ومواد مكتبية", "Stationery", "#2D5AA0"},
        {"معدات وأدوات تشغيل", "Equipment & Tools", "#1F3A6E"},
        {"تأمينات مختلفة", "Insurance", "#2D5AA0"},
        {"خدمات مهنية (استشارات، محاماة، محاسبة)", "Professional Services", "#673AB7"},
        {"اشتراكات وخدمات سحابية", "Subscriptions & Cloud Services", "#E91E63"},
        {"رسوم تراخيص وتجديدات", "License & Renewal Fees", "#C9A84C"},
        {"مصاريف سفر وضيافة", "Travel & Hospitality", "#FF5722"},
        {"مصاريف تدريب وتطوير", "Training & Development", "#CDDC39"},
        {"رسوم بنكية وتحويلات", "Bank Fees & Transfers", "#607D8B"},
        {"ضرائب ورسوم حكومية", "Taxes & Government Fees", "#8A9BB5"},
        {"مواد خام", "Raw Materials", "#795548"},
        {"تكاليف تصنيع", "Manufacturing Costs", "#2D5AA0"},
        {"مصاريف تشغيل الآلات", "Machinery Operation", "#1F3A6E"},
        {"مصاريف مخزون وتخزين", "Inventory & Storage", "#1F3A6E"},
        {"نفايات/فقد إنتاجي", "Waste/Production Loss", "#8A9BB5"},
        {"عمولات بيع", "Sales Commissions", "#3D6B2A"},
        {"مصاريف توصيل وشحن", "Delivery & Shipping", "#1F3A6E"},
        {"تكاليف معارض ومؤتمرات", "Exhibition & Conference Costs", "#9C27B0"},
        {"مطبوعات دعائية", "Promotional Materials", "#E91E63"},
        {"مكافآت وحوافز", "Bonuses & Incentives", "#C9A84C"},
        {"مصاريف ضيافة داخلية", "Internal Hospitality", "#C9A84C"},
        {"مصاريف سيارات (وقود، صيانة)", "Vehicle Expenses", "#C0392B"},
        {"مصاريف اشتراكات ومجلات", "Subscriptions & Magazines", "#1F3A6E"},
        {"مصاريف قانونية", "Legal Expenses", "#673AB7"},
        {"فوائد قروض", "Loan Interest", "#C0392B"},
        {"فروقات عملة", "Currency Differences", "#3D6B2A"},
        {"رسوم محاسبية", "Accounting Fees", "#1F3A6E"},
        {"خسائر بيع أصول", "Asset Sale Losses", "#C0392B"},
        {"ديون معدومة", "Bad Debts", "#8A9BB5"},
        {"مصاريف طارئة", "Emergency Expenses", "#C9A84C"},
        {"آخرى", "Other", "#8A9BB5"},
    };
    return rows;
}

constexpr int kLabelledRows = 38;

int expenseCategoryRow(const QString& key) {
    const auto& rows = expenseCategoryRows();
    for (int i = 0; i < kLabelledRows; ++i)
        if (key == QString::fromUtf8(rows[i].key)) return i + 1;
    return 0;
}

}  // namespace

namespace {

using ExpenseCategories::Labels;

QString expenseArabicLabel(int row, Labels labels, const QString& key) {
    if (row == 12 && labels != Labels::Edit) return QStringLiteral("خدمات مهنية");
    if (row == 30 && labels != Labels::Edit) return QStringLiteral("مصاريف سيارات");
    return key;
}

QString expenseEnglishLabel(int row, Labels labels) {
    if (labels == Labels::Edit) {
        if (row == 4) return QStringLiteral("Utilities (Water, Electricity, Gas)");
        if (row == 5) return QStringLiteral("Communications (Phone, Internet)");
        if (row == 30) return QStringLiteral("Vehicle Expenses (Fuel, Maintenance)");
    }
    if (labels == Labels::List) {
        switch (row) {
        case 13: return QStringLiteral("Subscriptions");
        case 14: return QStringLiteral("License Fees");
        case 17: return QStringLiteral("Bank Fees");
        case 18: return QStringLiteral("Taxes & Fees");
        case 26: return QStringLiteral("Exhibitions & Conferences");
        default: break;
        }
    }
    return QString::fromUtf8(expenseCategoryRows()[row - 1].english);
}

}  // namespace

namespace ExpenseCategories {

const QStringList& keys() {
    static const QStringList list = [] {
        QStringList out;
        for (const auto& r : expenseCategoryRows()) out.append(QString::fromUtf8(r.key));
        return out;
    }();
    return list;
}

QString displayNameIn(const QString& key, const QString& language, Labels labels) {
    const int row = expenseCategoryRow(key);
    const bool arabic = language == QLatin1String("ar");
    if (row == 0) return arabic ? QStringLiteral("أخرى") : QStringLiteral("Other");
    return arabic ? expenseArabicLabel(row, labels, key) : expenseEnglishLabel(row, labels);
}

QString displayName(const QString& key, Labels labels) {
    return displayNameIn(key, MyTranslation::currentLanguage(), labels);
}

QColor color(const QString& key) {
    const int row = expenseCategoryRow(key);
    if (row == 0) return QColor(QStringLiteral("#8A9BB5"));
    return QColor(QString::fromLatin1(expenseCategoryRows()[row - 1].color));
}

}  // namespace ExpenseCategories
