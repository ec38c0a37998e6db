// The sales invoice store at shop scale: 100,000 items with three units
// (each with its stock row) and one add-on, 200,000 saved invoices with
// 1,000,000 lines. A 20-line sale through createSalesInvoice beside a bare
// transaction writing the same rows, and a changed line through
// updateInvoiceItem beside a bare transaction of the same writes. Prints
// "ratio <target>: X" (ours / bare).

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>

namespace {

// Times pairs of functions against one SQLite database: the bare side of a pair runs prepared
// statements itself, the other goes through LocalSalesInvoiceData. main fills the database once
// through fillSales, and the benchmarks then change it for good, so later runs meet the rows that
// earlier ones left. Two counters, saleRound and editRound, are each shared by both sides of a
// pair and run on across repetitions, which moves the work to other items or lines from round to
// round. BareStockMove and BareUnitQuantity hold the stock statements that both bare benchmarks
// need, and they rely on the caller to begin and commit the transaction.
constexpr int kItems = 100000;
constexpr int kSaleLines = 20;

// Built on the first call and kept, so the filling and the benchmarks share one catalogue and the
// unit name that saleLines sends is one that fillCatalogue was given.
const BenchFill::Catalogue& storeCatalogue() {
    static const BenchFill::Catalogue c = BenchFill::shopCatalogue(true);
    return c;
}

// Items with one add-on each, and 200,000 invoices of five lines.
bool fillSales() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    // The steps run left to right and stop at the first failure, so the commit is reached only
    // when the ones before it returned true.
    return BenchFill::addCompany(db, QStringLiteral(""), QStringLiteral("")) &&
           BenchFill::fillCatalogue(db, storeCatalogue()) &&
           BenchFill::fillSalesInvoices(db, storeCatalogue(), 200000, 5, false) && db.commit();
}

int& saleRound() {
    static int n = 0;
    return n;
}

// Gives each sale twenty neighbouring items and steps on by twenty: round 0 starts at item 1,
// round 1 at 21, round 4998 at 99,961. Round 4999 gives 99,980 % 99,980 = 0 and starts at 1 again.
// Taking the remainder by kItems - kSaleLines keeps the last item, first + 19, at 99,980 or below,
// inside the catalogue.
int firstItemOfRound() { return 1 + (saleRound()++ * kSaleLines) % (kItems - kSaleLines); }

// A line costs 2.5 plus an add-on of 1.0, so 3.5, and twenty of them make the 70 that both create
// benchmarks give as the invoice total. A change to the prices or to kSaleLines has to be carried
// to those totals by hand.
QVariantList saleLines(int first) {
    QVariantList lines;
    for (int l = 0; l < kSaleLines; ++l)
        lines.append(QVariantMap{{"product_id", QString::number(first + l)},
                                 {"product_name", QStringLiteral("تمر %1").arg(first + l)},
                                 {"quantity", 1.0},
                                 {"unit_price", 2.5},
                                 {"addons_price", 1.0},
                                 {"total_price", 3.5},
                                 {"unit", QString::fromUtf8(storeCatalogue().units.at(0).ar)},
                                 {"addons", QVariantList{QVariantMap{
                                                {"addons_name", "سكر"}, {"addons_price", 1.0}, {"addons_quantity", 1.0}}}}});
    return lines;
}

// The statements of one stock move as the stock routine makes them.
struct BareStockMove {
    // Prepares the five statements once, so that move() only binds and runs them. The database
    // must be open and its tables present by then.
    explicit BareStockMove(const QSqlDatabase& db) : savepoint(db), release(db), find(db), update(db), log(db) {
        savepoint.prepare(QStringLiteral("SAVEPOINT bare_move"));
        release.prepare(QStringLiteral("RELEASE SAVEPOINT bare_move"));
        find.prepare(QStringLiteral("SELECT id, quantity, unit_name FROM stock WHERE items_id = ? AND unit_name = ? "
                                    "ORDER BY id LIMIT 1"));
        update.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
        log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, "
                                   "reason, notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    // Reads the stock row, writes the new quantity and logs the change, inside a savepoint nested
    // in the caller's transaction. Selling 1 from a stock of 50 binds 49 to the update and 50, 49
    // and -1 to the log.
    void move(int item, const QString& unit, double change, const QString& reason, const QString& notes) {
        savepoint.exec();
        find.bindValue(0, item);
        find.bindValue(1, unit);
        find.exec();
        find.next();
        // Both values are copied out before finish(), which drops the row they come from.
        const qint64 id = find.value(0).toLongLong();
        const double oldQ = find.value(1).toDouble();
        find.finish();
        const QString now = LocalStockFunctions::nowText();
        update.bindValue(0, oldQ + change);
        update.bindValue(1, now);
        update.bindValue(2, id);
        update.exec();
        log.bindValue(0, id);
        log.bindValue(1, oldQ);
        log.bindValue(2, oldQ + change);
        log.bindValue(3, change);
        log.bindValue(4, reason);
        log.bindValue(5, notes);
        // The same id that main stores in the shared preferences and that the store's sale carries
        // as userId.
        log.bindValue(6, 7);
        log.bindValue(7, now);
        log.exec();
        release.exec();
    }
    QSqlQuery savepoint, release, find, update, log;
};

// The catalogue unit's whole quantity, found and rewritten.
struct BareUnitQuantity {
    explicit BareUnitQuantity(const QSqlDatabase& db) : find(db), update(db) {
        find.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                    "unit_name_en = ?) ORDER BY id LIMIT 1"));
        update.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    }
    // The one unit text is bound to both name columns, so an Arabic or an English name finds the
    // row, and the lowest id wins when several match. The change is a whole number here, while
    // move() takes a double, so a caller with a double has to round it first.
    void add(int item, const QString& unit, qint64 change) {
        find.bindValue(0, item);
        find.bindValue(1, unit);
        find.bindValue(2, unit);
        find.exec();
        find.next();
        const qint64 id = find.value(0).toLongLong();
        const qint64 q = find.value(1).toLongLong();
        find.finish();
        update.bindValue(0, q + change);
        update.bindValue(1, id);
        update.exec();
    }
    QSqlQuery find, update;
};

// Runs 181 statements inside each transaction: the invoice, and for each of twenty lines the line,
// its add-on, five for the stock move and two for the unit quantity. They are prepared before the
// loop, so preparing them is not timed.
void BM_CreateInvoice_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery company(db), invoice(db), line(db), addon(db);
    company.prepare(QStringLiteral("SELECT id FROM company_info LIMIT 1"));
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, delivery_number, total_amount, tax_percent, "
                                   "discount_percent, tax_amount, discount_amount, final_amount, selected_payment_method, "
                                   "selected_network_or_cash_payment, notes, exchange_amount, user_id, tax_inclusive, "
                                   "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, addons_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, ?, ?, ?)"));
    BareStockMove stock(db);
    BareUnitQuantity units(db);
    const QString unit = QString::fromUtf8(storeCatalogue().units.at(0).ar);
    for (auto _ : state) {
        const int first = firstItemOfRound();
        // Runs before the transaction begins, and the id it finds is not used: only the cost of
        // the lookup counts.
        bareExec(state, company);
        company.next();
        company.finish();
        db.transaction();
        // Follows the order of the fifteen columns in the insert, since binding goes by position.
        // The two invalid variants become NULL for the customer and the delivery number.
        const QVariantList values = {QVariant(), QVariant(), 70.0, 0.0, 0.0, 0.0, 0.0, 70.0, "cash", "cash_payment",
                                     "", 0.0, "7", 0, LocalStockFunctions::nowText()};
        for (int i = 0; i < values.size(); ++i) invoice.bindValue(i, values.at(i));
        bareExec(state, invoice);
        // SQLite keeps one last row id per connection, so this has to be read before the first
        // line is inserted.
        const qint64 invoiceId = invoice.lastInsertId().toLongLong();
        for (int l = 0; l < kSaleLines; ++l) {
            const QString name = QStringLiteral("تمر %1").arg(first + l);
            const QVariantList lv = {invoiceId, QString::number(first + l), name, 1.0, 2.5, 1.0, 3.5, unit};
            for (int i = 0; i < lv.size(); ++i) line.bindValue(i, lv.at(i));
            bareExec(state, line);
            // Takes the line's id before the add-on insert replaces it as the connection's last
            // row id.
            const QVariantList av = {line.lastInsertId(), "سكر", 1.0, 1.0};
            for (int i = 0; i < av.size(); ++i) addon.bindValue(i, av.at(i));
            bareExec(state, addon);
            stock.move(first + l, unit, -1, QStringLiteral("sale"),
                       QStringLiteral("فاتورة مبيعات رقم: ") + QString::number(invoiceId) + QStringLiteral(" - ") + name);
            units.add(first + l, unit, -1);
        }
        db.commit();
    }
}

// Building the lines and turning them into SaleLine objects is timed together with the save.
void BM_CreateInvoice_Ours(benchmark::State& state) {
    const LocalSalesInvoiceData store;
    for (auto _ : state) {
        const QVariantList lines = saleLines(firstItemOfRound());
        SaleToStore sale;
        sale.takeAmounts({70, 0, 0, 0, 0, 70});
        sale.lines = SaleLine::listFromJson(lines);
        sale.paymentKind = QStringLiteral("cash_payment");
        sale.paymentMethod = QStringLiteral("cash");
        sale.userId = QStringLiteral("7");
        // A refused sale must not pass for a fast one, so it marks the run as failed.
        if (!store.saveSale(sale).saved()) state.SkipWithError("the sale was refused");
    }
}

int& editRound() {
    static int n = 0;
    return n;
}

// A line of one of the saved invoices, changed between 1 and 2 units (or 2
// and 3 on the bare side) so that every change moves stock.
qint64 lineOfRound(int round) { return 1 + qint64(round % 5000) * 97; }

// Replays a line change as plain statements: look up the line and its invoice's date, then, in one
// transaction, rewrite the line, move stock by the difference, sum the lines afresh and write the
// invoice's totals.
void BM_UpdateLine_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery read(db), created(db), update(db), sum(db), invoice(db), totals(db);
    read.prepare(QStringLiteral("SELECT invoice_id, quantity, unit_price, product_id, unit, addons_price FROM "
                                "sales_invoice_details WHERE id = ?"));
    created.prepare(QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"));
    update.prepare(QStringLiteral("UPDATE sales_invoice_details SET quantity = ?, unit_price = ?, total_price = ? WHERE id = ?"));
    sum.prepare(QStringLiteral("SELECT SUM(total_price) FROM sales_invoice_details WHERE invoice_id = ?"));
    invoice.prepare(QStringLiteral("SELECT discount_percent, tax_percent, tax_inclusive, selected_payment_method, "
                                   "customer_id, final_amount FROM sales_invoices WHERE id = ?"));
    totals.prepare(QStringLiteral("UPDATE sales_invoices SET total_amount = ?, discount_amount = ?, tax_amount = ?, "
                                  "final_amount = ? WHERE id = ?"));
    BareStockMove stock(db);
    BareUnitQuantity units(db);
    for (auto _ : state) {
        const int round = editRound()++;
        const qint64 lineId = lineOfRound(round);
        read.bindValue(0, lineId);
        bareExec(state, read);
        read.next();
        const qint64 invoiceId = read.value(0).toLongLong();
        const double oldQ = read.value(1).toDouble();
        const int item = read.value(3).toInt();
        const QString unit = read.value(4).toString();
        read.finish();
        created.bindValue(0, invoiceId);
        bareExec(state, created);
        created.next();
        created.finish();
        // Turns 1 into 2 and any other quantity into 1, so the new value always differs from the
        // old. Going from 1 to 2 gives oldQ - newQ = -1, which takes one unit out of stock; going
        // from 2 to 1 gives +1 and puts it back.
        const double newQ = oldQ == 1 ? 2 : 1;
        db.transaction();
        update.bindValue(0, newQ);
        update.bindValue(1, 10.0);
        update.bindValue(2, newQ * 10);
        update.bindValue(3, lineId);
        bareExec(state, update);
        stock.move(item, unit, oldQ - newQ, QStringLiteral("sale_edit"),
                   QStringLiteral("تعديل فاتورة مبيعات رقم: ") + QString::number(invoiceId));
        units.add(item, unit, qint64(std::llround(oldQ - newQ)));
        // Has to follow the line's update, so that the sum holds the new line total, such as 20
        // for 2 units at 10. The same connection sees its own write before the commit.
        sum.bindValue(0, invoiceId);
        bareExec(state, sum);
        sum.next();
        const double s = sum.value(0).toDouble();
        sum.finish();
        invoice.bindValue(0, invoiceId);
        bareExec(state, invoice);
        invoice.next();
        invoice.finish();
        totals.bindValue(0, s);
        totals.bindValue(1, 0.0);
        totals.bindValue(2, 0.0);
        totals.bindValue(3, s);
        totals.bindValue(4, invoiceId);
        bareExec(state, totals);
        db.commit();
    }
}

void BM_UpdateLine_Ours(benchmark::State& state) {
    const LocalSalesInvoiceData store;
    QSqlQuery read(SqliteService::db());
    read.prepare(QStringLiteral("SELECT quantity FROM sales_invoice_details WHERE id = ?"));
    for (auto _ : state) {
        // Goes on from the round the bare side reached, as both draw from editRound.
        const qint64 lineId = lineOfRound(editRound()++);
        // The old quantity is needed only to choose a different one, so it is read with the clock
        // stopped.
        state.PauseTiming();
        read.bindValue(0, lineId);
        read.exec();
        read.next();
        const double oldQ = read.value(0).toDouble();
        read.finish();
        state.ResumeTiming();
        const QVariantMap r = store.updateInvoiceItem(lineId, oldQ == 1 ? 2 : 1, 10);
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("the change was refused");
    }
}

// Every commit waits for the disk, which a shared machine makes jumpy: each
// side runs five times and the ratio takes each side's best run.
BENCHMARK(BM_CreateInvoice_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_CreateInvoice_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_UpdateLine_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_UpdateLine_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);


}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Lives until main returns, so on the normal path it is destroyed after
    // SqliteService::close().
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             // Registered first, because the next statement already goes through
                             // MyServices::instance().
                             Services::put<MyServices>((new MyServices)->init(), true);
                             MyServices::instance()->sharedPreferences().setString(QStringLiteral("id"),
                                                                                   QStringLiteral("7"));
                             return fillSales();
                         },
                         "the sales tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The benchmarks are named by text, ours first and bare second, so renaming a function means
    // changing its name here too.
    reporter.printRatio("create_invoice", "BM_CreateInvoice_Ours", "BM_CreateInvoice_Bare");
    reporter.printRatio("update_line", "BM_UpdateLine_Ours", "BM_UpdateLine_Bare");
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
