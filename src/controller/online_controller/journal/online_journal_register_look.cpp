/*
 * Gives the journal register the names, colors and filter order of its reference types. All three
 * public functions read one table, by key for the name and color and by position for the filter,
 * so the order of the rows matters as much as their content.
 */
#include "controller/online_controller/journal/online_journal_register_look.h"

#include "core/localization/my_translation.h"

namespace OnlineJournalRegisterLook {

namespace {

struct OnlineTypeRow {
    const char* key;
    const char* ar;
    const char* en;
    // Written as 0xRRGGBB without alpha; the QColor made from it is opaque.
    QRgb color;
};

// In the filter's order; the last two keys are named only.
const QList<OnlineTypeRow>& onlineTypeRows() {
    // Built once, on first use. A type meant for the filter has to stand before the last two rows,
    // and kOnlineFilterTypeCount has to grow with it.
    static const QList<OnlineTypeRow> rows{
        {"manual", "قيد يدوي", "Manual Entry", 0x1F3A6E},
        {"sales_invoice", "فاتورة مبيعات", "Sales Invoice", 0x3D6B2A},
        {"purchase_invoice", "فاتورة مشتريات", "Purchase Invoice", 0xC9A84C},
        {"receipt_voucher", "سند قبض", "Receipt Voucher", 0x2D5AA0},
        {"payment_voucher", "سند صرف", "Payment Voucher", 0xFF5722},
        {"salary", "راتب", "Salary", 0x9C27B0},
        {"depreciation", "إهلاك", "Depreciation", 0x795548},
        {"asset_purchase", "شراء أصل ثابت", "Asset Purchase", 0x009688},
        {"asset_disposal", "استبعاد أصل", "Asset Disposal", 0x607D8B},
        {"opening_balance", "رصيد افتتاحي", "Opening Balance", 0x3F51B5},
        {"period_closing", "تقفيل يومية", "Period Closing", 0x673AB7},
        {"reversal", "عكس قيد", "Reversal", 0xC0392B},
        {"transfer", "تحويل", "Transfer", 0x00BCD4},
        {"bad_debt", "ديون معدومة", "Bad Debt", 0xC0392B},
        {"opening_balance_customer", "رصيد افتتاحي", "Opening Balance", 0x3F51B5},
        {"opening_balance_supplier", "رصيد افتتاحي", "Opening Balance", 0x3F51B5},
    };
    return rows;
}

// The table has 16 rows and the filter takes the first 14. A value above 16 would read past its
// end.
constexpr int kOnlineFilterTypeCount = 14;

// The match is exact, including case. The pointer leads into the static table, so it stays valid;
// null means an unknown key.
const OnlineTypeRow* onlineTypeRowOf(const QString& key) {
    for (const OnlineTypeRow& r : onlineTypeRows())
        if (key == QLatin1String(r.key)) return &r;
    return nullptr;
}

}  // namespace

QString referenceTypeName(const QString& key) {
    const OnlineTypeRow* r = onlineTypeRowOf(key);
    // An unknown key is shown as it is.
    return r ? translateDatabase(r->ar, r->en) : key;
}

QColor referenceTypeColor(const QString& key) {
    const OnlineTypeRow* r = onlineTypeRowOf(key);
    return r ? QColor(r->color) : QColor(0x8A, 0x9B, 0xB5);
}

const QList<QString>& filterTypes() {
    // Holds keys, not translated names, so keeping it for the whole run is unaffected by a change
    // of language.
    static const QList<QString> keys = [] {
        QList<QString> out;
        for (int i = 0; i < kOnlineFilterTypeCount; ++i) out.append(QLatin1String(onlineTypeRows()[i].key));
        return out;
    }();
    return keys;
}

}  // namespace OnlineJournalRegisterLook
