// Item stock at shop scale: 100,000 items with two units each (a stock row
// per unit), 500,000 purchase lines and 1,000,000 log rows. A 20-line sale
// moved through the stock routine beside a bare transaction of the same
// statements; opening the stock screen (query, records, filters, statistics)
// beside a bare read of the same rows; a search keystroke over the loaded
// list beside a bare LIKE query. Prints "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/stock/stock_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/stock/local_stock_data.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_support.h"
#include "data/data_source/local/stock/local_stock_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

// Fills the stock tables once, then times pairs of functions over them, in each pair the plain SQL
// first and the application's own path after it. main() sets up the services, runs fillStock(),
// loads one controller into loadedScreen() for the search pair and prints the ratios. The pairs
// work on one database, and the sale pair also shares the counter in saleRound(), so each sale
// goes on to the next twenty items. The screen has to be loaded before the search runs and dropped
// before the database closes.
constexpr int kItems = 100000;
// Keep it a multiple of ten: fillStock() makes kPurchaseLines / 10 invoices and puts ten lines on
// each.
constexpr int kPurchaseLines = 500000;
constexpr int kLogRows = 1000000;
// Divides kItems evenly, and both sale benchmarks lean on that: the last sale before the wrap
// covers items 99,981 to 100,000. With 30 lines a sale could run past the last item.
constexpr int kSaleLines = 20;
// Fits the Arabic names of items 77, 770-779, 7700-7799 and 77000-77999: 1,111 items, or 2,222
// stock rows.
const QString kNeedle = QStringLiteral("تمر 77");  // about one item in a hundred

bool execOrSay(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s in %s\n", qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
    return false;
}

// One transaction holds all the inserts, since SQLite would otherwise commit after each of them.
// The first failure returns false without a commit, and main() then ends with 1. Log rows refer to
// stock rows by insertion number, so the stock table should start empty.
bool fillStock() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO categories (id, name_ar, name_en) VALUES (1, 'عام', 'General')"));
    if (!execOrSay(q)) return false;
    QSqlQuery item(db), unit(db), stock(db), invoice(db), line(db), log(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                "VALUES (?, ?, ?, ?, 10)"));
    stock.prepare(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_updated) VALUES (?, ?, ?, ?)"));
    invoice.prepare(QStringLiteral("INSERT INTO purchases_invoices (id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method) VALUES (?, 0, 0, 0, 0, 'cash')"));
    line.prepare(QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, ?, 'x', 1, ?, ?, ?)"));
    log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, "
                               "created_at) VALUES (?, 10, 9, -1, 'sale', ?)"));
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    static const char* unitsAr[] = {"حبة", "كرتون"};
    static const char* unitsEn[] = {"Piece", "Box"};
    for (int i = 1; i <= kItems; ++i) {
        // addBindValue() fills the placeholders from left to right and starts again at the first
        // one after exec(), so one prepared query serves every row. The order has to follow the
        // column list.
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        item.addBindValue(QStringLiteral("628%1").arg(i, 8, 10, QLatin1Char('0')));
        if (!execOrSay(item)) return false;
    }
    // With the unit as the outer loop, stock ids 1 to 100,000 are the first unit and 100,001 to
    // 200,000 the second. The sales look for the first unit's Arabic name, which every item has.
    for (int u = 0; u < 2; ++u)
        for (int i = 1; i <= kItems; ++i) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(unitsAr[u]));
            unit.addBindValue(QString::fromLatin1(unitsEn[u]));
            unit.addBindValue(2.5 * (u + 1));
            if (!execOrSay(unit)) return false;
            stock.addBindValue(i);
            // Half of the second unit's rows carry the English name: those are priced from purchases.
            stock.addBindValue(u == 1 && i % 2 ? QString::fromLatin1(unitsEn[u]) : QString::fromUtf8(unitsAr[u]));
            stock.addBindValue(1000000.0);
            // Gives each stock row its own time: item 1 gets 08:00:07 and 08:00:08, item 2 gets
            // 08:00:14 and 08:00:15.
            stock.addBindValue(base.addSecs(i * 7 + u).toString(Qt::ISODateWithMs));
            if (!execOrSay(stock)) return false;
        }
    for (int n = 1; n <= kPurchaseLines / 10; ++n) {
        invoice.addBindValue(n);
        if (!execOrSay(invoice)) return false;
    }
    for (int n = 0; n < kPurchaseLines; ++n) {
        // 7919 shares no factor with 100,000, so every 100,000 lines visit each item once in
        // scattered order, and the whole fill gives each item five lines. The product outgrows a
        // 32-bit int, hence the cast before the multiplication.
        const qint64 itemId = 1 + (qint64(n) * 7919) % kItems;
        line.addBindValue(1 + n / 10);
        line.addBindValue(QString::number(itemId));
        line.addBindValue(3.0 + n % 5);
        line.addBindValue(3.0 + n % 5);
        line.addBindValue(n % 2 ? QStringLiteral("Box") : QStringLiteral("حبة"));
        if (!execOrSay(line)) return false;
    }
    for (int n = 0; n < kLogRows; ++n) {
        // The same scattering over stock ids 1 to 200,000, which leaves five log rows on each
        // stock row.
        log.addBindValue(1 + (qint64(n) * 104729) % (2 * kItems));
        log.addBindValue(base.addSecs(n).toString(Qt::ISODateWithMs));
        if (!execOrSay(log)) return false;
    }
    return db.commit();
}

// Shared by both sale benchmarks and kept between the library's repeated calls, so a new call goes
// on with the next items instead of starting at item 1 again.
int& saleRound() {
    static int n = 0;
    return n;
}

void BM_Sale_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // The same statements as the routine: each line inside a savepoint of the sale.
    QSqlQuery find(db), update(db), insert(db), savepoint(db), release(db);
    savepoint.prepare(QStringLiteral("SAVEPOINT bare_line"));
    release.prepare(QStringLiteral("RELEASE SAVEPOINT bare_line"));
    find.prepare(QStringLiteral("SELECT id, quantity, unit_name FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"));
    update.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    insert.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, "
                                  "notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (auto _ : state) {
        db.transaction();
        // Round 0 sells items 1 to 20, round 1 items 21 to 40, and round 5,000 is back at item 1.
        const int first = 1 + (saleRound()++ * kSaleLines) % kItems;
        for (int l = 0; l < kSaleLines; ++l) {
            bareExec(state, savepoint);
            find.bindValue(0, first + l);
            find.bindValue(1, QStringLiteral("حبة"));
            bareExec(state, find);
            find.next();
            const qint64 id = find.value(0).toLongLong();
            const double oldQ = find.value(1).toDouble();
            // Ends the read before the same row is updated, while the statement stays prepared for
            // the next line. The id and quantity are taken out first because the row is gone after
            // this.
            find.finish();
            const QString now = AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
            update.bindValue(0, oldQ - 1);
            update.bindValue(1, now);
            update.bindValue(2, id);
            bareExec(state, update);
            insert.bindValue(0, id);
            insert.bindValue(1, oldQ);
            insert.bindValue(2, oldQ - 1);
            insert.bindValue(3, -1.0);
            insert.bindValue(4, QStringLiteral("sale"));
            insert.bindValue(5, QStringLiteral("INV-1"));
            insert.bindValue(6, 1);
            insert.bindValue(7, now);
            bareExec(state, insert);
            bareExec(state, release);
        }
        db.commit();
    }
}

void BM_Sale_Ours(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        UnitOfWork sale(db);
        const int first = 1 + (saleRound()++ * kSaleLines) % kItems;
        for (int l = 0; l < kSaleLines; ++l)
            if (!LocalStockFunctions::updateStock(db, first + l, QStringLiteral("حبة"), QStringLiteral("sale"),
                                                  QStringLiteral("1"), QStringLiteral("INV-1"), -1))
                state.SkipWithError("a move was refused");
        if (!sale.commit()) state.SkipWithError("the sale did not commit");
    }
}

void BM_Open_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        // Has to come before exec(). Without it Qt keeps the rows it has read, a cost that a bare
        // read should not carry.
        q.setForwardOnly(true);
        q.exec(LocalStockData::listSql());
        const int columns = q.record().count();
        qint64 n = 0;
        while (q.next())
            for (int i = 0; i < columns; ++i) n += q.value(i).isValid();
        benchmark::DoNotOptimize(n);
    }
}

void BM_Open_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new controller on each pass makes every load start from nothing; its destruction falls
        // inside the measured time too.
        StockViewController c{std::make_unique<LocalStockStore>()};
        c.getData();
        if (c.totalEntries() != 2 * kItems) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(c.totalItems());
    }
}

// Empty until main() loads the screen, so the search must not run before that. main() also resets
// it by hand, because a static object would otherwise live on until after the database has closed.
std::unique_ptr<StockViewController>& loadedScreen() {
    static std::unique_ptr<StockViewController> c;
    return c;
}

void BM_Search_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT s.id FROM stock s LEFT JOIN items i ON i.id = s.items_id WHERE "
                                 "i.name_ar LIKE ? OR i.name_en LIKE ? OR i.barcode LIKE ? OR s.unit_name LIKE ?"));
        // The leading % keeps SQLite from using an index for the match, so the query scans the
        // rows.
        const QString like = QLatin1Char('%') + kNeedle + QLatin1Char('%');
        for (int i = 0; i < 4; ++i) q.addBindValue(like);
        bareExec(state, q);
        qint64 n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_Search_Ours(benchmark::State& state) {
    StockViewController& c = *loadedScreen();
    // The first pass searches the longer text, which fits the names of 111 items (771, 7710-7719,
    // 77100-77199); the next one widens to 1,111.
    bool flip = false;
    for (auto _ : state) {
        // Alternate two texts so that every keystroke really narrows anew.
        c.search(flip ? kNeedle : kNeedle + QStringLiteral("1"));
        flip = !flip;
        benchmark::DoNotOptimize(c.displayedStock().size());
    }
}

BENCHMARK(BM_Sale_Bare)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Sale_Ours)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Open_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    moveClockToTheBenchDay();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const BenchDataFolder folder;
    Services::put<MyServices>((new MyServices)->init(), true);
    bool ok = false;
    {
        // Lives only through the fill and the first load, and is gone before the results are
        // printed.
        QuietStdout quiet;
        ok = fillStock();
        if (ok) {
            loadedScreen() = std::make_unique<StockViewController>(std::make_unique<LocalStockStore>());
            loadedScreen()->getData();
        }
    }
    if (!ok) {
        std::fprintf(stderr, "could not fill the stock tables\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("sale", "BM_Sale_Ours", "BM_Sale_Bare");
    reporter.printRatio("open", "BM_Open_Ours", "BM_Open_Bare");
    reporter.printRatio("search", "BM_Search_Ours", "BM_Search_Bare");
    benchmark::Shutdown();
    // The order matters: the controller with its store goes first, then the services, then the
    // database connection.
    loadedScreen().reset();
    Services::reset();
    SqliteService::close();
    return 0;
}
