#include "shop_decade_closures/closures_history_seed.h"

#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/cashier_closure/closures_history_page.h"
#include "widget/general/custom_data_table.h"

// Opening the history over years of closures reads the count, the totals
// and the first screen of rows, not every closure; a row far down the list
// reads a page more.
TEST_F(ShopDecade, ClosuresHistoryReadsWhatItShows) {
    fillClosures();
    const QList<QVariantMap> every = fullRead();
    ASSERT_EQ(every.size(), kClosures);
    {
        SqliteRowsRead read;
        std::unique_ptr<ClosuresHistoryController> c = openHistory();
        ASSERT_EQ(c->status, StatusRequest::success);
        ASSERT_EQ(c->closures.size(), kClosures);
        for (int i = 0; i < 40; ++i) EXPECT_EQ(c->closures.at(i), every.at(i)) << i;
        EXPECT_EQ(shownTotals(c->totals), shownTotals(LocalClosuresHistoryData::_calculateTotals(every)));
        EXPECT_LT(read.rows, 1000) << "rows read to open the history";
        const qint64 opened = read.rows;
        EXPECT_EQ(c->closures.at(kClosures - 1), every.last());
        EXPECT_EQ(c->closures.at(kClosures / 2), every.at(kClosures / 2));
        EXPECT_LT(read.rows - opened, 1000) << "rows read to show closures far down the list";
    }

    // The page as its route opens it: the figures read on a worker, then the
    // rows the table paints.
    window = std::make_unique<RealWindow>();
    SqliteRowsRead read;
    window->open(QStringLiteral("/localClosuresHistoryView"));
    auto* c = Services::find<ClosuresHistoryController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([c] { return !c->isLoadPending() && c->status == StatusRequest::success; }, 8000));
    RealWindow::settle();
    auto* view = qobject_cast<LocalClosuresHistoryView*>(window->page());
    ASSERT_TRUE(view);
    CustomDataTable* table = view->page()->table();
    ASSERT_EQ(table->rowCount(), kClosures);
    EXPECT_EQ(table->cellText(0, 3), every.first().value("id").toString());
    EXPECT_EQ(table->cellText(1, 3), every.at(1).value("id").toString());
    EXPECT_LT(read.rows, 1000) << "rows read to open the page";
}

