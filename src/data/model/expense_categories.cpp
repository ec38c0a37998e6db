#include "data/model/expense_categories.h"

#include "core/localization/my_translation.h"

#include <QList>
#include "core/constant/kit_palette.h"

namespace {

struct ExpenseCategoryRow {
    const char* key;
    const char* english;
    QColor color;
};

// Row 39's key is spelled with a madda: it matches no labelled row and falls
// to the "Other" label, as every unknown key does.
const QList<ExpenseCategoryRow>& expenseCategoryRows() {
    static const QList<ExpenseCategoryRow> rows{
        {"إيجار", "Rent", KitPalette::red},
        {"رواتب وأجور", "Salaries & Wages", KitPalette::navy},
        {"مواصلات ونقل", "Transportation", KitPalette::green},
        {"مرافق (ماء، كهرباء، غاز)", "Utilities", KitPalette::gold},
        {"اتصالات (هاتف، إنترنت)", "Communications", KitPalette::blue},
        {"مصاريف صيانة وإصلاح", "Maintenance & Repair", KitPalette::Material::brown500},
        {"مصاريف تسويق وإعلانات", "Marketing & Advertising", KitPalette::Material::purple500},
        {"لوازم المكتب", "Office Supplies", KitPalette::blue},
        {"قرطاسية ومواد مكتبية", "Stationery", KitPalette::blue},
        {"معدات وأدوات تشغيل", "Equipment & Tools", KitPalette::navy},
        {"تأمينات مختلفة", "Insurance", KitPalette::blue},
        {"خدمات مهنية (استشارات، محاماة، محاسبة)", "Professional Services", KitPalette::Material::deepPurple500},
        {"اشتراكات وخدمات سحابية", "Subscriptions & Cloud Services", KitPalette::Material::pink500},
        {"رسوم تراخيص وتجديدات", "License & Renewal Fees", KitPalette::gold},
        {"مصاريف سفر وضيافة", "Travel & Hospitality", KitPalette::Material::deepOrange500},
        {"مصاريف تدريب وتطوير", "Training & Development", KitPalette::Material::lime500},
        {"رسوم بنكية وتحويلات", "Bank Fees & Transfers", KitPalette::Material::blueGrey500},
        {"ضرائب ورسوم حكومية", "Taxes & Government Fees", KitPalette::grey},
        {"مواد خام", "Raw Materials", KitPalette::Material::brown500},
        {"تكاليف تصنيع", "Manufacturing Costs", KitPalette::blue},
        {"مصاريف تشغيل الآلات", "Machinery Operation", KitPalette::navy},
        {"مصاريف مخزون وتخزين", "Inventory & Storage", KitPalette::navy},
        {"نفايات/فقد إنتاجي", "Waste/Production Loss", KitPalette::grey},
        {"عمولات بيع", "Sales Commissions", KitPalette::green},
        {"مصاريف توصيل وشحن", "Delivery & Shipping", KitPalette::navy},
        {"تكاليف معارض ومؤتمرات", "Exhibition & Conference Costs", KitPalette::Material::purple500},
        {"مطبوعات دعائية", "Promotional Materials", KitPalette::Material::pink500},
        {"مكافآت وحوافز", "Bonuses & Incentives", KitPalette::gold},
        {"مصاريف ضيافة داخلية", "Internal Hospitality", KitPalette::gold},
        {"مصاريف سيارات (وقود، صيانة)", "Vehicle Expenses", KitPalette::red},
        {"مصاريف اشتراكات ومجلات", "Subscriptions & Magazines", KitPalette::navy},
        {"مصاريف قانونية", "Legal Expenses", KitPalette::Material::deepPurple500},
        {"فوائد قروض", "Loan Interest", KitPalette::red},
        {"فروقات عملة", "Currency Differences", KitPalette::green},
        {"رسوم محاسبية", "Accounting Fees", KitPalette::navy},
        {"خسائر بيع أصول", "Asset Sale Losses", KitPalette::red},
        {"ديون معدومة", "Bad Debts", KitPalette::grey},
        {"مصاريف طارئة", "Emergency Expenses", KitPalette::gold},
        {"آخرى", "Other", KitPalette::grey},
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

QString expenseArabicLabel(int row, const QString& key) {
    if (row == 12) return QStringLiteral("خدمات مهنية");
    if (row == 30) return QStringLiteral("مصاريف سيارات");
    return key;
}

QString expenseEnglishLabel(int row, Labels labels) {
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
    return arabic ? expenseArabicLabel(row, key) : expenseEnglishLabel(row, labels);
}

QString displayName(const QString& key, Labels labels) {
    return displayNameIn(key, MyTranslation::currentLanguage(), labels);
}

QColor color(const QString& key) {
    const int row = expenseCategoryRow(key);
    if (row == 0) return KitPalette::grey;
    return expenseCategoryRows()[row - 1].color;
}

}  // namespace ExpenseCategories
