/*
 * Maps an entry's reference type to a name and colour, and its flags and totals to a badge and the
 * allowed actions. One static table feeds the names, colours and filter keys, so a new type needs
 * only a row there. The entry checks keep no state and read just the model they are given,
 * counting an unset flag as 0.
 */
#include "controller/journal/journal_register_look.h"

#include "core/localization/my_translation.h"
#include "data/domain/posting/ledger_rules.h"

#include <cmath>
#include "core/constant/kit_palette.h"

namespace JournalRegisterLook {

namespace {

// One reference type: the stored key, its name in both languages, its colour and whether the type
// filter offers it.
struct TypeRow {
    const char* key;
    const char* ar;
    const char* en;
    QColor color;
    bool inFilter;
};

// Shared by unknown types and by the Unposted badge.
const QColor kGrey = KitPalette::grey;

// Built on the first call and never changed, so pointers into it stay valid. Row order is the
// filter's order; both languages are kept and the choice between them is made at each lookup.
const QList<TypeRow>& typeRows() {
    static const QList<TypeRow> rows{
        {"manual", "قيد يدوي", "Manual Entry", KitPalette::navy, true},
        {"sales_invoice", "فاتورة مبيعات", "Sales Invoice", KitPalette::green, true},
        {"purchase_invoice", "فاتورة مشتريات", "Purchase Invoice", KitPalette::gold, true},
        {"receipt_voucher", "سند قبض", "Receipt Voucher", KitPalette::blue, true},
        {"payment_voucher", "سند صرف", "Payment Voucher", KitPalette::Material::deepOrange500, true},
        {"salary", "راتب", "Salary", KitPalette::Material::purple500, true},
        {"depreciation", "إهلاك", "Depreciation", KitPalette::Material::brown500, true},
        {"asset_purchase", "شراء أصل", "Asset Purchase", KitPalette::Material::teal500, true},
        {"asset_disposal", "استبعاد أصل", "Asset Disposal", KitPalette::Material::blueGrey500, true},
        {"opening_balance", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500, true},
        {"opening_balance_customer", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500, false},
        {"opening_balance_supplier", "رصيد افتتاحي", "Opening Balance", KitPalette::Material::indigo500, false},
        {"bad_debt", "ديون معدومة", "Bad Debt", KitPalette::red, false},
        {"period_closing", "إقفال فترة", "Period Closing", KitPalette::grey, false},
        {"reversal", "قيد عكسي", "Reversal", KitPalette::grey, false},
        {"transfer", "تحويل", "Transfer", KitPalette::grey, false},
    };
    return rows;
}

// Returns null for a key outside the table; callers must handle that.
const TypeRow* typeRowOf(const QString& key) {
    for (const TypeRow& r : typeRows())
        if (key == QLatin1String(r.key)) return &r;
    return nullptr;
}

}  // namespace

QString referenceTypeName(const QString& key) {
    const TypeRow* r = typeRowOf(key);
    // An unknown key is shown as itself, so an entry of a new type still has a readable label.
    return r ? translateDatabase(r->ar, r->en) : key;
}

QColor referenceTypeColor(const QString& key) {
    const TypeRow* r = typeRowOf(key);
    return r ? QColor(r->color) : kGrey;
}

const QList<QString>& filterTypes() {
    // Collected once from the flagged rows. Only keys are cached, no translated text, so the list
    // does not depend on the language.
    static const QList<QString> keys = [] {
        QList<QString> out;
        for (const TypeRow& r : typeRows())
            if (r.inFilter) out.append(QLatin1String(r.key));
        return out;
    }();
    return keys;
}

Badge statusBadge(const JournalEntryModel& e) {
    // Reversal is tested first, so a reversed entry shows Reversed whatever its posted flag or
    // totals say.
    if (e.isReversed.value_or(0) == 1) return {translateDatabase("معكوس", "Reversed"), KitPalette::red};
    // Balance outranks the posted flag: a posted entry with debit 100 and credit 90 shows
    // Unbalanced, not Posted.
    if (LedgerRules::balances(e.totalDebit, e.totalCredit)) {
        if (e.isPosted.value_or(0) == 1) return {translateDatabase("مرحّل", "Posted"), KitPalette::green};
        return {translateDatabase("غير مرحّل", "Unposted"), kGrey};
    }
    return {translateDatabase("غير متوازن", "Unbalanced"), KitPalette::gold};
}

bool totalsBalance(const QList<JournalEntryModel>& entries, double* debit, double* credit) {
    return LedgerRules::entriesBalance(entries, debit, credit);
}

bool canPost(const JournalEntryModel& e) {
    // An unset posted flag counts as a draft, but an unset type does not count as manual. Totals
    // are not looked at here.
    return e.isPosted.value_or(0) == 0 && e.referenceType.value_or(QString()) == QLatin1String("manual");
}

bool canReverse(const JournalEntryModel& e) {
    // Needs the posted flag at 1 where canPost() needs 0, so the two are never both true for one
    // entry.
    return e.isPosted.value_or(0) == 1 && e.isReversed.value_or(0) == 0 &&
           e.referenceType.value_or(QString()) == QLatin1String("manual") && e.isReversingEntry.value_or(0) == 0;
}

}  // namespace JournalRegisterLook
