#include "stock_fixture.h"
#include "core/functions/app_clock.h"

#include "data/data_source/local/stock/local_stock_data.h"
#include "data/model/stock_model.h"

#include <cmath>

namespace {

QVariantMap stockRowById(const QList<QVariantMap>& rows, qint64 id) {
    for (const QVariantMap& r : rows)
        if (r.value(QStringLiteral("id")).toLongLong() == id) return r;
    return {};
}

}  // namespace

class LocalStockDataTest : public StockTest {
protected:
    LocalStockData data;
};

TEST_F(LocalStockDataTest, EachRowIsPricedOnceAndListedOnce) {
    struct Case {
        const char* name;
        const char* unitName;
        bool catalogueUnit;
        bool twinUnit;                 // a second catalogue unit with the same Arabic name
        QList<double> purchasePrices;  // lines of the item in this unit, oldest first
        double expected;
    };
    const Case cases[] = {
        {"catalogue unit by its Arabic name", "حبة", true, false, {7}, 2.5},
        {"two catalogue units of one Arabic name: the lowest id", "حبة", true, true, {}, 2.5},
        {"English unit name: the newest purchase line", "piece", true, false, {3, 4.25}, 4.25},
        {"no catalogue unit, no purchase", "كيس", false, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 itemId = item(QString::fromUtf8(c.name));
        if (c.catalogueUnit) unit(itemId, QStringLiteral("حبة"), QStringLiteral("piece"), 2.5);
        if (c.twinUnit) unit(itemId, QStringLiteral("حبة"), QStringLiteral("piece 2"), 9);
        for (double p : c.purchasePrices) purchaseLine(QString::number(itemId), QString::fromUtf8(c.unitName), p);
        purchaseLine(QString::number(itemId), QStringLiteral("other"), 99);
        const qint64 id = stock(itemId, QString::fromUtf8(c.unitName), 4);

        const QList<QVariantMap> rows = data.getData();
        int seen = 0;
        for (const QVariantMap& r : rows) seen += r.value(QStringLiteral("id")).toLongLong() == id;
        EXPECT_EQ(seen, 1);
        const QVariantMap row = stockRowById(rows, id);
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("unit_price")).toDouble(), c.expected);
        EXPECT_EQ(row.value(QStringLiteral("branch_id")).toInt(), 0);
        EXPECT_TRUE(row.value(QStringLiteral("branch_name_ar")).isNull());
    }
}

TEST_F(LocalStockDataTest, ListOrderAndRowsOfDeletedItems) {
    const qint64 b = item(QStringLiteral("ب"));
    const qint64 a = item(QStringLiteral("أ"));
    const qint64 older = stock(b, QStringLiteral("حبة"), 1, QStringLiteral("2024-01-01T10:00:00.000"));
    const qint64 newerB = stock(b, QStringLiteral("علبة"), 1, QStringLiteral("2024-06-01T10:00:00.000"));
    const qint64 newerA = stock(a, QStringLiteral("حبة"), 1, QStringLiteral("2024-06-01T10:00:00.000"));
    purchaseLine(QStringLiteral("999"), QStringLiteral("كرتون"), 6);
    const qint64 orphan = stock(999, QStringLiteral("كرتون"), 2, QStringLiteral("2023-01-01T00:00:00.000"));

    const QList<QVariantMap> rows = data.getData();
    QList<qint64> ids;
    for (const QVariantMap& r : rows) ids.append(r.value(QStringLiteral("id")).toLongLong());
    EXPECT_EQ(ids, (QList<qint64>{newerA, newerB, older, orphan}));

    const QVariantMap gone = stockRowById(rows, orphan);
    EXPECT_TRUE(gone.value(QStringLiteral("item_name_ar")).isNull());
    EXPECT_TRUE(gone.value(QStringLiteral("categories_id")).isNull());
    EXPECT_DOUBLE_EQ(gone.value(QStringLiteral("unit_price")).toDouble(), 6);
    const std::optional<StockModel> m = StockModel::fromJson(gone);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->itemName(), QString());
    EXPECT_DOUBLE_EQ(m->total(), 12);
}

TEST_F(LocalStockDataTest, ManualChangeKeepsTheCatalogueUnitInStep) {
    struct Case {
        const char* name;
        double start;
        int unitStart;
        double target;
        int unitAfter;
    };
    const Case cases[] = {
        {"up by 3", 5, 3, 8, 6},
        {"down to nothing never takes the unit below 0", 5, 2, 0, 0},
        {"a negative quantity is written as given", 1, 4, -4, 0},
    };
    prefs().setString(QStringLiteral("id"), QStringLiteral("3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("DELETE FROM stock_adjustments"));
        const qint64 itemId = item(QString::fromUtf8(c.name));
        const qint64 unitId = unit(itemId, QStringLiteral("حبة"), QStringLiteral("piece"), 1, c.unitStart);
        const qint64 id = stock(itemId, QStringLiteral("piece"), c.start);
        const QVariantMap result =
            data.updateStockQuantity(QStringLiteral("جرد"), QStringLiteral("found"), id, QStringLiteral("3"), c.target);
        EXPECT_EQ(result.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
        EXPECT_EQ(result.value(QStringLiteral("message")).toString(), QStringLiteral("تم تحديث المخزون بنجاح"));
        EXPECT_DOUBLE_EQ(stockQuantity(id), c.target);
        EXPECT_EQ(unitQuantity(unitId), c.unitAfter);
        const QList<StockLogged> logged = log();
        ASSERT_EQ(logged.size(), 1);
        EXPECT_EQ(logged.first(), (StockLogged{c.start, c.target, c.target - c.start, "found"}));
        EXPECT_EQ(logged.first().notes, QStringLiteral("جرد"));
        EXPECT_EQ(logged.first().userId.toInt(), 3);
    }

    // A manual change with nothing typed in its notes writes empty text.
    run(QStringLiteral("DELETE FROM stock_adjustments"));
    const qint64 plain = stock(item(QStringLiteral("plain")), QStringLiteral("piece"), 1);
    ASSERT_EQ(data.updateStockQuantity(QString(), QStringLiteral("found"), plain, QStringLiteral("3"), 2)
                  .value(QStringLiteral("status"))
                  .toString(),
              QStringLiteral("success"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(notes) FROM stock_adjustments")).toString(), QStringLiteral("text"));

    const int before = count(QStringLiteral("stock_adjustments"));
    const QVariantMap missing = data.updateStockQuantity({}, QStringLiteral("found"), 4242, {}, 1);
    EXPECT_EQ(missing.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
    EXPECT_EQ(missing.value(QStringLiteral("message")).toString(), QStringLiteral("عنصر المخزون غير موجود"));
    EXPECT_EQ(count(QStringLiteral("stock_adjustments")), before);
}

TEST_F(LocalStockDataTest, HistoryIsTheNewestFiftyWithItemAndUserNames) {
    const qint64 itemId = item(QStringLiteral("قلم"), QStringLiteral("Pen"));
    const qint64 id = stock(itemId, QStringLiteral("حبة"), 1);
    const qint64 other = stock(itemId, QStringLiteral("علبة"), 1);
    const qint64 user = run(QStringLiteral("INSERT INTO myadmin (user_name, name, password) VALUES ('sara', 'سارة', 'x')"))
                            .lastInsertId()
                            .toLongLong();
    for (int i = 0; i < 60; ++i)
        adjustment(id, i, i + 1, QStringLiteral("sale"), QStringLiteral("2024-03-05T07:%1:00.000").arg(i, 2, 10, QLatin1Char('0')),
                   QVariant(), i == 59 ? QVariant(user) : QVariant());
    adjustment(other, 0, 1, QStringLiteral("sale"), QStringLiteral("2025-01-01T00:00:00.000"));

    const QList<QVariantMap> rows = data.getAdjustmentsHistory(id);
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows.first().value(QStringLiteral("old_quantity")).toInt(), 59);
    EXPECT_EQ(rows.last().value(QStringLiteral("old_quantity")).toInt(), 10);
    EXPECT_EQ(rows.first().value(QStringLiteral("item_name_en")).toString(), QStringLiteral("Pen"));
    EXPECT_EQ(rows.first().value(QStringLiteral("user_name")).toString(), QStringLiteral("سارة"));
    EXPECT_TRUE(rows.at(1).value(QStringLiteral("user_name")).isNull());
}

TEST(StockModelTest, ReadsTolerantlyAndRefusesRowsWithoutIds) {
    const QVariantMap full{{"id", "4"}, {"branch_id", 0}, {"items_id", 9}, {"unit_name", "حبة"}, {"quantity", "abc"},
                           {"last_updated", "2024-03-05T07:08:00.000"}, {"unit_price", "2.5"}, {"barcode", "77"}};
    const std::optional<StockModel> m = StockModel::fromJson(full);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->id, 4);
    EXPECT_DOUBLE_EQ(m->quantity, 0);
    EXPECT_EQ(m->lastUpdated, QDateTime(QDate(2024, 3, 5), QTime(7, 8)));
    EXPECT_EQ(m->unitPrice, 2.5);
    EXPECT_FALSE(m->itemNameAr.has_value());
    const QVariantMap back = m->toJson();
    EXPECT_EQ(back.size(), 12);
    EXPECT_TRUE(back.value(QStringLiteral("item_name_ar")).isNull());

    for (const char* key : {"id", "branch_id", "items_id"}) {
        QVariantMap broken = full;
        broken.remove(QString::fromLatin1(key));
        EXPECT_FALSE(StockModel::fromJson(broken).has_value()) << key;
        broken.insert(QString::fromLatin1(key), QStringLiteral("x1"));
        EXPECT_FALSE(StockModel::fromJson(broken).has_value()) << key;
    }
    for (const char* stamp : {"2024-03-05T07:08:00.000", "2024-03-05 07:08:00", "2024-03-05T07:08:00", "2024-03-05T07:08"}) {
        QVariantMap other = full;
        other.insert(QStringLiteral("last_updated"), QString::fromLatin1(stamp));
        EXPECT_EQ(StockModel::fromJson(other)->lastUpdated, QDateTime(QDate(2024, 3, 5), QTime(7, 8))) << stamp;
    }
    QVariantMap undated = full;
    undated.insert(QStringLiteral("last_updated"), QStringLiteral("2024-13-45T99:00:00.000"));
    EXPECT_LE(std::abs(StockModel::fromJson(undated)->lastUpdated.secsTo(AppClock::now())), 5);
    QVariantMap noPrice = full;
    noPrice.insert(QStringLiteral("unit_price"), QVariant());
    EXPECT_FALSE(StockModel::fromJson(noPrice)->unitPrice.has_value());
}
