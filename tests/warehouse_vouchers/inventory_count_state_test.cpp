/*
 * Exercises the state object behind a stock count, and the stock badge that follows the same
 * limits. The state takes a list of items and a save callback; searching narrows the rows it
 * shows, while its figures and the list handed to the callback stay those of the full count. The
 * callback is given a done function, which the tests hold back, never call, or pass on to the
 * controller, to follow a save through waiting, failure and success.
 */
#include "../warehouse/warehouse_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "data/domain/warehouse_vouchers/inventory_count_state.h"
#include "core/localization/my_translation.h"

#include <stdexcept>

namespace {

// Items share one Arabic name, so unless a test renames them a search tells them apart only by
// code, English name or department.
WarehouseItemModel countedItem(const QString& code, double stock, const QString& deptAr = {}) {
    WarehouseItemModel i;
    i.id = code;
    i.code = code;
    i.nameAr = QStringLiteral("صنف");
    i.nameEn = QStringLiteral("Item ") + code;
    i.currentStock = stock;
    if (!deptAr.isEmpty()) i.categoryNameAr = deptAr;
    return i;
}

QStringList codesOf(const QList<WarehouseItemModel>& items) {
    QStringList out;
    for (const auto& i : items) out.append(i.code);
    return out;
}

// Exactly 10 still counts as low and exactly 0 as out: 10.5 is in stock, 0.5 is low, and a
// negative stock such as -2.5 is out like zero.
TEST(InventoryCountStockState, ThresholdsAtTenAndZero) {
    using S = InventoryCountState::StockState;
    const QList<std::pair<double, S>> cases{{10, S::low}, {10.5, S::inStock}, {0.5, S::low},
                                            {0, S::out},  {-2.5, S::out},    {7.9, S::low}};
    for (const auto& [stock, state] : cases) EXPECT_EQ(InventoryCountState::stateOf(stock), state) << stock;
}

class InventoryCountStateTest : public WarehouseTest {};

TEST_F(InventoryCountStateTest, TableSortedSearchHidesRowsFiguresCountEverythingSaveKeepsCallerOrder) {
    // The list is out of code order, so the sorted rows and the caller's order can't be mistaken
    // for each other.
    const QList<WarehouseItemModel> callerOrder{countedItem("FRZ-0002", 10.5, "مجمدات"), countedItem("ABC-0001", 10),
                                                countedItem("DRY-0001", 0), countedItem("ABC-0002", -2.5)};
    QList<WarehouseItemModel> savedItems;
    QString savedNotes = "untouched";
    std::function<void(bool)> pending;
    // Stores done instead of calling it, which leaves the save open until the test calls pending
    // with a result.
    InventoryCountState s(callerOrder, [&](const QList<WarehouseItemModel>& items, const QString& notes, auto done) {
        savedItems = items;
        savedNotes = notes;
        pending = std::move(done);
    });
    EXPECT_EQ(codesOf(s.shownItems()), QStringList({"ABC-0001", "ABC-0002", "DRY-0001", "FRZ-0002"}));
    s._search("abc");
    EXPECT_EQ(codesOf(s.shownItems()), QStringList({"ABC-0001", "ABC-0002"}));
    s._search("مجمد");  // the department's Arabic name
    EXPECT_EQ(codesOf(s.shownItems()), QStringList({"FRZ-0002"}));
    s._search("zzz");
    EXPECT_TRUE(s.shownItems().isEmpty());
    // The search still reads zzz and no row is shown, yet the figures cover all four items: 10.5
    // in stock, 10 low, 0 and -2.5 out.
    EXPECT_EQ(s._total(), 4);
    EXPECT_EQ(s._inStock(), 1);
    EXPECT_EQ(s._low(), 1);
    EXPECT_EQ(s._out(), 2);

    s._save("");
    EXPECT_TRUE(s.saving());
    EXPECT_EQ(codesOf(savedItems), codesOf(callerOrder));
    EXPECT_EQ(savedNotes, "");
    // A failed save ends the waiting but doesn't set saved, so the next _save reaches the callback
    // again.
    pending(false);
    EXPECT_FALSE(s.saving());
    EXPECT_FALSE(s.saved());
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));

    s._save(" shelf ");
    EXPECT_EQ(savedNotes, " shelf ");
    pending(true);
    EXPECT_TRUE(s.saved());
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    savedNotes.clear();
    s._save("again");  // saved is final
    EXPECT_TRUE(savedNotes.isEmpty());
    EXPECT_TRUE(s.saved());
}

// Typing on, deleting back and clearing must show what a fresh search for the
// same text shows; a match never runs from one searched text into the next.
TEST_F(InventoryCountStateTest, SearchAsTypedShowsWhatAFreshSearchShows) {
    QList<WarehouseItemModel> items{countedItem("FRZ-0012", 1, "مجمدات"), countedItem("ABC-0123", 2),
                                    countedItem("ABC-1230", 3, "مشروبات"), countedItem("DRY-0001", 4)};
    items[0].nameEn = "Frozen Peas";
    items[1].nameAr = "سكر ناعم";
    // One state goes through these texts in order, so a result could be spoiled by the search
    // before it. The single letter م finds ABC-0123 through the end of its renamed Arabic name,
    // and the other two through their departments.
    const QList<std::pair<QString, QStringList>> typed{
        {"1", {"ABC-0123", "ABC-1230", "DRY-0001", "FRZ-0012"}},
        {"12", {"ABC-0123", "ABC-1230", "FRZ-0012"}},
        {"123", {"ABC-0123", "ABC-1230"}},
        {"1230", {"ABC-1230"}},
        {"123", {"ABC-0123", "ABC-1230"}},
        {"", {"ABC-0123", "ABC-1230", "DRY-0001", "FRZ-0012"}},
        {"FROZEN", {"FRZ-0012"}},
        {"frozen pe", {"FRZ-0012"}},
        {"0012صنف", {}},       // the code's end and the Arabic name's start
        {"peasمجمد", {}},      // the English name's end and the department's start
        {"سكر", {"ABC-0123"}},
        {"سكر ن", {"ABC-0123"}},
        {"م", {"ABC-0123", "ABC-1230", "FRZ-0012"}},
        {"مشر", {"ABC-1230"}},
        {"zzz", {}},
        {"", {"ABC-0123", "ABC-1230", "DRY-0001", "FRZ-0012"}},
    };
    InventoryCountState s(items, {});
    for (const auto& [text, codes] : typed) {
        s._search(text);
        EXPECT_EQ(codesOf(s.shownItems()), codes) << text.toStdString();
        EXPECT_EQ(s.shownCount(), codes.size()) << text.toStdString();
        InventoryCountState fresh(items, {});
        fresh._search(text);
        EXPECT_EQ(codesOf(fresh.shownItems()), codes) << text.toStdString();
    }
}

TEST_F(InventoryCountStateTest, FailureShowsErrorAndEmptyListSavesZeroHeader) {
    // The exception must not leave _save: it becomes an error dialog and saving is switched off
    // again, although done was never called.
    InventoryCountState failing({countedItem("A-1", 1)}, [](const QList<WarehouseItemModel>&, const QString&, auto) {
        throw std::runtime_error("disk full");
    });
    failing._save("");
    EXPECT_FALSE(failing.saving());
    EXPECT_FALSE(failing.saved());
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);

    WarehouseController controller{std::make_unique<LocalWarehouseStore>()};
    controller.onInit();
    InventoryCountState empty({}, [&](const QList<WarehouseItemModel>& items, const QString& notes, auto done) {
        controller.saveInventoryReport(items, notes, std::move(done));
    });
    EXPECT_EQ(empty._total(), 0);
    empty._save("");
    ASSERT_TRUE(empty.saved());
    // An empty count still writes its one header row, with no item rows beneath it.
    EXPECT_EQ(count("warehouse_inventory_reports"), 1);
    EXPECT_EQ(count("warehouse_inventory_report_items"), 0);
    EXPECT_EQ(scalar("SELECT total_items + in_stock + low_stock + out_of_stock "
                     "FROM warehouse_inventory_reports").toInt(),
              0);
}

}  // namespace

#include "controller/warehouse_vouchers/warehouse_stock_badge.h"

namespace {

TEST(WarehouseStockBadgeText, WholeNumberAndClassColour) {
    const QColor gold(0xC9, 0xA8, 0x4C), green(0x3D, 0x6B, 0x2A), red(0xC0, 0x39, 0x2B);
    // The text cuts the fraction towards zero, while the colour follows the uncut stock: 0.5 and 0
    // both read 0 but are gold and red, and -0.5 reads 0 without a minus sign.
    const QList<std::tuple<double, QColor, QString>> cases{
        {10, gold, "10"}, {10.5, green, "10"}, {0.5, gold, "0"}, {0, red, "0"}, {-2.5, red, "-2"}, {-0.5, red, "0"}};
    for (const auto& [stock, colour, text] : cases) {
        const WarehouseStockBadge b = WarehouseStockBadge::of(stock);
        EXPECT_EQ(b.text, text) << stock;
        EXPECT_EQ(b.colour, colour) << stock;
    }
}

}  // namespace
