/*
 * Drives the item browser of the sale screen against real tables: loading, searching, choosing a
 * category and recovering from a failed read. The fixture fills the tables, makeBrowser() opens a
 * controller over them, and shownNames() reads back what it would show. Searches finish later than
 * the call that starts them, so the tests wait for them, while a category's items are there as
 * soon as changeCategories() returns. The last tests leave the controller aside and check how
 * add-ons are converted and that two ways of reading items agree.
 */
#include "sales_cart/sales_cart_fixture.h"

#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "data/data_source/local/items/local_items_view_records.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "support/held_search.h"

#include <QStringList>

#include <memory>

namespace {

// Two categories and five items whose names and barcodes the searches aim at.
class ItemBrowserTest : public SalesCartTest {
protected:
    // The rows are built to overlap: "tea" stands in two English names and in the barcode of
    // Burger, and "Tea  cake" has two blanks so that a search for blanks finds something. The
    // third category stays without items. The order of the inserts is the order the tests expect
    // on screen.
    void SetUp() override {
        SalesCartTest::SetUp();
        drinks = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')"));
        food = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مأكولات', 'Food')"));
        empty = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('فارغ', 'Empty')"));
        addItem(QStringLiteral("شاي أخضر"), QStringLiteral("GREEN Tea"), QStringLiteral("111222"), drinks);
        addItem(QStringLiteral("قهوة"), QStringLiteral("Coffee"), QStringLiteral("555"), drinks);
        addItem(QStringLiteral("برجر"), QStringLiteral("Burger"), QStringLiteral("TEA9"), food);
        addItem(QStringLiteral("كيك  الشاي"), QStringLiteral("Tea  cake"), QString(), food);
        addItem(QStringLiteral("ماء"), QStringLiteral("Water"), QString(), drinks);
    }
    void TearDown() override {
        // The browser goes first, while what the base fixture set up is still there.
        browser.reset();
        SalesCartTest::TearDown();
    }

    // A null QString would be bound as SQL NULL, so an item without a barcode is stored with an
    // empty one.
    static void addItem(const QString& ar, const QString& en, const QString& barcode, qint64 category) {
        run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, "
                           "barcode) VALUES (?, ?, '', '', '', ?, ?)"),
            {ar, en, category, barcode.isNull() ? QStringLiteral("") : barcode});  // NOT NULL column
    }

    SalesInvoiceAddControllerImp& makeBrowser() {
        browser = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<LocalItemPages>());
        // Set before onInit() so that no search in a test waits for a pause in typing. A pause of
        // 0 still leaves the search asynchronous, which is why the tests wait for its result.
        browser->setSearchPauseForTesting(0);
        browser->onInit();
        return *browser;
    }

    // As the grid reads them: the kept page first.
    QStringList shownNames() const {
        QStringList names;
        // Goes through filteredCount() and filteredAt() instead of taking a whole list, so the
        // count and the access by index are tested along with the names. An item without an
        // English name would show up as an empty string.
        for (int i = 0; i < browser->filteredCount(); ++i)
            names.append(browser->filteredAt(i).itemsNameEn.value_or(QString()));
        return names;
    }

    qint64 drinks = 0, food = 0, empty = 0;
    std::unique_ptr<SalesInvoiceAddControllerImp> browser;
};

TEST_F(ItemBrowserTest, LoadsTheCategoriesAndEveryItemWithItsCategory) {
    SalesInvoiceAddControllerImp& b = makeBrowser();
    EXPECT_EQ(b.statusRequest(), StatusRequest::success);
    ASSERT_EQ(b.categories().size(), 3);
    EXPECT_EQ(b.categories()[0].value("name_en").toString(), QStringLiteral("Drinks"));
    // The fixture's inserts never name this column, so its presence shows that a category row
    // carries more than the two names.
    EXPECT_TRUE(b.categories()[0].contains(QStringLiteral("printer_type")));
    EXPECT_EQ(shownNames(), (QStringList{"GREEN Tea", "Coffee", "Burger", "Tea  cake", "Water"}));
    // Burger was inserted third, so it sits at index 2.
    const ItemsModel burger = b.filteredAt(2);
    EXPECT_EQ(burger.categoriesNameAr, QStringLiteral("مأكولات"));
    EXPECT_EQ(burger.itemsCategoriesId, QString::number(food));
    // The browser's items carry no units or add-ons: the dialogs load them.
    EXPECT_TRUE(burger.units.value_or(QList<ItemUnit>{}).isEmpty());
    EXPECT_FALSE(b.selectedCategoryIndex().has_value());
}

TEST_F(ItemBrowserTest, SearchesBothNamesAndTheBarcodeLowerCasedAndUntrimmed) {
    struct SearchCase {
        QString query;
        QStringList shown;
    };
    // The blanks show that each field is matched by itself. Were the fields joined by a blank,
    // "tea " would also find "GREEN Tea" followed by its barcode, and " tea" would find Burger
    // through "TEA9".
    const SearchCase cases[] = {
        {QStringLiteral("tea"), {"GREEN Tea", "Burger", "Tea  cake"}},  // English name, barcode "TEA9"
        {QStringLiteral("TEA"), {"GREEN Tea", "Burger", "Tea  cake"}},
        {QStringLiteral("شاي"), {"GREEN Tea", "Tea  cake"}},             // Arabic name
        {QStringLiteral("1222"), {"GREEN Tea"}},                          // barcode fragment
        {QStringLiteral("555"), {"Coffee"}},
        {QStringLiteral("  "), {"Tea  cake"}},                            // two blanks, as typed
        {QStringLiteral(" tea"), {"GREEN Tea"}},                          // not trimmed
        {QStringLiteral("tea "), {"Tea  cake"}},
        {QStringLiteral("e"), {"GREEN Tea", "Coffee", "Burger", "Tea  cake", "Water"}},  // each item once
        {QStringLiteral("9"), {"Burger"}},                                // the last field of an item
        {QStringLiteral("zz"), {}},
        {QString(), {"GREEN Tea", "Coffee", "Burger", "Tea  cake", "Water"}},
    };
    SalesInvoiceAddControllerImp& b = makeBrowser();
    // All queries run on one browser, so each result must replace the one before it, including the
    // full list after "zz" found nothing.
    for (const SearchCase& c : cases) {
        ASSERT_TRUE(searchShown(b, c.query, &waitFor)) << "query \"" << c.query.toStdString() << "\"";
        EXPECT_EQ(shownNames(), c.shown) << "query \"" << c.query.toStdString() << "\"";
        EXPECT_EQ(b.filteredCount(), c.shown.size());
    }
}

TEST_F(ItemBrowserTest, ACategoryShowsItsItemsUntilTheSearchLooksEverywhere) {
    SalesInvoiceAddControllerImp& b = makeBrowser();
    // This search is deliberately not waited for. Were its text applied to the category, only
    // "GREEN Tea" would be left of the three drinks.
    b.setSearchQuery(QStringLiteral("tea"));
    b.changeCategories(0, QString::number(drinks));
    // The category's items, whatever the search text holds.
    EXPECT_EQ(shownNames(), (QStringList{"GREEN Tea", "Coffee", "Water"}));
    EXPECT_EQ(b.selectedCategoryIndex(), 0);
    EXPECT_EQ(b.selectedCategoryId(), QString::number(drinks));
    EXPECT_EQ(b.statusRequest(), StatusRequest::success);

    // Typing searches every category; the chip stays chosen.
    ASSERT_TRUE(searchShown(b, QStringLiteral("tea"), &waitFor));
    EXPECT_EQ(shownNames(), (QStringList{"GREEN Tea", "Burger", "Tea  cake"}));
    EXPECT_EQ(b.selectedCategoryIndex(), 0);
    ASSERT_TRUE(searchShown(b, QString(), &waitFor));
    EXPECT_EQ(b.filteredCount(), 5);
    EXPECT_EQ(b.selectedCategoryIndex(), 0);

    // An empty category is a success with nothing to show.
    b.changeCategories(2, QString::number(empty));
    EXPECT_EQ(b.filteredCount(), 0);
    EXPECT_EQ(b.statusRequest(), StatusRequest::success);

    // An id that is no number fails without a query.
    b.changeCategories(1, QStringLiteral("x"));
    EXPECT_EQ(b.filteredCount(), 0);
    EXPECT_EQ(b.statusRequest(), StatusRequest::serverFailure);

    // "All" after a search keeps the text applied to the reloaded items.
    b.setSearchQuery(QStringLiteral("قهوة"));
    // Coffee is a drink, so the food category cannot show it. Finding it after showAllItems()
    // proves that the items were reloaded and the earlier text applied to them.
    b.changeCategories(1, QString::number(food));
    b.showAllItems();
    EXPECT_FALSE(b.selectedCategoryIndex().has_value());
    EXPECT_FALSE(b.selectedCategoryId().has_value());
    // The text is applied to the reloaded items later, so the names are compared only once
    // shownSearch() reports it.
    ASSERT_TRUE(waitFor([&] { return b.shownSearch() == QStringLiteral("قهوة"); }));
    EXPECT_EQ(shownNames(), QStringList{"Coffee"});
}

TEST_F(ItemBrowserTest, AFailingReloadKeepsTheEarlierItems) {
    SalesInvoiceAddControllerImp& b = makeBrowser();
    // "a" matches four of the five items, all but Coffee, so a list reset to everything would
    // differ from the one kept here.
    ASSERT_TRUE(searchShown(b, QStringLiteral("a"), &waitFor));
    const QStringList before = shownNames();
    ASSERT_FALSE(before.isEmpty());
    int repaints = 0;
    // Connected after the first load and search, so only repaints from the reload onwards are
    // counted.
    QObject::connect(&b, &SalesInvoiceAddControllerImp::changed, [&] { ++repaints; });

    // Renaming makes the reads that need the table fail but keeps its rows, so the same categories
    // can be brought back below.
    run(QStringLiteral("ALTER TABLE categories RENAME TO categories_gone"));
    b.showAllItems();
    ASSERT_TRUE(waitFor([&] { return b.statusRequest() == StatusRequest::failure; }));
    EXPECT_EQ(shownNames(), before);
    EXPECT_GE(repaints, 2);  // the loading state, then the failure

    // A category read that fails leaves an empty list.
    b.changeCategories(0, QString::number(drinks));
    EXPECT_EQ(b.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(b.filteredCount(), 0);

    // Once the table is back, "All" reads again.
    run(QStringLiteral("ALTER TABLE categories_gone RENAME TO categories"));
    addItem(QStringLiteral("عصير"), QStringLiteral("Juice"), QStringLiteral("777"), drinks);
    // "All" keeps the search text, so the "a" is cleared first. With it, Coffee and Juice would be
    // left out and the count would not reach 6.
    ASSERT_TRUE(searchShown(b, QString(), &waitFor));
    b.showAllItems();
    EXPECT_EQ(b.statusRequest(), StatusRequest::success);
    EXPECT_EQ(b.filteredCount(), 6);
    ASSERT_TRUE(searchShown(b, QStringLiteral("JUICE"), &waitFor));
    EXPECT_EQ(shownNames(), QStringList{"Juice"});
    ASSERT_TRUE(searchShown(b, QStringLiteral("77"), &waitFor));
    EXPECT_EQ(shownNames(), QStringList{"Juice"});
}

TEST_F(ItemBrowserTest, ConvertsAnAddonSelectionInThePickedOrder) {
    // Cheese comes before egg here, against alphabetical order, so a conversion that went through
    // a sorted map would fail. The whole numbers 2, 1 and 3 must come out as doubles.
    const SalesInvoiceAddControllerImp::AddonsSelection selection{
        {QStringLiteral("جبن"), QVariantMap{{"quantity", 2}, {"price", 1.5}}},
        {QStringLiteral("بيض"), QVariantMap{{"quantity", 1}, {"price", 3}}},
    };
    const QList<InvoiceAddonsModel> lines = SalesInvoiceAddControllerImp::convertAddonsMapToList(selection);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].addonsName, QStringLiteral("جبن"));
    EXPECT_DOUBLE_EQ(lines[0].addonsQuantity, 2.0);
    EXPECT_DOUBLE_EQ(lines[0].addonsPrice, 1.5);
    EXPECT_FALSE(lines[0].id.has_value());
    EXPECT_FALSE(lines[0].invoiceDetailId.has_value());
    EXPECT_EQ(lines[1].addonsName, QStringLiteral("بيض"));
    EXPECT_TRUE(SalesInvoiceAddControllerImp::convertAddonsMapToList({}).isEmpty());
}

// "All" reads records straight from the query; a category's items come from
// the sales store's rows. Both must describe an item the same way, a
// category row that is gone included.
TEST_F(ItemBrowserTest, TheRecordsOfAllEqualTheSalesStoresRows) {
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    addItem(QStringLiteral("يتيم"), QStringLiteral("Orphan"), QStringLiteral("9"), 4242);
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    const QList<ItemsModel> records = LocalItemsViewRecords::read(SqliteService::db());
    const QVariantMap reply = LocalSalesInvoiceData().getItemsView();
    ASSERT_EQ(reply.value("status").toString(), QStringLiteral("success"));
    const QVariantList rows = reply.value("data").toList();
    ASSERT_EQ(records.size(), rows.size());
    // Five items from the fixture and the orphan. Without this count, two readers that both
    // dropped the orphan would still agree.
    ASSERT_EQ(records.size(), 6);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(records[i].toJson(), ItemsModel::fromJson(rows[i].toMap()).toJson()) << "item " << i;
    // A missing category gives the text "null", not an empty string, and both readers must keep to
    // that.
    EXPECT_EQ(records.last().categoriesId, QStringLiteral("null"));

    // The local list hides the member of the same name, hence this->food for the id.
    const QList<ItemsModel> food = LocalItemsViewRecords::read(SqliteService::db(), this->food);
    const QVariantList foodRows = LocalSalesInvoiceData().getItemsByCategory(this->food).value("data").toList();
    ASSERT_EQ(food.size(), 2);
    ASSERT_EQ(foodRows.size(), 2);
    for (int i = 0; i < foodRows.size(); ++i)
        EXPECT_EQ(food[i].toJson(), ItemsModel::fromJson(foodRows[i].toMap()).toJson());
}

}  // namespace
