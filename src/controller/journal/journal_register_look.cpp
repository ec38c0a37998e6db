#include "controller/journal/journal_register_look.h"

#include "core/localization/my_translation.h"

#include <cmath>

namespace JournalRegisterLook {

namespace {

struct TypeRow {
    const char* key;
    const char* ar;
    const char* en;
    QRgb color;
    bool inFilter;
};

const QColor kGrey(0x8A, 0x9B, 0xB5);

const QList<TypeRow>& typeRows() {
    static const QList<TypeRow> rows{
        {"manual", "قيد يدوي", "Manual Entry", 0x1F3A6E, true},
        {"sales_invoice", "فاتورة مبيعات", "Sales Invoice", 0x3D6B2A, true},
        {"purchase_invoice", "فاتورة مشتريات", "Purchase Invoice", 0xC9A84C, true},
        {"receipt_voucher", "سند قبض", "Receipt Voucher", 0x2D5AA0, true},
        {"payment_voucher", "سند صرف", "Payment Voucher", 0xFF5722, true},
        {"salary", "راتب", "Salary", 0x9C27B0, true},
        {"depreciation", "إهلاك", "Depreciation", 0x795548, true},
        {"asset_purchase", "شراء أصل", "Asset Purchase", 0x009688, true},
        {"asset_disposal", "استبعاد أصل", "Asset Disposal", 0x607D8B, true},
        {"opening_balance", "رصيد افتتاحي", "Opening Balance", 0x3F51B5, true},
        {"opening_balance_customer", "رصيد افتتاحي", "Opening Balance", 0x3F51B5, false},
        {"opening_balance_supplier", "رصيد افتتاحي", "Opening Balance", 0x3F51B5, false},
        {"bad_debt", "ديون معدومة", "Bad Debt", 0xC0392B, false},
        {"period_closing", "إقفال فترة", "Period Closing", 0x8A9BB5, false},
        {"reversal", "قيد عكسي", "Reversal", 0x8A9BB5, false},
        {"transfer", "تحويل", "Transfer", 0x8A9BB5, false},
    };
    return rows;
}

const TypeRow* typeRowOf(const QString& key) {
    for (const TypeRow& r : typeRows())
        if (key == QLatin1String(r.key)) return &r;
    return nullptr;
}

}  // namespace

QString referenceTypeName(const QString& key) {
    const TypeRow* r = typeRowOf(key);
    return r ? translateDatabase(r->ar, r->en) : key;
}

QColor referenceTypeColor(const QString& key) {
    const TypeRow* r = typeRowOf(key);
    return r ? QColor(r->color) : kGrey;
}

const QList<QString>& filterTypes() {
    static const QList<QString> keys = [] {
        QList<QString> out;
        for (const TypeRow& r : typeRows())
            if (r.inFilter) out.append(QLatin1String(r.key));
        return out;
    }();
    return keys;
}

Badge statusBadge(const JournalEntryModel& e) {
    if (e.isReversed.value_or(0) == 1) return {translateDatabase("معكوس", "Reversed"), QColor(0xC0, 0x39, 0x2B)};
    if (std::fabs(e.totalDebit - e.totalCredit) < 0.01) {
        if (e.isPosted.value_or(0) == 1) return {translateDatabase("مرحّل", "Posted"), QColor(0x3D, 0x6B, 0x2A)};
        return {translateDatabase("غير مرحّل", "Unposted"), kGrey};
    }
    return {translateDatabase("غير متوازن", "Unbalanced"), QColor(0xC9, 0xA8, 0x4C)};
}

bool totalsBalance(const QList<JournalEntryModel>& entries, double* debit, double* credit) {
    double d = 0;
    double c = 0;
    for (const JournalEntryModel& e : entries) {
        d += e.totalDebit;
        c += e.totalCredit;
    }
    if (debit) *debit = d;
    if (credit) *credit = c;
    return std::fabs(d - c) < 0.01;
}

bool canPost(const JournalEntryModel& e) {
    return e.isPosted.value_or(0) == 0 && e.referenceType.value_or(QString()) == QLatin1String("manual");
}

bool canReverse(const JournalEntryModel& e) {
    return e.isPosted.value_or(0) == 1 && e.isReversed.value_or(0) == 0 &&
           e.referenceType.value_or(QString()) == QLatin1String("manual") && e.isReversingEntry.value_or(0) == 0;
}

}  // namespace JournalRegisterLook
