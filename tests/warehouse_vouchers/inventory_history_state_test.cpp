#include "controller/warehouse_vouchers/inventory_history_state.h"
#include "support/navo_test.h"

#include <map>

namespace {

InventoryReportModel countNumbered(qint64 id) {
    InventoryReportModel r;
    r.id = id;
    r.totalItems = 9;  // stored totals, whatever the lines say
    return r;
}

QList<InventoryReportItemModel> linesFor(qint64 reportId, int n) {
    QList<InventoryReportItemModel> out;
    for (int i = 0; i < n; ++i) {
        InventoryReportItemModel l;
        l.reportId = reportId;
        l.itemId = i + 1;
        out.append(l);
    }
    return out;
}

TEST(InventoryHistoryState, LateLinesOfAnEarlierChoiceAreDropped) {
    std::map<qint64, std::function<void(QList<InventoryReportItemModel>)>> waiting;
    InventoryHistoryState h([&](qint64 id, auto done) { waiting[id] = std::move(done); });
    h.setSearch("abc");
    h.choose(countNumbered(1));
    EXPECT_TRUE(h.search().isEmpty());
    h.choose(countNumbered(2));
    waiting[2](linesFor(2, 3));
    waiting[1](linesFor(1, 5));  // arrives last, for a count no longer chosen
    ASSERT_TRUE(h.chosen().has_value());
    EXPECT_EQ(h.chosen()->id, 2);
    EXPECT_EQ(h.chosen()->totalItems, 9);
    ASSERT_EQ(h.lines().size(), 3);
    for (const auto& l : h.lines()) EXPECT_EQ(l.reportId, 2);
    EXPECT_FALSE(h.loadingLines());

    // Coming back to the first count asks again instead of reusing the stale answer.
    h.choose(countNumbered(1));
    EXPECT_TRUE(h.lines().isEmpty());
    EXPECT_TRUE(h.loadingLines());
    waiting[1](linesFor(1, 5));
    EXPECT_EQ(h.lines().size(), 5);
}

}  // namespace
