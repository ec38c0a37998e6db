#pragma once

#include "core/functions/app_clock.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One fixed asset of either system: a "fixed_assets" row or one item of the
// server's asset list. Every member may be absent. Keys are the column names.
class FixedAssetModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;
    std::optional<QString> assetNumber;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> assetCategory;
    std::optional<QString> acquisitionDate;
    std::optional<double> purchaseCost;
    std::optional<double> salvageValue;
    std::optional<qint64> usefulLifeYears;
    std::optional<qint64> usefulLifeMonths;
    std::optional<QString> depreciationMethod;
    std::optional<double> depreciationRate;
    std::optional<double> accumulatedDepreciation;
    std::optional<double> netBookValue;
    std::optional<QString> location;
    std::optional<QString> serialNumber;
    std::optional<qint64> supplierId;
    std::optional<qint64> purchaseInvoiceId;
    std::optional<qint64> assetAccountId;
    std::optional<qint64> depreciationExpenseAccountId;
    std::optional<qint64> accumulatedDepreciationAccountId;
    std::optional<QString> status;
    std::optional<QString> disposalDate;
    std::optional<double> disposalAmount;
    std::optional<QString> disposalType;
    std::optional<QString> notes;
    std::optional<qint64> isActive;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Ids, lives, accounts and is_active must be integers; texts must be
    // texts; cost, salvage, accumulated and book value read their text form as
    // a number (absent = 0); rate and disposal amount likewise but stay absent.
    // Anything else throws JsonRead::RecordReadError.
    static FixedAssetModel fromJson(const QVariantMap& map);
    // All thirty keys; absent members as null.
    QVariantMap toJson() const;
    static const QStringList& keys();

    // One month's depreciation by the asset's method, unrounded.
    double calculateMonthlyDepreciation() const;
    // Months of life left as of `today` (may be negative). Throws
    // std::invalid_argument when the acquisition date is not "yyyy-MM-dd".
    int getRemainingMonths(const QDate& today = AppClock::today()) const;
};

// The vocabularies every asset screen shows, with their texts.
namespace FixedAssetVocab {

struct Entry {
    QString value;
    QString arabic;
    QString english;
};

// land, building, vehicle, furniture, equipment, computer, other.
const QList<Entry>& categories();
// The two methods the forms offer.
const QList<Entry>& depreciationMethods();
const QList<Entry>& disposalTypes();
// The entry's text in the interface language (Arabic for "ar"); empty for an
// unknown value.
QString label(const QList<Entry>& list, const QString& value);
// value/label maps of a list, labels in the interface language now.
QList<QVariantMap> options(const QList<Entry>& list);
QString statusLabel(const QString& status);

}  // namespace FixedAssetVocab
