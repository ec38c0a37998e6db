/*
 * Turns a report record into an ordered list of keyed figures for printing. asRecord brings a
 * value to a QVariantMap, the form the other functions take; figuresOf then walks
 * keysInPrintOrder, drops the keys to leave out and reads the rest as numbers. The order comes
 * from a key's position in labelledKeys, continued by kLateKeys, so that one table sets both the
 * wording and the sequence.
 */
#include "data/model/report_figures.h"

#include "core/functions/json_read.h"

#include <QJsonObject>

#include <algorithm>

namespace ReportFigures {

namespace {

// Keys the producers write after the labelled ones (risk analysis).
constexpr const char* kLateKeys[] = {"risk_level", "overdue_percentage", "over120_percentage", "recommendations"};

// Gives a key's place in the print order, or -1 for a key in neither list. The count runs on from
// one list into the other: net_income is 0, total_amount 36 and risk_level 37.
int keyRank(const QString& key) {
    int rank = 0;
    for (const KeyWords& l : labelledKeys()) {
        if (key == QLatin1String(l.key)) return rank;
        ++rank;
    }
    for (const char* late : kLateKeys) {
        if (key == QLatin1String(late)) return rank;
        ++rank;
    }
    return -1;
}

}  // namespace

const QList<KeyWords>& labelledKeys() {
    // Row order is print order, so moving a row moves its figure, and a key without a row or a
    // late entry prints after all ranked ones. The list is built on the first call and lives until
    // the program ends, so the returned reference stays valid.
    static const QList<KeyWords> keys{
        {"net_income", "صافي الدخل", "Net Income"},
        {"depreciation", "الإهلاك", "Depreciation"},
        {"amortization", "الاستهلاك", "Amortization"},
        {"receivables_change", "التغير في المدينين", "Change in Receivables"},
        {"accounts_receivable", "الذمم المدينة", "Accounts Receivable"},
        {"inventory_change", "التغير في المخزون", "Change in Inventory"},
        {"inventory", "المخزون", "Inventory"},
        {"payables_change", "التغير في الدائنين", "Change in Payables"},
        {"accounts_payable", "الذمم الدائنة", "Accounts Payable"},
        {"tax_change", "التغير في ضريبة القيمة المضافة", "Change in VAT"},
        {"disposal_gain_loss", "أرباح وخسائر بيع الأصول", "Gain or Loss on Asset Disposals"},
        {"other_changes", "تغيرات أخرى", "Other Changes"},
        {"asset_purchases", "مشتريات الأصول", "Asset Purchases"},
        {"asset_disposals", "استبعادات الأصول", "Asset Disposals"},
        {"capital_increase", "زيادة رأس المال", "Capital Increase"},
        {"loans_received", "قروض مستلمة", "Loans Received"},
        {"loans_repaid", "قروض مسددة", "Loans Repaid"},
        {"dividends_paid", "أرباح موزعة", "Dividends Paid"},
        {"drawings", "المسحوبات الشخصية", "Owner Drawings"},
        {"operating_cash_flow", "صافي التشغيل", "Net Operating"},
        {"investing_cash_flow", "صافي الاستثمار", "Net Investing"},
        {"financing_cash_flow", "صافي التمويل", "Net Financing"},
        {"net_cash_change", "صافي التغير في النقدية", "Net Change in Cash"},
        {"net_change", "صافي التغيير", "Net Change"},
        {"beginning_cash", "رصيد البداية", "Beginning Balance"},
        {"opening_balance", "الرصيد الافتتاحي", "Opening Balance"},
        {"ending_cash", "رصيد النهاية", "Ending Balance"},
        {"closing_balance", "الرصيد الختامي", "Closing Balance"},
        {"reconciliation_difference", "فرق التسوية", "Reconciliation Difference"},
        {"current", "الحالية (غير متأخرة)", "Current (Not Overdue)"},
        {"1_30", "1 - 30 يوم", "1 - 30 days"},
        {"31_60", "31 - 60 يوم", "31 - 60 days"},
        {"61_90", "61 - 90 يوم", "61 - 90 days"},
        {"over_90", "أكثر من 90 يوم", "Over 90 days"},
        {"91_120", "91 - 120 يوم", "91 - 120 days"},
        {"over_120", "أكثر من 120 يوم", "Over 120 days"},
        {"total_amount", "الإجمالي", "Total"},
    };
    return keys;
}

std::optional<QVariantMap> asRecord(const QVariant& value) {
    // Null gives an empty record, while a value of another kind gives nullopt, so a caller can
    // tell "nothing there" from "not a record".
    if (JsonRead::isNull(value)) return QVariantMap{};
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return value.toMap();
    case QMetaType::QJsonObject:
        return value.toJsonObject().toVariantMap();
    default:
        return std::nullopt;
    }
}

QStringList keysInPrintOrder(const QVariantMap& record) {
    QStringList known;
    QStringList others;
    // The map walks its keys in sorted order, so the unranked keys end up alphabetical without a
    // sort of their own.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        (keyRank(it.key()) >= 0 ? known : others).append(it.key());
    // Sorted text would put 1_30 and 31_60 before current, since digits come before letters; the
    // rank puts current first, then the day ranges from low to high.
    std::stable_sort(known.begin(), known.end(), [](const QString& a, const QString& b) { return keyRank(a) < keyRank(b); });
    return known + others;
}

// Null prints as an empty text and a text is passed through unchanged, so digits held as text keep
// their own form.
QString plainText(const QVariant& value) {
    if (JsonRead::isNull(value)) return {};
    if (value.typeId() == QMetaType::QString) return value.toString();
    // Whole numbers print without a decimal point ("12", not "12.0").
    if (JsonRead::isInteger(value)) return QString::number(value.toLongLong());
    return JsonRead::textOf(value);
}

QList<KeyedFigure> figuresOf(const QVariantMap& record, const QStringList& leftOut) {
    QList<KeyedFigure> figures;
    // Each kept value is read as a number whatever it holds, so a key whose value is words or a
    // list belongs in leftOut. The names in leftOut must match the keys exactly.
    for (const QString& key : keysInPrintOrder(record))
        if (!leftOut.contains(key)) figures.append({key, JsonRead::safeDouble(record.value(key))});
    return figures;
}

}  // namespace ReportFigures
