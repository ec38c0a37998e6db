/*
 * Checks how a depreciation record is read from JSON and written back as a map. Test texts go in
 * as a variant map or as a QJsonObject, and the result is compared field by field or must throw.
 * Amounts are read loosely, ids and texts strictly, and the nested asset is filled from the same
 * flat keys as the record. The tests share no state.
 */
#include "data/model/depreciation_entry_model.h"
#include "core/functions/json_read.h"
#include "support/qstring_printer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Text that does not parse gives an empty map, so a typo in a literal would act like the {} case.
QVariantMap mapOf(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object().toVariantMap(); }

// In the expected values nullopt means no value, which is not the same as 0. A missing amount
// reads as 0, but text that is no number, such as "x", reads as nullopt.
struct ReadCase {
    const char* json;
    std::optional<qint64> assetId;
    std::optional<double> amount;
    std::optional<double> accumulated;
    std::optional<double> book;
};

}  // namespace

// Both readers (a map and a reply object) give the same record.
TEST(DepreciationRecord, ReadsIdsAndAmountsTolerantly) {
    // A null asset_id falls back to fixed_asset_id, which gives 8 in the third case. With both
    // totals present accumulated wins over accumulated_depreciation, so the fourth case gives 55
    // and not 99.
    const ReadCase cases[] = {
        {R"({"asset_id": 7, "depreciation_amount": 12.5, "accumulated": 100, "net_book_value": 900})", 7, 12.5, 100, 900},
        {R"({"fixed_asset_id": 7, "depreciation_amount": "12.5"})", 7, 12.5, 0, 0},
        {R"({"asset_id": null, "fixed_asset_id": 8, "accumulated_depreciation": "40"})", 8, 0, 40, 0},
        {R"({"asset_id": 3, "accumulated": "55", "accumulated_depreciation": 99})", 3, 0, 55, 0},
        {R"({"asset_id": 3, "depreciation_amount": "x", "net_book_value": " 10 "})", 3, std::nullopt, 0, 10},
        {R"({})", std::nullopt, 0, 0, 0},
    };
    for (const ReadCase& c : cases) {
        for (const DepreciationEntryModel& e :
             {DepreciationEntryModel::fromJson(mapOf(c.json)),
              DepreciationEntryModel::fromJsonObject(QJsonDocument::fromJson(QByteArray(c.json)).object())}) {
            EXPECT_EQ(e.assetId, c.assetId) << c.json;
            // The nested asset must exist even for {}, where its id is nullopt.
            EXPECT_EQ(e.asset->id, c.assetId) << c.json;
            EXPECT_EQ(e.depreciationAmount, c.amount) << c.json;
            EXPECT_EQ(e.accumulatedDepreciation, c.accumulated) << c.json;
            EXPECT_EQ(e.netBookValue, c.book) << c.json;
            EXPECT_EQ(e.asset->accumulatedDepreciation, c.accumulated) << c.json;
        }
    }
}

TEST(DepreciationRecord, WrongKindsFailTheRead) {
    // Amounts may come as text, but ids and the posted flag may not: "7" throws, and so does the
    // fraction 1.5. Text fields refuse numbers in the same way.
    for (const char* json : {R"({"asset_id": "7"})", R"({"is_posted": "1"})", R"({"fixed_asset_id": "2"})",
                             R"({"asset_id": 1, "asset_number": 44})", R"({"id": 1.5})", R"({"period_date": 202601})"}) {
        EXPECT_THROW(DepreciationEntryModel::fromJson(mapOf(json)), JsonRead::RecordReadError) << json;
        EXPECT_THROW(DepreciationEntryModel::fromJsonObject(QJsonDocument::fromJson(QByteArray(json)).object()),
                     JsonRead::RecordReadError)
            << json;
    }
}

TEST(DepreciationRecord, NestedAssetHoldsOnlyNumberNamesAndTotals) {
    const DepreciationEntryModel only = DepreciationEntryModel::fromJson(
        mapOf(R"({"asset_id": 4, "asset_name": "Van", "asset_number": "FA-1", "accumulated": 30, "net_book_value": 70})"));
    // A lone asset_name fills both language names.
    EXPECT_EQ(only.asset->nameAr, QStringLiteral("Van"));
    EXPECT_EQ(only.asset->nameEn, QStringLiteral("Van"));
    EXPECT_EQ(only.asset->assetNumber, QStringLiteral("FA-1"));
    EXPECT_FALSE(only.asset->purchaseCost);
    EXPECT_FALSE(only.asset->salvageValue);
    EXPECT_FALSE(only.asset->depreciationExpenseAccountId);
    EXPECT_FALSE(only.asset->accumulatedDepreciationAccountId);
    EXPECT_FALSE(only.asset->assetAccountId);

    const DepreciationEntryModel both =
        DepreciationEntryModel::fromJson(mapOf(R"({"asset_id": 4, "name_ar": "سيارة", "name_en": "Car"})"));
    EXPECT_EQ(both.asset->nameAr, QStringLiteral("سيارة"));
    EXPECT_EQ(both.asset->nameEn, QStringLiteral("Car"));
}

TEST(DepreciationRecord, FreshRecordWritesNullsAndNotPosted) {
    DepreciationEntryModel e;
    e.assetId = 5;
    e.periodDate = QStringLiteral("2026-03");
    e.depreciationAmount = 5;
    e.accumulatedDepreciation = 15;
    e.netBookValue = 85;
    e.isPosted = 0;
    const QVariantMap m = e.toJson();
    EXPECT_EQ(QStringList(m.keys()).size(), 10);
    // An absent key also gives a null value, so the size check and the loop over keys() are what
    // show that keys are written.
    for (const char* key : {"id", "journal_entry_id", "notes", "created_at"}) EXPECT_TRUE(m.value(key).isNull()) << key;
    EXPECT_EQ(m.value("is_posted").toInt(), 0);
    // A null would also convert to 0, so the flag is checked for null separately.
    EXPECT_FALSE(m.value("is_posted").isNull());
    EXPECT_EQ(m.value("fixed_asset_id").toLongLong(), 5);
    EXPECT_DOUBLE_EQ(m.value("depreciation_amount").toDouble(), 5);
    EXPECT_FALSE(m.contains("asset"));
    for (const QString& k : DepreciationEntryModel::keys()) EXPECT_TRUE(m.contains(k)) << k.toStdString();
}
