#include "shop_decade/shop_decade_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "app/app_navigator.h"
#include "controller/items/items_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/items/local_items_data.h"
#include "screen/local_screen/items/local_items_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_data_table.h"

#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

constexpr int kItems = 20000;

// Names in Arabic and in Latin letters of both cases, a few that look like
// numbers or barcodes.
void renameSome() {
    ShopDecade::bulk({QStringLiteral("UPDATE items SET name_en = 'ÉCLAIR ' || id WHERE id % 7 = 0"),
                      QStringLiteral("UPDATE items SET name_ar = 'حليب ' || id, name_en = 'Milk_' || id WHERE id % 11 = 0"),
                      QStringLiteral("UPDATE items SET name_en = '62800' WHERE id = 4321")});
}

// The ids the full read keeps under the rules the list had in memory: the
// Arabic name, English name or number holds the text (both lower-cased),
// then the category when one is chosen.
QStringList keptIds(const QList<ItemsModel>& all, const QString& text, const std::optional<QString>& category) {
    const QString q = text.toLower();
    QStringList out;
    for (const ItemsModel& m : all) {
        const bool holds = q.isEmpty() || m.itemsNameAr.value_or(QString()).toLower().contains(q) ||
                           m.itemsNameEn.value_or(QString()).toLower().contains(q) ||
                           m.itemsId.value_or(QString()).toLower().contains(q);
        if (holds && (!category || m.categoriesId.value_or(QString()) == *category)) out << m.itemsId.value_or(QString());
    }
    return out;
}

QStringList shownIds(const ItemsViewController& c) {
    QStringList out;
    for (const ItemsModel& m : c.filteredItems()) out << m.itemsId.value_or(QString());
    return out;
}

}  // namespace

// Opening the items list reads a count and the rows on screen; a row's
// units are read when its dialog asks; a search typed reads in SQL.
TEST_F(ShopDecade, TheItemsListReadsOnlyTheRowsOnScreen) {
    fillItems(kItems);
    renameSome();
    const QList<ItemsModel> all = LocalItemsData().getItems();
    ASSERT_EQ(all.size(), kItems);
    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    SqliteRowsRead read;
    window->nav()->to(QStringLiteral("/localItemsView"));
    auto* page = qobject_cast<LocalItemsView*>(window->page());
    ASSERT_TRUE(page);
    RealWindow::settle();
    EXPECT_LT(read.rows, 1000) << "rows read to open the items list";
    window->shot(QStringLiteral("items_list_decade"));

    CustomDataTable* table = page->table();
    ASSERT_EQ(table->rowCount(), kItems);
    for (int row : {0, 1, 6, 10}) {
        EXPECT_EQ(table->cellText(row, 0), all.at(row).itemsId.value_or(QString()));
        EXPECT_EQ(table->cellText(row, 2), all.at(row).itemsNameEn.value_or(QString()));
    }
    // The row's whole record, as the full read has it, when a dialog or the
    // edit form asks for it.
    auto* c = Services::find<ItemsViewController>();
    ASSERT_TRUE(c);
    const ItemsModel* opened = c->itemAt(10);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->toJson(), all.at(10).toJson());

    ASSERT_TRUE(window->click(page->searchField()));
    QTest::keyClicks(window->app()->focusWidget(), QStringLiteral("CLAIR 1"));
    const QStringList kept = keptIds(all, QStringLiteral("CLAIR 1"), std::nullopt);
    ASSERT_FALSE(kept.isEmpty());
    // The list searches on a worker once typing pauses.
    ASSERT_TRUE(waitFor([&] { return c->shownSearch() == QLatin1String("CLAIR 1") && table->rowCount() == kept.size(); }));
    EXPECT_EQ(table->rowCount(), kept.size());
    EXPECT_EQ(table->cellText(0, 0), kept.first());
}

// The search and the category filter, run in SQL, keep what the list kept
// in memory, in its order; the drop-down lists the same categories.
TEST_F(ShopDecade, TheItemsListsSearchAndCategoryAgreeWithTheFullRead) {
    fillItems(3000);
    renameSome();
    const QList<ItemsModel> all = LocalItemsData().getItems();
    ItemsViewController c{std::make_unique<LocalItemsStore>()};
    c.onInit();
    ASSERT_EQ(c.itemCount(), all.size());

    QList<std::pair<QString, QString>> entries{{QStringLiteral("all"), txt("97")}};
    QSet<QString> seen;
    for (const ItemsModel& m : all) {
        const QString id = m.categoriesId.value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        entries.append({id, translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString()))});
    }
    EXPECT_EQ(c.categoryEntries(), entries);

    struct Case {
        const char* text;
        const char* category;
    };
    const Case cases[] = {
        {"", nullptr},      {"dates 12", nullptr}, {"DATES 12", nullptr}, {"تمر 29", nullptr}, {"éclair", nullptr},
        {"ÉCLAIR 14", nullptr}, {"milk_", nullptr},  {"_", nullptr},        {"%", nullptr},      {"62800", nullptr},
        {"77", "3"},        {"", "7"},             {"حليب", "12"},       {"nothing", nullptr},
    };
    for (const Case& k : cases) {
        const QString text = QString::fromUtf8(k.text);
        std::optional<QString> category;
        c.chooseCategory(k.category ? QString::fromLatin1(k.category) : QStringLiteral("all"));
        if (k.category) category = QString::fromLatin1(k.category);
        QSignalSpy searched(&c, &ItemsViewController::filterChanged);
        c.search(text);
        ASSERT_TRUE(waitFor([&] { return searched.count() > 0; })) << k.text;
        EXPECT_EQ(shownIds(c), keptIds(all, text, category)) << "search \"" << k.text << "\" category "
                                                             << (k.category ? k.category : "all");
    }
    // A category chosen shows it without the text typed before.
    c.search(QStringLiteral("dates 1"));
    c.chooseCategory(QStringLiteral("5"));
    EXPECT_EQ(shownIds(c), keptIds(all, QString(), QStringLiteral("5")));
}
