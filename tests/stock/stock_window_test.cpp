#include "screen/local_screen/stock/local_stock_view.h"
#include "stock_fixture.h"
#include "support/app_window.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/stock/stock_stat_card.h"
#include "widget/stock/stock_view_parts.h"

#include <QPointer>

namespace {

// The stock screen in the program's window, opened from the menu before and
// after the first day's items arrive.
class StockWindowTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        window.reset();
        StockTest::TearDown();
    }
    static QStringList stats(LocalStockView* v) {
        QStringList out;
        for (StockStatCard* s : v->statCards()) out.append(s->valueText());
        return out;
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(StockWindowTest, CardsCountTheItemsOnEveryVisit) {
    window->open(QStringLiteral("/localStockView"));
    auto* first = window->page<LocalStockView>();
    ASSERT_TRUE(first);
    EXPECT_EQ(stats(first), (QStringList{"0", "0", "0", "0"}));
    // Home closes the pages beneath it: the new page may take the freed
    // page's address, so the first is followed, not compared by address.
    const QPointer<LocalStockView> firstAlive(first);

    // Three items bought (one of them in two units); the menu opens the
    // home page, then the stock screen again.
    const qint64 rice = item(QStringLiteral("أرز"), QStringLiteral("Rice"), QStringLiteral("6281000000017"));
    const qint64 tea = item(QStringLiteral("شاي"), QStringLiteral("Tea"), QStringLiteral("6281000000024"));
    const qint64 salt = item(QStringLiteral("ملح"), QStringLiteral("Salt"), QStringLiteral("6281000000031"));
    stock(rice, QStringLiteral("Bag"), 20);
    stock(rice, QStringLiteral("Box"), 2);
    stock(tea, QStringLiteral("Box"), 4);
    stock(salt, QStringLiteral("Bag"), 0);
    window->push(QStringLiteral("/localHome"));
    window->push(QStringLiteral("/localStockView"));
    auto* again = window->page<LocalStockView>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(firstAlive.isNull() || firstAlive.data() != again) << "the stock page was not made again";
    EXPECT_EQ(stats(again), (QStringList{"3", "4", "2", "1"})) << "items, entries, low, out";
    EXPECT_EQ(again->list()->table()->rowCount(), 4);
}

}  // namespace
