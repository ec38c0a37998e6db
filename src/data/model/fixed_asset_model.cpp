/*
 * Converts a fixed asset to and from a JSON map, works out its depreciation and remaining life,
 * and supplies its bilingual word lists. Reading goes through readFixedAsset with AssetJsonFields
 * as the source. Writing pairs a list of values with keys() by position, so FixedAssetField,
 * kFixedAssetKeys and the list in toJson must keep one order. The calculations work on optional
 * fields and count absent amounts and lives as 0. The word lists are built once, but their labels
 * are translated on each call.
 */
#include "data/model/fixed_asset_model.h"

#include "core/localization/my_translation.h"
#include "data/model/fixed_asset_fields.h"
#include "core/functions/json_read.h"

#include <stdexcept>

namespace {

// The map's fields by their kind: texts text or absent, anything else refused.
struct AssetJsonFields {
    // A reference, so the map must outlive this object; fromJson uses it only within its own call.
    const QVariantMap& m;
    // The enum value serves as the index into keys(). Returning a reference is sound because that
    // list is static.
    const QString& key(FixedAssetField f) const { return FixedAssetModel::keys().at(f); }
    std::optional<qint64> whole(FixedAssetField f) const { return JsonRead::integer(m, key(f)); }
    std::optional<QString> text(FixedAssetField f) const { return JsonRead::string(m, key(f)); }
    // This source treats both kinds of text alike; the two names exist because readFixedAsset
    // calls both.
    std::optional<QString> own(FixedAssetField f) const { return text(f); }
    double amount(FixedAssetField f) const { return JsonRead::realStrict(m, key(f)); }
    // The text form read as a number; absent when missing or null.
    std::optional<double> number(FixedAssetField f) const {
        // The test comes first because amount() returns a plain double and cannot say "absent".
        if (JsonRead::isNull(m.value(key(f)))) return std::nullopt;
        return amount(f);
    }
    std::optional<QString> branch() const { return JsonRead::textOrNull(m, key(kAssetBranch)); }
};

// An absent field becomes an invalid QVariant, so toJson still writes its key, with a null value.
QVariant assetOut(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant assetOut(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant assetOut(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

FixedAssetModel FixedAssetModel::fromJson(const QVariantMap& m) {
    AssetJsonFields fields{m};
    return readFixedAsset(fields);
}

const QStringList& FixedAssetModel::keys() {
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    static const QStringList list = [] {
        QStringList out;
        for (const char* key : kFixedAssetKeys) out.append(QString::fromLatin1(key));
        return out;
    }();
    return list;
}

QVariantMap FixedAssetModel::toJson() const {
    // One value for each key, in key order. Every entry is a QVariant, so the compiler cannot
    // notice two swapped ones; they would be written under each other's key. A new field needs its
    // place here as well as in the enum, the key array and readFixedAsset.
    const QVariantList values = {
        assetOut(id), assetOut(branchId), assetOut(assetNumber), assetOut(nameAr), assetOut(nameEn),
        assetOut(assetCategory), assetOut(acquisitionDate), assetOut(purchaseCost), assetOut(salvageValue),
        assetOut(usefulLifeYears), assetOut(usefulLifeMonths), assetOut(depreciationMethod),
        assetOut(depreciationRate), assetOut(accumulatedDepreciation), assetOut(netBookValue), assetOut(location),
        assetOut(serialNumber), assetOut(supplierId), assetOut(purchaseInvoiceId), assetOut(assetAccountId),
        assetOut(depreciationExpenseAccountId), assetOut(accumulatedDepreciationAccountId), assetOut(status),
        assetOut(disposalDate), assetOut(disposalAmount), assetOut(disposalType), assetOut(notes),
        assetOut(isActive), assetOut(createdAt), assetOut(updatedAt)};
    QVariantMap out;
    for (qsizetype i = 0; i < keys().size(); ++i) out.insert(keys().at(i), values.at(i));
    return out;
}

// Straight line spreads cost less salvage over the life: 12000 less 2000 over 4 years and 2 months
// is 10000 / 50 = 200 a month. An absent or unknown method gives 0.
double FixedAssetModel::calculateMonthlyDepreciation() const {
    static const QString none;
    const QString& method = depreciationMethod ? *depreciationMethod : none;
    if (method == QLatin1String("straight_line")) {
        const double depreciable = purchaseCost.value_or(0) - salvageValue.value_or(0);
        const qint64 months = usefulLifeYears.value_or(0) * 12 + usefulLifeMonths.value_or(0);
        // Without any life recorded there is nothing to divide by, so the charge is 0.
        if (months == 0) return 0;
        return depreciable / double(months);
    }
    if (method == QLatin1String("declining_balance")) {
        // The cost stands in only when the book value is absent; a book value of 0 is used and
        // gives no charge. The rate is a yearly percentage: 20 on a base of 12000 gives 2400 a
        // year, or 200 a month.
        const double base = netBookValue ? *netBookValue : purchaseCost.value_or(0);
        return depreciationRate.value_or(0) / 100.0 * base / 12.0;
    }
    return 0;
}

// Counts calendar months and ignores the day. An asset with a life of 5 years bought on 2022-03-15
// has, on 2024-01-10, 60 - 22 = 38 months left. The result turns negative once the life is over
// and exceeds the life when the purchase lies after today.
int FixedAssetModel::getRemainingMonths(const QDate& today) const {
    if (!acquisitionDate) return 0;
    // The common "yyyy-MM-dd..." read digit by digit (a depreciation run asks
    // for every asset); anything else through Qt's reader.
    const QString& text = *acquisitionDate;
    // Accepts ASCII digits only, because num() below subtracts u'0'. QChar::isDigit would also let
    // through digits of other scripts.
    const auto digit = [&text](int i) { return text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9'; };
    QDate bought;
    // The size test must come first, since it keeps the at() calls that follow within the text.
    if (text.size() >= 10 && text.at(4) == u'-' && text.at(7) == u'-' && digit(0) && digit(1) && digit(2) && digit(3) &&
        digit(5) && digit(6) && digit(8) && digit(9) && (text.size() == 10 || !text.at(10).isDigit())) {
        const auto num = [&text](int from, int n) {
            int v = 0;
            for (int i = from; i < from + n; ++i) v = v * 10 + (text.at(i).unicode() - u'0');
            return v;
        };
        bought = QDate(num(0, 4), num(5, 2), num(8, 2));
    } else {
        bought = QDate::fromString(acquisitionDate->left(10), Qt::ISODate);
    }
    // Catches both paths: the digit reader can build an impossible date such as 2024-02-30, which
    // QDate marks invalid, and Qt's reader returns an invalid date for text it cannot parse.
    if (!bought.isValid()) throw std::invalid_argument("Invalid date format: " + acquisitionDate->toStdString());
    // In the example above this is 2 * 12 + (1 - 3) = 22.
    const int elapsed = (today.year() - bought.year()) * 12 + (today.month() - bought.month());
    return int(usefulLifeYears.value_or(0) * 12 + usefulLifeMonths.value_or(0)) - elapsed;
}

namespace FixedAssetVocab {

const QList<Entry>& categories() {
    static const QList<Entry> list = {
        {"land", "أراضي", "Land"},           {"building", "مباني", "Buildings"},
        {"vehicle", "سيارات", "Vehicles"},   {"furniture", "أثاث", "Furniture"},
        {"equipment", "معدات", "Equipment"}, {"computer", "أجهزة حاسوب", "Computers"},
        {"other", "أخرى", "Other"}};
    return list;
}

const QList<Entry>& depreciationMethods() {
    static const QList<Entry> list = {{"straight_line", "خطي (Straight Line)", "Straight Line"},
                                      {"declining_balance", "متناقص (Declining Balance)", "Declining Balance"}};
    return list;
}

const QList<Entry>& disposalTypes() {
    static const QList<Entry> list = {
        {"sold", "بيع", "Sold"}, {"scrapped", "تخريد", "Scrapped"}, {"donated", "تبرع", "Donated"}};
    return list;
}

// An unknown value gives an empty text and no error, so a caller can tell that no entry matched.
QString label(const QList<Entry>& list, const QString& value) {
    for (const Entry& e : list)
        if (e.value == value) return translateDatabase(e.arabic, e.english);
    return {};
}

// Gives each entry as a "value" and "label" pair, in list order. The label is the translated text;
// the value is the fixed word that label() looks up.
QList<QVariantMap> options(const QList<Entry>& list) {
    QList<QVariantMap> out;
    for (const Entry& e : list)
        out.append({{QStringLiteral("value"), e.value}, {QStringLiteral("label"), translateDatabase(e.arabic, e.english)}});
    return out;
}

QString statusLabel(const QString& status) {
    // Every status other than "active", an empty one included, gets the disposed label.
    return status == QLatin1String("active") ? translateDatabase("نشط", "Active") : translateDatabase("مستبعد", "Disposed");
}

}  // namespace FixedAssetVocab
