#include "stock_fixture.h"

#include "controller/stock/stock_adjustments_history_controller.h"
#include "controller/stock/stock_adjustment_reasons.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/stock/local_stock_store.h"

namespace {

QStringList historyReasons(const QList<QVariantMap>& rows) {
    QStringList out;
    for (const QVariantMap& r : rows) out.append(r.value(QStringLiteral("reason")).toString());
    return out;
}

}  // namespace

class StockHistoryTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        const qint64 id = stock(item(QStringLiteral("قهوة abc")), QStringLiteral("حبة"), 3);
        stockId = QString::number(id);
        const auto at = [this](qint64 secondsAgo) {
            return now.addSecs(-secondsAgo).toString(Qt::ISODateWithMs);
        };
        // Newest first once loaded.
        adjustment(id, 0, 5, QStringLiteral("purchase"), at(3600), QStringLiteral("وصلت شحنة XabcY"));
        adjustment(id, 5, 7, QStringLiteral("purchase_edit"), at(6 * 86400 + 23 * 3600));
        adjustment(id, 7, 4, QStringLiteral("sale"), at(7 * 86400), QStringLiteral("INV-1"));
        adjustment(id, 4, 3, QStringLiteral("damage"), at(20 * 86400));
        // Stored by SQLite's own default form, with a blank between date and time.
        adjustment(id, 3, 3, QStringLiteral("manual_adjustment"), QStringLiteral("2024-01-02 09:15:00"));
    }
    void load(StockAdjustmentsHistoryController& c) {
        c.setClockForTesting(now);
        c.getData();
    }
    const QDateTime now{QDate(2024, 3, 10), QTime(12, 0)};
    QString stockId;
};

TEST_F(StockHistoryTest, FiltersRunInOrderAndTheCountsFollowTheShownRows) {
    StockAdjustmentsHistoryController c(std::make_unique<LocalStockStore>(), stockId);
    load(c);
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(historyReasons(c.displayedAdjustments()),
              (QStringList{"purchase", "purchase_edit", "sale", "damage", "manual_adjustment"}));
    EXPECT_EQ(c.totalCount(), 5);
    EXPECT_EQ(c.increaseCount(), 2);
    EXPECT_EQ(c.decreaseCount(), 2);
    EXPECT_EQ(c.purchaseCount(), 2) << "purchase and purchase_edit";
    EXPECT_EQ(c.saleCount(), 1);

    struct Case {
        const char* period;
        const char* reason;
        const char* type;
        QStringList shown;
    };
    const Case cases[] = {
        {"today", "all", "all", {"purchase"}},
        {"week", "all", "all", {"purchase", "purchase_edit"}},  // exactly 7 days ago is out
        {"month", "all", "all", {"purchase", "purchase_edit", "sale"}},
        {"all", "purchase", "all", {"purchase"}},
        {"all", "all", "increase", {"purchase", "purchase_edit"}},
        {"all", "all", "decrease", {"sale", "damage"}},  // a difference of 0 passes neither
        {"month", "all", "decrease", {"sale"}},
        {"all", "damage", "all", {"damage"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(k.period, k.reason, k.type).toStdString());
        c.resetFilters();
        c.filterByDate(QString::fromLatin1(k.period));
        c.filterByReason(QString::fromLatin1(k.reason));
        c.filterByType(QString::fromLatin1(k.type));
        EXPECT_EQ(historyReasons(c.displayedAdjustments()), k.shown);
        EXPECT_EQ(c.totalCount(), k.shown.size());
    }

    // Searching matches the Arabic item name and notes, any case; a filter change drops it.
    c.resetFilters();
    c.search(QStringLiteral("ABC"));
    EXPECT_EQ(c.totalCount(), 5) << "every row carries the item's name";
    c.search(QStringLiteral("xABCy"));
    EXPECT_EQ(historyReasons(c.displayedAdjustments()), (QStringList{"purchase"}));
    EXPECT_EQ(c.increaseCount(), 1);
    EXPECT_EQ(c.saleCount(), 0);
    c.filterByDate(QStringLiteral("month"));
    EXPECT_EQ(c.totalCount(), 3);
}

TEST_F(StockHistoryTest, LoadOutcomesAndHowRowsRead) {
    StockAdjustmentsHistoryController broken(std::make_unique<LocalStockStore>(), QStringLiteral("7x"));
    load(broken);
    EXPECT_EQ(broken.statusRequest(), StatusRequest::failure);
    StockAdjustmentsHistoryController none(std::make_unique<LocalStockStore>(), std::nullopt);
    load(none);
    EXPECT_EQ(none.statusRequest(), StatusRequest::empty);
    EXPECT_EQ(none.totalCount(), 0);

    using H = StockAdjustmentsHistoryController;
    EXPECT_EQ(H::_formatDate(QDateTime(QDate(2024, 3, 5), QTime(7, 8))), QStringLiteral("05/03/2024 07:08"));
    EXPECT_EQ(H::_formatDate(H::createdAt({{"created_at", "2024-01-02 09:15:00"}})), QStringLiteral("02/01/2024 09:15"));
    EXPECT_DOUBLE_EQ(H::number({{"difference", "abc"}}, QStringLiteral("difference")), 0);
    EXPECT_DOUBLE_EQ(H::number({}, QStringLiteral("difference")), 0);

    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(StockAdjustmentReasons::format(QStringLiteral("purchase")), QStringLiteral("Purchases"));
    EXPECT_EQ(StockAdjustmentReasons::format(QStringLiteral("transfer_in")), QStringLiteral("transfer_in"));
    EXPECT_EQ(StockAdjustmentReasons::color(QStringLiteral("transfer_in")), QColor(0x8E8E8E));
    EXPECT_EQ(StockAdjustmentReasons::format(QStringLiteral("transfer_in"), true), txt("1393"));
    EXPECT_EQ(StockAdjustmentReasons::color(QStringLiteral("theft")), QColor(Qt::black));
}
