/*
 * Checks that the sale screen shows the current items each time it is opened, whatever changed
 * them in between. reopen() destroys the controller and makes a new one, and its items are
 * compared as JSON with tablesNow(), a direct read of the same tables. One test runs through a
 * list of changes, including one made over a second database connection. The other opens the
 * screen inside a unit of work that is rolled back and then once more after it.
 */
#include "sales_cart/sales_cart_fixture.h"

#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/items/local_items_view_records.h"
#include "support/held_search.h"

#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <memory>

namespace {

// The sale screen reads the items it shows from the tables; these tests open
// it again after each kind of change and compare what it shows with a fresh
// read of the tables.
class PosCatalogueTest : public SalesCartTest {
protected:
    void SetUp() override {
        SalesCartTest::SetUp();
        drinks = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')"));
        food = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('مأكولات', 'Food')"));
        tea = addItem(QStringLiteral("شاي"), QStringLiteral("Tea"), QStringLiteral("111"), drinks);
        addItem(QStringLiteral("برجر"), QStringLiteral("Burger"), QStringLiteral("222"), food);
    }
    void TearDown() override {
        screen.reset();
        SalesCartTest::TearDown();
    }

    static qint64 addItem(const QString& ar, const QString& en, const QString& barcode, qint64 category) {
        return run(QStringLiteral("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                                  "categories_id, barcode) VALUES (?, ?, '', '', '', ?, ?)"),
                   {ar, en, category, barcode});
    }

    // The screen's route closing and opening again.
    SalesInvoiceAddControllerImp& reopen() {
        // The old screen is destroyed before the new one is made, so the two never exist together.
        // A reference from an earlier call is dead after this.
        screen.reset();
        screen = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<LocalItemPages>());
        screen->setSearchPauseForTesting(0);
        screen->onInit();
        return *screen;
    }

    // Turns the items into plain values, so that one comparison covers the order and every field
    // toJson() writes.
    static QVariantList asJson(const QList<ItemsModel>& items) {
        QVariantList out;
        for (const ItemsModel& m : items) out.append(m.toJson());
        return out;
    }
    static QVariantList tablesNow() { return asJson(LocalItemsViewRecords::read(SqliteService::db())); }

    qint64 drinks = 0, food = 0, tea = 0;
    std::unique_ptr<SalesInvoiceAddControllerImp> screen;
};

TEST_F(PosCatalogueTest, EveryChangeToItemsOrCategoriesShowsAtTheNextOpening) {
    struct Change {
        const char* name;
        std::function<void()> write;
    };
    // The changes build on each other, as the tables are not reset between them. The deletion of
    // tea therefore comes after every change that needs it, and the last one touches Burger, which
    // is still there under its first name.
    const Change changes[] = {
        {"an item added", [this] { addItem(QStringLiteral("ماء"), QStringLiteral("Water"), QStringLiteral(""), drinks); }},
        {"an item renamed",
         [this] { run(QStringLiteral("UPDATE items SET name_en = 'Green tea' WHERE id = ?"), {tea}); }},
        {"a barcode changed",
         [this] { run(QStringLiteral("UPDATE items SET barcode = '999' WHERE id = ?"), {tea}); }},
        {"an item moved to another category",
         [this] { run(QStringLiteral("UPDATE items SET categories_id = ? WHERE id = ?"), {food, tea}); }},
        {"a category renamed",
         [this] { run(QStringLiteral("UPDATE categories SET name_en = 'Hot food' WHERE id = ?"), {food}); }},
        {"a category added and an item put in it",
         [this] {
             const qint64 c = run(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('حلويات', 'Sweets')"));
             run(QStringLiteral("UPDATE items SET categories_id = ? WHERE id = ?"), {c, tea});
         }},
        {"an item deleted", [this] { run(QStringLiteral("DELETE FROM items WHERE id = ?"), {tea}); }},
        {"a write committed by another connection",
         [] {
             {
                 // Opens the same database file under a connection name of its own, so the write
                 // does not pass through the connection the screen reads with.
                 QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pos_catalogue_other"));
                 other.setDatabaseName(SqliteService::databasePath());
                 ASSERT_TRUE(other.open());
                 QSqlQuery q(other);
                 EXPECT_TRUE(q.exec(QStringLiteral("UPDATE items SET name_ar = 'برجر لحم' WHERE name_en = 'Burger'")));
                 other.close();
             }
             // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed,
             // hence the inner block that ends before this call.
             QSqlDatabase::removeDatabase(QStringLiteral("pos_catalogue_other"));
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        reopen();
        const QVariantList before = asJson(screen->filteredItems());
        c.write();
        const QVariantList after = tablesNow();
        // Guards the comparison below: a write that touched no row would leave both lists equal,
        // and a screen showing old items would pass.
        ASSERT_NE(after, before) << "the change must be one the screen shows";
        EXPECT_EQ(asJson(reopen().filteredItems()), after);
        // The search follows the new catalogue too.
        const QList<ItemsModel> shown = screen->filteredItems();
        // Searches for the name of the last item, read after the change, so at least that item has
        // to be found.
        ASSERT_TRUE(searchShown(*screen, shown.isEmpty() ? QString() : shown.last().itemsNameEn.value_or(QString()), &waitFor));
        EXPECT_FALSE(screen->filteredItems().isEmpty());
    }
}

// Rows read inside a unit of work that is later rolled back were never
// there: an opening after the rollback shows the tables as they are.
TEST_F(PosCatalogueTest, ARolledBackWriteIsNotShownAfterwards) {
    // Opens once before the unit of work, so there is an earlier reading that a later opening
    // could wrongly fall back on.
    reopen();
    {
        UnitOfWork work(SqliteService::db());
        ASSERT_TRUE(work.isOpen());
        addItem(QStringLiteral("كعك"), QStringLiteral("Cake"), QStringLiteral("333"), food);
        // Tea, Burger and the uncommitted Cake: the screen reads over the connection that wrote it
        // and sees the row before any commit.
        EXPECT_EQ(reopen().filteredCount(), 3);
    }
    // The block above ended without a commit, which takes Cake back. This rename then makes the
    // right answer differ from both earlier readings, so neither the first list nor the one with
    // Cake can pass for it.
    run(QStringLiteral("UPDATE items SET name_en = 'Mint tea' WHERE id = ?"), {tea});
    EXPECT_EQ(asJson(reopen().filteredItems()), tablesNow());
}

}  // namespace
