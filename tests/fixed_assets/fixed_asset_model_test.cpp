/*
 * Checks the fixed asset model's arithmetic and its mapping of rows, with no database involved.
 * One test runs a table of cases through the monthly depreciation, one moves the query date around
 * a fixed acquisition date, and one sends maps through fromJson and toJson.
 */
#include "data/model/fixed_asset_model.h"
#include "core/functions/json_read.h"
#include "support/navo_test.h"

#include <cmath>

namespace {

struct MonthlyCase {
    const char* method;
    double cost;
    double salvage;
    qint64 years;
    qint64 months;
    std::optional<double> rate;
    std::optional<double> book;
    double expected;
};

}  // namespace

// The worked figures of one month's depreciation, unrounded.
TEST(FixedAssetModelTest, MonthlyDepreciationByMethod) {
    // The second case gives (12000 - 2000) / 60 = 166.67, so salvage comes off before the split. A
    // life of 0 months expects 0 instead of a division by zero. The declining case takes the
    // yearly rate on the book value: 20% of 10000 is 2000, over 12 months 166.67.
    const QList<MonthlyCase> cases = {
        {"straight_line", 12000, 0, 5, 0, {}, {}, 200.0},
        {"straight_line", 12000, 2000, 5, 0, {}, {}, 10000.0 / 60.0},
        {"straight_line", 12000, 0, 0, 0, {}, {}, 0.0},
        {"straight_line", 1200, 0, 0, 6, {}, {}, 200.0},
        {"declining_balance", 12000, 0, 5, 0, 20.0, 10000.0, 20.0 / 100.0 * 10000.0 / 12.0},
        {"declining_balance", 12000, 0, 5, 0, {}, 10000.0, 0.0},
        {"units_of_production", 12000, 0, 5, 0, 20.0, 10000.0, 0.0},
        {"", 12000, 0, 5, 0, 20.0, 10000.0, 0.0},
    };
    for (const MonthlyCase& c : cases) {
        FixedAssetModel a;
        a.depreciationMethod = QString::fromLatin1(c.method);
        a.purchaseCost = c.cost;
        a.salvageValue = c.salvage;
        a.usefulLifeYears = c.years;
        a.usefulLifeMonths = c.months;
        a.depreciationRate = c.rate;
        a.netBookValue = c.book;
        EXPECT_DOUBLE_EQ(a.calculateMonthlyDepreciation(), c.expected) << c.method << " " << c.cost << " " << c.salvage;
    }
    // Read from a row without a book value: the missing value reads as 0.
    const FixedAssetModel read = FixedAssetModel::fromJson({{"depreciation_method", "declining_balance"},
                                                             {"purchase_cost", 10000.0},
                                                             {"depreciation_rate", 20.0}});
    EXPECT_DOUBLE_EQ(read.calculateMonthlyDepreciation(), 0.0);
}

TEST(FixedAssetModelTest, RemainingMonthsCountCalendarMonths) {
    FixedAssetModel a;
    a.acquisitionDate = QStringLiteral("2026-01-31");
    a.usefulLifeYears = 1;
    a.usefulLifeMonths = 0;
    // The day of the month plays no part: 2026-02-01 is one day after the acquisition yet uses up
    // a whole month, 12 - 1 = 11. April 2027 lies 15 months on, and 12 - 15 = -3 is returned as it
    // is, not cut to 0.
    EXPECT_EQ(a.getRemainingMonths(QDate(2026, 1, 31)), 12);
    EXPECT_EQ(a.getRemainingMonths(QDate(2026, 1, 1)), 12);
    EXPECT_EQ(a.getRemainingMonths(QDate(2026, 2, 1)), 11);
    EXPECT_EQ(a.getRemainingMonths(QDate(2027, 4, 1)), -3);
    a.acquisitionDate.reset();
    EXPECT_EQ(a.getRemainingMonths(QDate(2026, 2, 1)), 0);
    a.acquisitionDate = QStringLiteral("31/01/2026");
    EXPECT_THROW(a.getRemainingMonths(QDate(2026, 2, 1)), std::invalid_argument);
}

TEST(FixedAssetModelTest, ReadsRowsStrictlyAndWritesEveryKey) {
    const FixedAssetModel a = FixedAssetModel::fromJson({{"id", 7},
                                                          {"branch_id", 3},
                                                          {"asset_number", "FA-2026-001"},
                                                          {"purchase_cost", "1500"},
                                                          {"useful_life_years", 5}});
    EXPECT_EQ(a.branchId.value_or(""), QStringLiteral("3"));
    // The fallback of -1 tells an empty optional from a real 0: a missing accumulated depreciation
    // must read as 0, while a missing rate stays empty.
    EXPECT_DOUBLE_EQ(a.purchaseCost.value_or(-1), 1500.0);
    EXPECT_DOUBLE_EQ(a.accumulatedDepreciation.value_or(-1), 0.0);
    EXPECT_FALSE(a.depreciationRate.has_value());
    EXPECT_FALSE(a.disposalAmount.has_value());
    const QVariantMap back = a.toJson();
    EXPECT_EQ(back.size(), 30);
    EXPECT_EQ(back.value("branch_id").toString(), QStringLiteral("3"));
    EXPECT_TRUE(back.value("notes").isNull());

    // A numeric string is accepted for the cost above, but text that is no number is not, and the
    // id takes no string at all.
    EXPECT_THROW(FixedAssetModel::fromJson({{"purchase_cost", "abc"}}), JsonRead::RecordReadError);
    EXPECT_THROW(FixedAssetModel::fromJson({{"id", "7"}}), JsonRead::RecordReadError);
    EXPECT_THROW(FixedAssetModel::fromJson({{"name_ar", 5}}), JsonRead::RecordReadError);
}
