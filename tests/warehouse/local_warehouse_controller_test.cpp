/*
 * Drives the warehouse controller over the real local store, as the screen would: set the text
 * controllers, call a save, delete or filter method, then look at its lists, its status and the
 * last recorded dialog. Rows are often written by SQL first, and onInit loads them, so it has to
 * come after those inserts. Expected texts are mostly looked up by key through txt, and results
 * are checked both in the controller's lists and in the tables.
 */
#include "warehouse_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"

namespace {

class LocalWarehouseControllerTest : public WarehouseTest {
protected:
    // The icon field is not touched here, so a department saved through this helper shows which
    // icon is stored when nobody picks one.
    void openDepartmentDialog(WarehouseController& c, const QString& ar, const QString& en, const QString& prefix) {
        c.showAddCategoryDialog();
        c.categoryNameArController.setText(ar);
        c.categoryNameEnController.setText(en);
        c.prefixController.setText(prefix);
    }
    QString lastMessage() const { return dialogs->lastRequest().message; }
    DialogPresenter::Kind lastKind() const { return dialogs->lastRequest().kind; }
};

TEST_F(LocalWarehouseControllerTest, DashboardFiguresCoverEverythingLoaded) {
    const qint64 dept = department("ABC", "بقالة", "Grocery");
    const qint64 a = storeItem("ABC-0001", dept, 20);
    // With the item above this makes six items. The stocks sit on the edges of the low and empty
    // ranges.
    for (double s : {0.0, -2.0, 10.0, 10.5, 0.5}) storeItem(QString("ABC-%1").arg(s), dept, s);
    // The vouchers are inserted directly, so they move no stock and the first item stays at 20.
    // Incoming adds up to 3 + 2 + 5 = 10 over two vouchers, outgoing to 4.
    for (const auto& [type, number, items] :
         QList<std::tuple<QString, QString, QString>>{{"in", "IN-0001", lines({{a, "3"}, {a, "2"}})},
                                                      {"in", "IN-0002", lines({{a, "5"}})},
                                                      {"out", "OUT-0001", lines({{a, "4"}})}})
        run("INSERT INTO warehouse_transactions (type, invoice_number, date, items) VALUES (?, ?, ?, ?)",
            {type, number, "2024-03-05T10:00:00", items});
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(c.totalIn(), 10);
    EXPECT_DOUBLE_EQ(c.totalOut(), 4);
    EXPECT_EQ(c.totalItems(), 6);
    EXPECT_EQ(c.totalCategories(), 1);
    EXPECT_EQ(c.lowStockCount(), 2);   // 10 and 0.5; 10.5 is in stock
    EXPECT_EQ(c.outOfStockCount(), 1);  // exactly 0; -2 counts in neither

    // Filters and search leave the figures alone.
    c.filterByTransactionType(QString("out"));
    EXPECT_EQ(c.filteredTransactions().size(), 1);
    c.search("zzz");
    EXPECT_TRUE(c.filteredItems().isEmpty());
    EXPECT_DOUBLE_EQ(c.totalIn(), 10);
    EXPECT_EQ(c.totalItems(), 6);
    // One call drops both the search text and the transaction type.
    c.resetFilters();
    EXPECT_EQ(c.filteredItems().size(), 6);
    EXPECT_EQ(c.filteredTransactions().size(), 3);
}

TEST_F(LocalWarehouseControllerTest, SearchAndDepartmentFilter) {
    const qint64 dry = department("DRY", "بقالة", "Abc store");
    const qint64 frz = department("FRZ", "مجمدات Abc", "Frozen");
    storeItem("ABC-0001", dry, 1, "أرز", "Rice");     // code matches
    storeItem("DRY-0002", dry, 1, "سكر", "Sugar");    // only the English department name matches
    storeItem("FRZ-0001", frz, 1, "دجاج", "Chicken"); // the Arabic department name matches
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    // The text field and the argument are kept the same, here and when the search is emptied
    // below.
    c.searchController.setText("Abc");
    c.search("Abc");
    QStringList found;
    for (const auto& i : c.filteredItems()) found.append(i.code);
    found.sort();
    // "Abc" finds the code ABC-0001, so case does not matter there. DRY-0002 stays out although
    // its department is called "Abc store" in English.
    EXPECT_EQ(found, (QStringList{"ABC-0001", "FRZ-0001"}));

    c.filterByCategory(QString("بقالة"));
    // The department narrows the search still in force: two items are in it, but only ABC-0001
    // also matches "Abc".
    ASSERT_EQ(c.filteredItems().size(), 1);
    c.searchController.setText("");
    c.search("");
    EXPECT_EQ(c.filteredItems().size(), 2);  // the whole department again
    c.resetFilters();
    EXPECT_EQ(c.filteredItems().size(), 3);
}

TEST_F(LocalWarehouseControllerTest, DepartmentDialogChecksThenStores) {
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    struct Case {
        const char* what;
        QString ar, en, prefix;
        bool accepted;
    };
    // The prefix needs three characters, and a space is one of them: "F R" passes, "FR" does not.
    // Names are not trimmed before the empty check, so a single space is accepted.
    const QList<Case> cases = {
        {"two characters", "فواكه", "Fruits", "FR", false},
        {"empty Arabic name", "", "Fruits", "FRT", false},
        {"empty English name", "فواكه", "", "FRT", false},
        {"a space counts", "خضار", "Veg", "F R", true},
        {"spaces are a name", " ", " ", "frt", true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        // Clearing first lets the count of 1 below prove that each save shows exactly one message
        // and that opening the dialog shows none.
        dialogs->clear();
        openDepartmentDialog(c, cs.ar, cs.en, cs.prefix);
        EXPECT_EQ(c.saveCategoryDialog("#2196F3"), cs.accepted);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(lastMessage(), cs.accepted ? txt("1547") : txt("1558"));
    }
    EXPECT_EQ(scalar("SELECT prefix FROM warehouse_categories WHERE name_en = 'Veg'").toString(), QString("F R"));
    // Upper-cased once more, stored with the untouched colour and icon.
    EXPECT_EQ(scalar("SELECT color || '|' || icon || '|' || is_active FROM warehouse_categories WHERE prefix = 'FRT'")
                  .toString(),
              QString("#2196F3|category|1"));
    // One controller runs through all the cases, so the two accepted ones are both in its list.
    EXPECT_EQ(c.categories().size(), 2);
    EXPECT_EQ(c.statusRequest(), StatusRequest::none);

    // The same prefix in another case is the same prefix.
    dialogs->clear();
    openDepartmentDialog(c, "فواكه", "Fruits", "Frt");
    c.iconController.setText("leaf");
    // True means the input passed the form's checks, not that a row was stored. "Frt" becomes FRT,
    // which is taken, and the refusal shows only in the error dialog and the unchanged count.
    EXPECT_TRUE(c.saveCategoryDialog("#4CAF50"));
    EXPECT_EQ(lastKind(), DialogPresenter::Kind::Error);
    EXPECT_EQ(lastMessage(), QString("البادئة مستخدمة مسبقاً"));
    EXPECT_EQ(count("warehouse_categories"), 2);
}

TEST_F(LocalWarehouseControllerTest, ItemsAreAddedEditedAndDeleted) {
    const qint64 frt = department("FRT", "فواكه", "Fruits");
    const qint64 veg = department("VEG", "خضار", "Vegetables");
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    c.showAddItemDialog();
    c.itemNameArController.setText("تفاح");
    EXPECT_FALSE(c.saveAddItemDialog(QString::number(frt)));  // English name missing
    EXPECT_EQ(lastMessage(), txt("1564"));
    c.itemNameEnController.setText("Apple");
    // Both names are filled in now, so only the missing department can refuse this one.
    EXPECT_FALSE(c.saveAddItemDialog(std::nullopt));
    // The names typed before the refused attempts are still in the fields, so nothing is entered
    // again.
    EXPECT_TRUE(c.saveAddItemDialog(QString::number(frt)));
    EXPECT_EQ(lastKind(), DialogPresenter::Kind::Success);
    EXPECT_TRUE(lastMessage().endsWith(" : FRT-0001")) << lastMessage().toStdString();
    ASSERT_EQ(c.items().size(), 1);

    // Moving the item keeps its code; the first prefix still counts it.
    WarehouseItemModel apple = c.items().first();
    c.showEditItemDialog(apple);
    EXPECT_EQ(c.itemNameArController.text(), QString("تفاح"));
    c.itemNameEnController.setText("");
    EXPECT_FALSE(c.saveEditItemDialog(apple, QString::number(veg)));
    EXPECT_EQ(lastMessage(), txt("1564"));
    c.itemNameEnController.setText("Green apple");
    // Called directly, the update refuses an empty department with a message of its own, different
    // from the one for a missing name.
    EXPECT_FALSE(c.updateItem(apple, ""));
    EXPECT_EQ(lastMessage(), txt("1567"));
    EXPECT_TRUE(c.saveEditItemDialog(apple, QString::number(veg)));
    EXPECT_EQ(lastMessage(), txt("538"));
    EXPECT_EQ(scalar("SELECT code || '|' || name_en || '|' || category_id FROM warehouse_items").toString(),
              QString("FRT-0001|Green apple|%1").arg(veg));
    c.showAddItemDialog();
    c.itemNameArController.setText("موز");
    c.itemNameEnController.setText("Banana");
    // The fruit department is empty by now, yet the number is 2: FRT-0001 still carries the prefix
    // from its new department.
    c.saveAddItemDialog(QString::number(frt));
    EXPECT_TRUE(lastMessage().endsWith(" : FRT-0002")) << lastMessage().toStdString();

    // Deleting asks first; a missing row answers the fallback text.
    dialogs->clear();
    // Nothing is deleted until the question is answered, so each delete here needs its own answer
    // call.
    c.deleteItem(*apple.id);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1569"));
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(lastMessage(), txt("265"));
    EXPECT_EQ(c.items().size(), 1);
    dialogs->clear();
    c.deleteItem(*apple.id);
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(lastMessage(), txt("1570"));
    dialogs->clear();
    // Banana is the only row left, and answering no keeps it.
    c.deleteItem(c.items().first().id.value());
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_EQ(count("warehouse_items"), 1);
    EXPECT_EQ(c.statusRequest(), StatusRequest::none);
}

TEST_F(LocalWarehouseControllerTest, AFailedLoadEndsTheLoadingState) {
    const qint64 dept = department("ABC");
    // Written by SQL to get a date into the row that the load cannot read.
    run("INSERT INTO warehouse_items (code, name_ar, name_en, category_id, created_at) VALUES ('ABC-0001', 'a', 'b', ?, 'garbled')",
        {dept});
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(c.categories().size(), 1);  // read before the failing step
    EXPECT_TRUE(ErrorLogService::getEntries().join("\n").contains("LocalWarehouseController"));
    // Once the row reads again, Update recovers.
    run("UPDATE warehouse_items SET created_at = '2024-03-05T10:00:00'");
    // The same controller loads again, so a failed load does not leave it stuck.
    c.refresh();
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(c.items().size(), 1);
}

TEST_F(LocalWarehouseControllerTest, CountsAreSavedAndDeleted) {
    const qint64 dept = department("ABC");
    storeItem("ABC-0001", dept, 0);
    storeItem("ABC-0002", dept, 12);
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    c.onInit();
    bool saved = false;
    // The callback has run by the time the call returns, which is why the flag can be tested on
    // the next line. loadReportItems works the same way.
    c.saveInventoryReport(c.items(), "شهري", [&](bool ok) { saved = ok; });
    EXPECT_TRUE(saved);
    ASSERT_EQ(c.inventoryReports().size(), 1);
    EXPECT_EQ(c.inventoryReports().first().outOfStock, 1);
    QList<InventoryReportItemModel> lines;
    c.loadReportItems(c.inventoryReports().first().id, [&](QList<InventoryReportItemModel> l) { lines = l; });
    ASSERT_EQ(lines.size(), 2);
    // The department was created without a name, so this is the helper's default, carried into the
    // count line.
    EXPECT_EQ(lines.first().categoryNameAr, QString("قسم"));
    // Unlike an item, a count is deleted at once, without a question to answer.
    c.deleteInventoryReport(c.inventoryReports().first().id);
    EXPECT_TRUE(c.inventoryReports().isEmpty());
    EXPECT_EQ(lastMessage(), QString("تم حذف تقرير الجرد"));
}

}  // namespace
