// The local home dashboard's key figures on a shop's years of data: a
// million journal lines, 100,000 sales and 100,000 purchase invoices, and
// stock rows of 100,000 items. Each figure is measured through the
// dashboard's data source and as the same statement run on a bare query of
// the same file, in the same run. Prints "ratio <figure>: X" (ours / bare)
// and each figure's time in milliseconds.

#include "core/functions/app_clock.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/home/local_home_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// Divided by the lines per entry, this gives 100,000 entries.
constexpr int kJournalLines = 1000000;
// Tied to the fixed totals in fillJournal: ten lines of 100, half debit and half credit, make 500
// on each side.
constexpr int kLinesPerEntry = 10;
constexpr int kSales = 100000;
constexpr int kPurchases = 100000;
constexpr int kItems = 100000;
// Goes to both sides of the low_stock figure, so they count the same rows.
constexpr int kThreshold = 5;

// Executing also resets the position addBindValue fills, so the loops below can bind the next row
// from the first placeholder again.
bool run(QSqlQuery& q) { return q.exec(); }

// Entries lie 300 seconds apart, so 100,000 of them cover about 347 days from start. With the
// start fill() passes, 1,000 days back, the last one is some 650 days old.
bool fillJournal(QSqlDatabase& db, const QDateTime& start) {
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, reference_type, "
                                 "total_debit, total_credit, is_posted, created_at) VALUES (?, ?, ?, 'sale', ?, ?, 1, ?)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "line_number, created_at) VALUES (?, ?, ?, ?, ?, ?)"));
    const int entries = kJournalLines / kLinesPerEntry;
    for (int e = 1; e <= entries; ++e) {
        const QString at = start.addSecs(qint64(e) * 300).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        // The id is given explicitly, so the lines can name their entry without asking for the
        // last inserted id.
        entry.addBindValue(e);
        entry.addBindValue(QStringLiteral("JE-%1").arg(e));
        entry.addBindValue(at.left(10));
        entry.addBindValue(500.0);
        entry.addBindValue(500.0);
        entry.addBindValue(at);
        if (!run(entry)) return false;
        for (int l = 0; l < kLinesPerEntry; ++l) {
            line.addBindValue(e);
            // Spreads the lines over accounts 1 to 60: e = 59, l = 0 gives 60, and e = 60, l = 0
            // starts again at 1.
            line.addBindValue(1 + (e + l) % 60);
            // Even lines debit and odd lines credit, so every entry balances.
            line.addBindValue(l % 2 ? 0.0 : 100.0);
            line.addBindValue(l % 2 ? 100.0 : 0.0);
            line.addBindValue(l + 1);
            line.addBindValue(at);
            if (!run(line)) return false;
        }
    }
    return true;
}

// Invoices spread evenly over the last two years up to now, so today and
// this month hold their natural share.
bool fillInvoices(QSqlDatabase& db, const QDateTime& now) {
    // 63,072,000 seconds. It is 64-bit because span * i below reaches about 6.3 * 10^12, far past
    // a 32-bit int.
    const qint64 span = qint64(730) * 24 * 3600;
    QSqlQuery sale(db);
    sale.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                                "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at, "
                                "user_id) VALUES (?, ?, ?, 0, ?, ?, 'cash_payment', ?, 1)"));
    for (int i = 0; i < kSales; ++i) {
        // Amounts run from 10 to 1,255 and repeat after 997 invoices; tax is 15 percent on top.
        const double amount = 10 + (i % 997) * 1.25;
        sale.addBindValue(QString::number(i % 500));
        sale.addBindValue(amount);
        sale.addBindValue(amount * 0.15);
        sale.addBindValue(amount * 1.15);
        // Every seventh sale is deferred, 14,286 of the 100,000.
        sale.addBindValue(i % 7 == 0 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        // One sale about every 631 seconds, some 137 a day. The first lies exactly two years back
        // and the last about ten and a half minutes before now, so a fill just after midnight
        // leaves today without a sale.
        sale.addBindValue(now.addSecs(-span + span * i / kSales).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        if (!run(sale)) return false;
    }
    QSqlQuery purchase(db);
    purchase.prepare(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, "
                                    "discount_amount, final_amount, selected_payment_method, created_at) "
                                    "VALUES (?, ?, ?, 0, ?, 'cash', ?)"));
    for (int i = 0; i < kPurchases; ++i) {
        const double amount = 50 + (i % 389) * 3.5;
        purchase.addBindValue(QString::number(i % 80));
        purchase.addBindValue(amount);
        purchase.addBindValue(amount * 0.15);
        purchase.addBindValue(amount * 1.15);
        // Same spacing as the sales, so the current month's share depends on how far the month has
        // run.
        purchase.addBindValue(now.addSecs(-span + span * i / kPurchases).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        if (!run(purchase)) return false;
    }
    return true;
}

// Every item has a piece row, every third one a box row too; a few percent
// sit at or under the threshold, a few are negative.
bool fillStockAndCash(QSqlDatabase& db) {
    // The fixed seed gives the same quantities on every fill, which keeps runs comparable.
    QRandomGenerator rng(14);
    QSqlQuery stock(db);
    stock.prepare(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, ?, ?)"));
    for (int item = 1; item <= kItems; ++item) {
        // Items 3, 6, 9 and so on get the second row: 133,333 stock rows in all.
        for (int u = 0; u < (item % 3 == 0 ? 2 : 1); ++u) {
            stock.addBindValue(item);
            stock.addBindValue(u ? QStringLiteral("box") : QStringLiteral("piece"));
            // The upper bound is exclusive, so quantities run from -3 to 199. Nine of these 203
            // values are at or under the threshold of 5, about 4.4 percent.
            stock.addBindValue(double(rng.bounded(-3, 200)));
            if (!run(stock)) return false;
        }
    }
    QSqlQuery cash(db);
    cash.prepare(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < 20; ++i) {
        cash.addBindValue(QStringLiteral("خزينة %1").arg(i));
        cash.addBindValue(QStringLiteral("Box %1").arg(i));
        cash.addBindValue(1000.0 * i);
        // Treasuries 0, 4, 8, 12 and 16 are inactive. The active ones hold 150,000 of the 190,000
        // total.
        cash.addBindValue(i % 4 ? 1 : 0);
        if (!run(cash)) return false;
    }
    return true;
}

bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    // Read once, so journal and invoices are dated from the same moment.
    const QDateTime now = AppClock::now();
    QSqlQuery pragma(db);
    // The lines name accounts by number only; the chart is no part of what is measured.
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // SQLite ignores a change of foreign_keys inside a transaction, so it is switched off before
    // this line and on again only after the commit.
    db.transaction();
    // Stops at the first part that fails; the rollback then drops what the earlier parts wrote.
    const bool ok = fillJournal(db, now.addDays(-1000)) && fillInvoices(db, now) && fillStockAndCash(db);
    if (!ok) {
        db.rollback();
        return false;
    }
    const bool committed = db.commit();
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    QSqlQuery analyze(db);
    // Gives SQLite's planner statistics on the filled tables before either side is measured. Its
    // result does not affect the return value.
    analyze.exec(QStringLiteral("ANALYZE"));
    return committed;
}

// The statement alone: prepared, bound, stepped to its one value.
double bare(const QString& sql, const QVariantList& args) {
    // A new query on each call, so preparing the statement is part of the bare time.
    QSqlQuery q(SqliteService::db());
    // Has to be set before the statement runs; it spares Qt from caching rows for going back.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& a : args) q.addBindValue(a);
    q.exec();
    // -1 stands for no row. A NULL value, such as a sum over no rows, reads as 0.
    return q.next() ? q.value(0).toDouble() : -1;
}

// One key figure measured two ways: sql with args for the bare run, and ours through the data
// source, which returns false when no value came back.
struct Figure {
    const char* name;
    QString sql;
    QVariantList args;
    std::function<bool(const LocalHomeData&)> ours;
};

// The SQL and arguments come from the data source itself, so both sides run the same statement.
// The lambdas keep a copy of today, so bare and ours ask for the same day even if the run passes
// midnight.
QList<Figure> figures() {
    const QDate today = AppClock::today();
    return {
        {"today_sales", LocalHomeData::kTodaySalesSql, LocalHomeData::todaySalesArgs(today),
         [today](const LocalHomeData& d) { return d.todaySales(today).has_value(); }},
        {"deferred_invoices", LocalHomeData::kDeferredInvoicesSql, {},
         [](const LocalHomeData& d) { return d.deferredInvoicesCount().has_value(); }},
        {"month_purchases", LocalHomeData::kMonthPurchasesSql, LocalHomeData::monthPurchasesArgs(today),
         [today](const LocalHomeData& d) { return d.monthPurchases(today).has_value(); }},
        {"low_stock", LocalHomeData::kLowStockSql, {kThreshold},
         [](const LocalHomeData& d) { return d.lowStockCount(kThreshold).has_value(); }},
        {"treasury", LocalHomeData::kTreasurySql, {},
         [](const LocalHomeData& d) { return d.treasuryBalance().has_value(); }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, fill, "the database")) return 1;
    const QList<Figure> list = figures();
    for (const Figure& f : list) {
        const std::string name = f.name;
        // The lambda holds its own copy of the figure, since it runs only later, in
        // RunSpecifiedBenchmarks.
        benchmark::RegisterBenchmark((name + "/bare").c_str(), [f](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(bare(f.sql, f.args));
        })->Unit(benchmark::kMillisecond);
        // The data source is built outside the timed loop, so only reading the figure is measured.
        benchmark::RegisterBenchmark((name + "/ours").c_str(), [f](benchmark::State& state) {
            const LocalHomeData data;
            for (auto _ : state)
                if (!f.ours(data)) state.SkipWithError("the figure could not be read");
        })->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Figure& f : list) {
        const std::string name = f.name;
        // Looked up by the names registered above; the suffixes must match.
        const double ours = reporter.time(name + "/ours");
        const double bareMs = reporter.time(name + "/bare");
        // With ours at 12 ms and bare at 10 ms this prints 1.200; -1 marks a bare time that is
        // missing or zero.
        std::printf("ratio %s: %.3f\n", f.name, bareMs > 0 ? ours / bareMs : -1.0);
        // The limit applies to our time alone, and exactly 50 ms is still within. OVER is only
        // printed; the exit code stays 0.
        std::printf("ms %s: ours %.3f, bare %.3f, %s 50 ms\n", f.name, ours, bareMs, ours <= 50 ? "within" : "OVER");
    }
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
