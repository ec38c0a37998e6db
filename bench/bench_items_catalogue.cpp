// The item catalogue at shop scale: 100,000 items in 50 categories with 3
// units and 1 add-on each. Loading every item into records and one item's
// units (what a cart asks at every pick), each beside the bare SQL on the
// same file in the same run. Prints "ratio <target>: X" (ours / bare).

#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_data.h"

#include "bench_read.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The filled ids run from 1 to kItems without gaps. The load check and the id arithmetic of both
// units benchmarks rely on that, so fill() and they must keep using the same constant.
constexpr int kItems = 100000;
constexpr int kCategories = 50;

// Pads the number with zeros to eight digits, so 42 gives 6280000000042 and every item gets a
// different barcode of equal length.
QString barcodeOf(int i) { return QStringLiteral("62800%1").arg(i, 8, 10, QLatin1Char('0')); }

// Writes everything in one transaction, since a commit per row would make the fill far slower. The
// first failing insert returns false before the commit, and main then ends without measuring.
bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery cat(db);
    cat.prepare(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES (?, ?)"));
    // No id is bound here, while the items below refer to categories 1 to kCategories. That fits
    // only while the table hands out its ids from 1.
    for (int c = 1; c <= kCategories; ++c) {
        cat.addBindValue(QStringLiteral("فئة %1").arg(c));
        cat.addBindValue(QStringLiteral("Category %1").arg(c));
        if (!cat.exec()) return false;
    }
    QSqlQuery item(db), unit(db), addon(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', ?, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                "VALUES (?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                                 "VALUES (?, ?, ?, ?)"));
    static const char* unitsAr[] = {"حبة", "علبة", "كرتون"};
    static const char* unitsEn[] = {"Piece", "Pack", "Box"};
    for (int i = 1; i <= kItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        // Spreads the items evenly, 2,000 to a category: item 49 goes to category 50, item 50 to
        // category 1 and item 51 to category 2.
        item.addBindValue(1 + i % kCategories);
        item.addBindValue(barcodeOf(i));
        if (!item.exec()) return false;
    }
    // Units and add-ons written the way shops add items over the years: the
    // rows of one item are not next to each other on disk.
    for (int u = 0; u < 3; ++u)
        for (int i = 1; i <= kItems; ++i) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(unitsAr[u]));
            unit.addBindValue(QString::fromLatin1(unitsEn[u]));
            // The first unit has price 0, the second 5.0 * 2 = 10 and the third 5.0 * 3 = 15.
            unit.addBindValue(u == 0 ? 0.0 : 5.0 * (u + 1));
            if (!unit.exec()) return false;
        }
    for (int i = 1; i <= kItems; ++i) {
        addon.addBindValue(i);
        addon.addBindValue(QStringLiteral("تغليف"));
        addon.addBindValue(QStringLiteral("Wrap"));
        addon.addBindValue(1.5);
        if (!addon.exec()) return false;
    }
    return db.commit();
}

void BM_Load_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        for (const char* sql : {"SELECT items.*, categories.id, categories.name_ar, categories.name_en FROM items "
                                "LEFT JOIN categories ON categories.id = items.categories_id",
                                "SELECT * FROM items_units", "SELECT * FROM items_addons"}) {
            QSqlQuery q(db);
            // Set before the query runs, because a forward-only result lets Qt drop each row once
            // it is passed instead of caching them all.
            q.setForwardOnly(true);
            q.exec(QString::fromLatin1(sql));
            readAllRows(q);
        }
    }
}

void BM_Load_Ours(benchmark::State& state) {
    LocalItemsData data;
    for (auto _ : state) {
        const QList<ItemsModel> items = data.getItems();
        // The size is compared first, so an empty list is reported without first() being called on
        // it. Three units on the first item show that the units were attached as well as the items
        // read.
        if (items.size() != kItems || items.first().units->size() != 3) state.SkipWithError("load failed");
        // Keeps the compiler from treating the loaded list as unused.
        benchmark::DoNotOptimize(items.data());
    }
}

void BM_Units_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    int i = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM items_units WHERE items_id = ?"));
        // The multiplier scatters the picks over the table instead of reading neighbouring ids:
        // the first three are 1, 7920 and 15839. Adding 1 turns the remainder 0 to 99999 into an
        // id. BM_Units_Ours uses the same expression so that both sides read the same items in the
        // same order.
        q.addBindValue(1 + (i++ * 7919) % kItems);
        // The statement is prepared and run anew in every iteration, so the bare figure includes
        // the cost of preparing it.
        bareExec(state, q);
        readAllRows(q);
    }
}

void BM_Units_Ours(benchmark::State& state) {
    LocalItemsData data;
    int i = 0;
    for (auto _ : state) {
        const std::optional<QVariantMap> item = data.getUnitsForItem(1 + (i++ * 7919) % kItems);
        // The optional is tested before it is read, so an item that was not found counts as a
        // failure just like one with a wrong number of units.
        if (!item || item->value(QStringLiteral("units")).toList().size() != 3) state.SkipWithError("units failed");
    }
}

BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Units_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Units_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    // The filling is handed over as a callback, and a false result ends the program with code 1
    // before any figure is printed.
    const bool filled = startBenchmarks(&argc, argv, [] { return fill(); }, "the catalogue");
    if (!filled) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names are looked up as text and must match the registered functions, ours first and bare
    // second.
    reporter.printRatio("load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("units", "BM_Units_Ours", "BM_Units_Bare");
    benchmark::Shutdown();
    // Closes the database while the data folder object still exists, as that is destroyed only
    // when main returns.
    SqliteService::close();
    return 0;
}
