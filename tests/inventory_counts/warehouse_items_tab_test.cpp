/*
 * Builds a warehouse items tab over a real controller and checks what a user would see and reach:
 * stock badges, filters, row buttons, branch choice and the loading overlay. The offline tests
 * store departments and items first, then run the controller's onInit, then build the tab. The
 * online tests set the user and any special server replies first and let loading finish before
 * they build the tab. In each test the controller is declared before the tab that points to it, so
 * it is destroyed after it.
 */
#include "../warehouse/warehouse_fixture.h"
#include "online_count_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_data_table.h"
#include "widget/warehouse/warehouse_items_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The cast is not checked at run time, so it holds only while the tab's table really is a
// CustomDataTable.
CustomDataTable* itemsTable(WarehouseItemsTab& tab) { return static_cast<CustomDataTable*>(tab.table()); }

// Reads one column from top to bottom in the order shown. In this tab column 0 is the running
// number, 1 the item code, 4 the stock badge and 5 the row buttons.
QStringList column(WarehouseItemsTab& tab, int col) {
    QStringList out;
    for (int r = 0; r < itemsTable(tab)->rowCount(); ++r) out.append(itemsTable(tab)->cellText(r, col));
    return out;
}

QStringList entries(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out.append(box->itemText(i));
    return out;
}

class WarehouseItemsTabTest : public WarehouseTest {};

TEST_F(WarehouseItemsTabTest, StockBadgesCutTheFractionAndColourByClass) {
    const QColor gold(0xC9, 0xA8, 0x4C), green(0x3D, 0x6B, 0x2A), red(0xC0, 0x39, 0x2B);
    // Each case is code, stored stock, badge text and badge colour. The text is cut toward zero,
    // so 7.9 reads 7 and -2.5 reads -2, not -3. The colour follows the stored number, not the
    // text: 10 and 10.5 both read 10 but are gold and green, and 0.5 and 0 both read 0 but are
    // gold and red.
    const QList<std::tuple<QString, double, QString, QColor>> cases{
        {"A-1", 10, "10", gold}, {"A-2", 10.5, "10", green}, {"A-3", 0.5, "0", gold},
        {"A-4", 0, "0", red},    {"A-5", -2.5, "-2", red},   {"A-6", 7.9, "7", gold}};
    const qint64 dept = department("AAA");
    for (const auto& [code, stock, text, colour] : cases) storeItem(code, dept, stock);
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    WarehouseItemsTab tab(&c);
    ASSERT_EQ(itemsTable(tab)->rowCount(), int(cases.size()));
    for (int r = 0; r < itemsTable(tab)->rowCount(); ++r) {
        const TableRow* row = itemsTable(tab)->rowAt(r);
        const QString code = row->cells.at(1).text;
        // Rows are matched by code, so the test does not depend on the order the table lists them
        // in. The assertion below stops the test before an end iterator could be read.
        const auto it = std::find_if(cases.begin(), cases.end(), [&](const auto& k) { return std::get<0>(k) == code; });
        ASSERT_NE(it, cases.end()) << code.toStdString();
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(row->cells.at(4).text, std::get<2>(*it));
        EXPECT_EQ(row->cells.at(4).foreground, std::get<3>(*it));
        EXPECT_TRUE(row->cells.at(4).badge.isValid());
    }
}

TEST_F(WarehouseItemsTabTest, FiltersNumberShownRowsFromOneAndResetClearsEverything) {
    const qint64 dry = department("DRY", "بقالة", "Grocery");
    const qint64 frz = department("FRZ", "مجمدات", "Frozen");
    department("EMP", "فارغ", "Empty");  // no items: never offered
    storeItem("FRZ-0001", frz, 1, "دجاج", "Chicken");
    storeItem("DRY-0001", dry, 1, "أرز", "Rice");
    storeItem("FRZ-0002", frz, 1, "سمك", "Fish");
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    WarehouseItemsTab tab(&c);

    // The expected entries are built from the controller's own item order: the entry for no
    // filter, then each department where it is first met. Three entries are that one plus the two
    // departments that have items.
    QStringList firstSeen{txt("97")};
    for (const auto& i : c.items())
        if (!firstSeen.contains(i.categoryDisplayName())) firstSeen.append(i.categoryDisplayName());
    EXPECT_EQ(entries(tab.categoryFilter()), firstSeen);
    EXPECT_EQ(firstSeen.size(), 3);
    EXPECT_FALSE(entries(tab.categoryFilter()).contains(QStringLiteral("فارغ")));

    // Choosing a department: the rows shown are numbered 1, 2.
    const int frozen = tab.categoryFilter()->findText(QStringLiteral("مجمدات"));
    // Above zero rules out both -1, which findText gives when nothing matches, and 0, the entry
    // that filters nothing.
    ASSERT_GT(frozen, 0);
    tab.categoryFilter()->setCurrentIndex(frozen);
    // Qt emits activated only when a user picks an entry, so setting the index from code has to be
    // followed by emitting it by hand.
    emit tab.categoryFilter()->activated(frozen);
    EXPECT_EQ(column(tab, 0), QStringList({"1", "2"}));
    for (const QString& code : column(tab, 1)) EXPECT_TRUE(code.startsWith("FRZ")) << code.toStdString();
    // The entries stay those of every loaded item, whatever the filter shows.
    EXPECT_EQ(entries(tab.categoryFilter()), firstSeen);

    // The search works on top of the department still chosen and ignores case: "fish" finds the
    // English name Fish and leaves one of the two frozen rows, which is numbered 1 again.
    tab.searchField()->setText("fish");
    EXPECT_EQ(column(tab, 1), QStringList({"FRZ-0002"}));
    EXPECT_EQ(column(tab, 0), QStringList({"1"}));
    tab.searchField()->setText("nothing like it");
    EXPECT_TRUE(tab.showsEmptyState());

    // Reset has to clear both sides, the widgets and the controller's own search text and
    // category. If only the widgets were cleared, the rows would stay filtered.
    tab.pressReset();
    EXPECT_TRUE(tab.searchField()->text().isEmpty());
    EXPECT_TRUE(c.searchController.text().isEmpty());
    EXPECT_EQ(tab.categoryFilter()->currentIndex(), 0);
    EXPECT_FALSE(c.selectedCategory().has_value());
    EXPECT_EQ(column(tab, 0), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(tab.showsEmptyState());
}

TEST_F(WarehouseItemsTabTest, RowButtonsReachItemEditAndDelete) {
    const qint64 dry = department("DRY");
    storeItem("DRY-0001", dry, 1, "أرز", "Rice");
    const qint64 sugar = storeItem("DRY-0002", dry, 1, "سكر", "Sugar");
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    // The clicks below land on real pixel positions, so the tab needs a size, a shown parent and a
    // round of events before button rectangles are asked for. The host owns the tab and deletes it
    // while the controller is still alive.
    QWidget host;
    host.resize(1100, 700);
    auto* tab = new WarehouseItemsTab(&c, &host);
    tab->resize(host.size());
    host.show();
    // Narrowing to one row puts the sugar item at row 0, so a button that acted on the unfiltered
    // position would reach the rice item instead.
    tab->searchField()->setText("sugar");
    ASSERT_EQ(itemsTable(*tab)->rowCount(), 1);
    QApplication::processEvents();

    QSignalSpy edits(&c, &WarehouseController::editItemDialogRequested);
    // Within the button column, action 0 is edit and action 1 is delete.
    const QModelIndex actions = itemsTable(*tab)->model()->index(0, 5);
    QTest::mouseClick(itemsTable(*tab)->viewport(), Qt::LeftButton, {},
                      itemsTable(*tab)->actionRect(actions, 0).center());
    QApplication::processEvents();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(c.editedItem().code, QString("DRY-0002"));

    QTest::mouseClick(itemsTable(*tab)->viewport(), Qt::LeftButton, {},
                      itemsTable(*tab)->actionRect(actions, 1).center());
    QApplication::processEvents();
    // The click only asks; the row is deleted after the dialog is answered with yes.
    ASSERT_EQ(dialogs->lastRequest().id, QString("warehouseDeleteItem"));
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return count("warehouse_items") == 1; }));
    // One row left would also fit if the wrong item had been deleted, so the sugar item's own id
    // is looked up.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_items WHERE id = ?", {sugar}).toInt(), 0);

    QSignalSpy adds(&c, &WarehouseController::addItemDialogRequested);
    tab->pressAddItem();
    EXPECT_EQ(adds.size(), 1);
}

class OnlineItemsTabTest : public OnlineCountTest {
protected:
    // Waits first for the reports request to reach the server and only then for the controller to
    // be idle. With the second wait alone, the test could go on before that request was even sent.
    // The function must stay void, because the ASSERT macros return without a value.
    void start(WarehouseController& c) {
        c.onInit();
        ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
        ASSERT_TRUE(waitFor([&] { return !c.isLoadingReports() && c.statusRequest() != StatusRequest::loading; }));
    }
};

TEST_F(OnlineItemsTabTest, OnlyAnAdministratorSeesTheBranchFilter) {
    struct Case {
        const char* userType;
        bool filter;
    };
    // Both users get the same two items, one in each branch, so the user type is the only
    // difference between the passes.
    for (const Case& k : {Case{"admin", true}, Case{"cashier", false}}) {
        SCOPED_TRACE(k.userType);
        signIn(k.userType);
        server->replyJson("/warehouse/view_items.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"code", "A-1"}, {"branch_id", 7}},
                                               QJsonObject{{"id", 2}, {"code", "A-2"}, {"branch_id", 8}}}}});
        WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
        start(c);
        WarehouseItemsTab tab(&c);
        EXPECT_EQ(tab.branchFilter() != nullptr, k.filter);
        // The cashier has no filter widget at all, and the remaining checks would use a null
        // pointer.
        if (!tab.branchFilter()) continue;
        EXPECT_EQ(entries(tab.branchFilter()), QStringList({txt("97"), QStringLiteral("أول"), QStringLiteral("ثاني")}));
        // The filter keeps each branch id as text in the entry's data, so the number 8 in the
        // reply is found here as "8".
        const int second = tab.branchFilter()->findData("8");
        ASSERT_GT(second, 0);
        tab.branchFilter()->setCurrentIndex(second);
        emit tab.branchFilter()->activated(second);
        EXPECT_EQ(c.selectedBranchFilter(), std::optional<QString>("8"));
        EXPECT_EQ(column(tab, 1), QStringList({"A-2"}));
        EXPECT_EQ(column(tab, 0), QStringList({"1"}));
        tab.pressReset();
        EXPECT_EQ(tab.branchFilter()->currentIndex(), 0);
        EXPECT_EQ(column(tab, 1).size(), 2);
    }
}

}  // namespace

namespace {

TEST_F(OnlineItemsTabTest, WhileAWriteRunsTheTableStaysUnderTheOverlayInsteadOfTheEmptyState) {
    signIn("cashier");
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    start(c);
    WarehouseItemsTab tab(&c);
    // The fixture answers with empty lists, so the empty state is what the tab shows before the
    // write begins.
    EXPECT_TRUE(tab.showsEmptyState());
    EXPECT_FALSE(tab.showsLoadingOverlay());
    // A delete that is never answered keeps the controller loading for as long as the checks need;
    // a quick reply could end that state before they ran.
    server->replyNever("/warehouse/delete_item.php");
    dialogs->clear();
    c.deleteItem("1");
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::loading; }));
    EXPECT_TRUE(tab.showsLoadingOverlay());
    // The list is still empty here, so this shows that loading takes precedence over the empty
    // state.
    EXPECT_FALSE(tab.showsEmptyState());
    EXPECT_TRUE(tab.searchField()->isEnabled());  // the toolbar stays usable
}

}  // namespace
