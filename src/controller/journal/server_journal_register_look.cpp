/*
 * Gives the online register its type names, colours and filter keys from a table of its own. The
 * filter takes the leading rows of that table by count, so row order decides both what the filter
 * offers and in which order. Lookups by key search the whole table, and an unknown key falls back
 * to its own text in grey.
 */
#include "controller/journal/server_journal_register_look.h"

#include "core/localization/my_translation.h"
#include "core/constant/kit_palette.h"

namespace OnlineJournalRegisterLook {

namespace {

// One type as the online register shows it. There is no filter flag as in the local table; the
// row's position decides that.
struct OnlineTypeRow {
    const char* key;
    const char* ar;
    const char* en;
    QColor color;
};

// In the filter's order; the last two keys are named only.
const QList<OnlineTypeRow>& onlineTypeRows() {
    static const QList<OnlineTypeRow> rows{
        {"manual", "قيد يدوي", "Manual Entry", KitPalette::navy},
        {"sales_invoice", "فاتورة مبيعات", "Sales Invoice", KitPalette::green},
        {"purchase_invoice", "فاتورة مشتريات", "Purchase Invoice", KitPalette::gold},
        {"receipt_voucher", "سند قبض", "Receipt Voucher", KitPalette::blue},
        {"payment_voucher", "سند صرف", "Payment Voucher", KitPalette::Material::deepOrange500},
        {"salary", "راتب", "Salary", KitPalette::Material::purple500},
        {"depreciation", "إهلاك", "Depreciation", KitPalette::Material::brown500},
        {"asset_purchase", "شراء أصل ثابت", "Asset Purchase", KitPalette::Material::teal500},
        {"asset_disposal", "استبعاد أصل", "Asset Disposal", KitPalette::Material::blueGrey500},
        {"opening_balance", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500},
        {"period_closing", "تقفيل يومية", "Period Closing", KitPalette::Material::deepPurple500},
        {"reversal", "عكس قيد", "Reversal", KitPalette::red},
        {"transfer", "تحويل", "Transfer", KitPalette::Material::cyan500},
        {"bad_debt", "ديون معدومة", "Bad Debt", KitPalette::red},
        {"opening_balance_customer", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500},
        {"opening_balance_supplier", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500},
    };
    return rows;
}

// Must match the table: rows 0 to 13, manual to bad_debt, are offered, and the two opening balance
// rows for customers and suppliers after them are not. A new filter type goes before those two and
// raises this by one; a count above the table's size would index past its end.
constexpr int kOnlineFilterTypeCount = 14;

// The pointer leads into the static table and stays valid; null means the key is not listed.
const OnlineTypeRow* onlineTypeRowOf(const QString& key) {
    for (const OnlineTypeRow& r : onlineTypeRows())
        if (key == QLatin1String(r.key)) return &r;
    return nullptr;
}

}  // namespace

QString referenceTypeName(const QString& key) {
    const OnlineTypeRow* r = onlineTypeRowOf(key);
    // The language is chosen on each call, so the name is not tied to the language of the first
    // lookup.
    return r ? translateDatabase(r->ar, r->en) : key;
}

QColor referenceTypeColor(const QString& key) {
    const OnlineTypeRow* r = onlineTypeRowOf(key);
    return r ? QColor(r->color) : KitPalette::grey;
}

const QList<QString>& filterTypes() {
    // Built once, on the first call, and holds keys only; the page asks referenceTypeName() for
    // the text.
    static const QList<QString> keys = [] {
        QList<QString> out;
        for (int i = 0; i < kOnlineFilterTypeCount; ++i) out.append(QLatin1String(onlineTypeRows()[i].key));
        return out;
    }();
    return keys;
}

}  // namespace OnlineJournalRegisterLook
