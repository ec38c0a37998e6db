#include "stock_fixture.h"

#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/stock/local_stock_store.h"

namespace {

QList<double> stockQuantities(const QList<StockModel>& rows) {
    QList<double> out;
    for (const StockModel& m : rows) out.append(m.quantity);
    return out;
}

}  // namespace

class LocalStockControllerTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
    }
    // Rows of quantities 0, 3, 5, 6 and -2, the newest first in that order.
    void seedFive() {
        const double quantities[] = {0, 3, 5, 6, -2};
        const char* names[] = {"Tea", "Rice", "Sugar", "Salt", "Milk"};
        for (int i = 0; i < 5; ++i) {
            const qint64 id = item(QString::fromLatin1(names[i]) + QStringLiteral(" ar"), QString::fromLatin1(names[i]),
                                   QStringLiteral("BC%1").arg(i));
            stock(id, i == 2 ? QStringLiteral("KILO") : QStringLiteral("حبة"), quantities[i],
                  QStringLiteral("2024-03-0%1T10:00:00.000").arg(9 - i));
        }
    }
    StockViewController c{std::make_unique<LocalStockStore>()};
};

TEST_F(LocalStockControllerTest, FiltersSearchAndStatisticsFollowWhatIsShown) {
    c.getData();
    EXPECT_EQ(c.statusRequest(), StatusRequest::empty);
    EXPECT_EQ(c.totalEntries() + c.totalItems() + c.lowStockCount() + c.outOfStockCount(), 0);

    seedFive();
    c.getData();
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(stockQuantities(c.displayedStock()), (QList<double>{0, 3, 5, 6, -2}));
    EXPECT_EQ(c.totalEntries(), 5);
    EXPECT_EQ(c.lowStockCount(), 2);
    EXPECT_EQ(c.outOfStockCount(), 1);

    c.filterByLowStock();
    EXPECT_EQ(stockQuantities(c.displayedStock()), (QList<double>{0, 3, 5, -2}));
    EXPECT_EQ(c.lowStockCount(), 2);
    EXPECT_EQ(c.outOfStockCount(), 1);

    // Lower-cased, not trimmed, and kept through a filter change.
    c.search(QStringLiteral("kilo"));
    EXPECT_EQ(stockQuantities(c.displayedStock()), (QList<double>{5}));
    c.filterByLowStock();
    EXPECT_EQ(stockQuantities(c.displayedStock()), (QList<double>{5}));
    EXPECT_EQ(c.totalEntries(), 1);
    EXPECT_EQ(c.lowStockCount(), 1);
    c.search(QStringLiteral(" kilo"));
    EXPECT_TRUE(c.displayedStock().isEmpty());
    c.search(QStringLiteral("bc3"));
    EXPECT_EQ(stockQuantities(c.displayedStock()), (QList<double>{6}));

    // A reload never lists a row twice.
    c.search(QString());
    c.getData();
    c.getData();
    EXPECT_EQ(c.stockList().size(), 5);
}

TEST_F(LocalStockControllerTest, TwoUnitsOfOneItemAreTwoEntriesOfOneItem) {
    const qint64 id = item(QStringLiteral("زيت"));
    stock(id, QStringLiteral("حبة"), 30);
    stock(id, QStringLiteral("كرتون"), 2);
    c.getData();
    EXPECT_EQ(c.totalEntries(), 2);
    EXPECT_EQ(c.totalItems(), 1);
}

TEST_F(LocalStockControllerTest, UpdateDialogWritesTheChangeWithReasonNotesAndUser) {
    const qint64 itemId = item(QStringLiteral("شاي"));
    const qint64 unitId = unit(itemId, QStringLiteral("حبة"), QStringLiteral("piece"), 1, 3);
    const qint64 id = stock(itemId, QStringLiteral("حبة"), 5);
    c.getData();
    ASSERT_EQ(c.displayedStock().size(), 1);

    c.showUpdateDialog(c.displayedStock().first());
    EXPECT_TRUE(c.isUpdateDialogOpen());
    EXPECT_EQ(c.quantityController.text(), QStringLiteral("5.0"));
    EXPECT_EQ(c.selectedReason(), QStringLiteral("manual_adjustment"));
    c.quantityController.setText(QStringLiteral("8"));
    c.setSelectedReason(QStringLiteral("damage"));
    c.notesController.setText(QStringLiteral("تالف"));
    c.submitUpdateDialog();

    EXPECT_FALSE(c.isUpdateDialogOpen());
    EXPECT_DOUBLE_EQ(stockQuantity(id), 8);
    EXPECT_EQ(unitQuantity(unitId), 6);
    const QList<StockLogged> logged = log();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged.first(), (StockLogged{5, 8, 3, "damage"}));
    EXPECT_EQ(logged.first().notes, QStringLiteral("تالف"));
    EXPECT_EQ(logged.first().userId.toInt(), 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1375"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(c.displayedStock().first().quantity, 8) << "reloaded after the change";
}

TEST_F(LocalStockControllerTest, RefusedQuantitiesKeepTheDialogOpenAndWriteNothing) {
    struct Case {
        const char* text;
        const char* messageKey;
    };
    const Case cases[] = {{"", "1387"}, {" ", "632"}, {"-3", "632"}, {"abc", "632"}, {"4,5", "632"}, {"1.2.3", "632"}};
    const qint64 id = stock(item(QStringLiteral("بن")), QStringLiteral("حبة"), 5);
    c.getData();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        dialogs->clear();
        c.showUpdateDialog(c.displayedStock().first());
        c.quantityController.setText(QString::fromLatin1(k.text));
        c.submitUpdateDialog();
        EXPECT_TRUE(c.isUpdateDialogOpen());
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, txt("150"));
        EXPECT_EQ(dialogs->lastRequest().message, txt(k.messageKey));
        c.closeUpdateDialog();
    }
    EXPECT_DOUBLE_EQ(stockQuantity(id), 5);
    EXPECT_EQ(count(QStringLiteral("stock_adjustments")), 0);

    for (const char* ok : {"7", "2.5", ".5", "3."}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(StockViewController::isQuantityText(QString::fromLatin1(ok)));
    }
}

TEST_F(LocalStockControllerTest, RefusalsByRightAndByTheDataSource) {
    const qint64 id = stock(item(QStringLiteral("حليب")), QStringLiteral("حبة"), 5);
    c.getData();
    const StockModel row = c.displayedStock().first();

    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    c.updateStock(row, QStringLiteral("9"), QStringLiteral("found"), {});
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(stockQuantity(id), 5);

    prefs().setBool(QStringLiteral("can_update_stock"), true);
    run(QStringLiteral("DELETE FROM stock WHERE id = ?"), {id});
    c.updateStock(row, QStringLiteral("9"), QStringLiteral("found"), {});
    ASSERT_EQ(dialogs->count(), 2);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().title, txt("150"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("عنصر المخزون غير موجود"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(count(QStringLiteral("stock_adjustments")), 0);
}
