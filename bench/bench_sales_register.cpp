// The sales invoice register at shop scale: 100,000 invoices with 400,000
// lines (the first line of each with an add-on), or the database given with
// "--db FILE". The register's load beside the bare joined SELECT read to its
// last value; a step to the next invoice (its lines and add-ons) beside the
// bare lookups of the same rows; and a line added through the register
// beside a bare transaction writing the same rows and the bare reads of the
// invoice shown again with its new line. Prints
// "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_fill.h"
#include "bench_register.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

// Invoices get ids 1 to this number, so it is also the newest id. The step and add benchmarks
// count down from it and do not ask the table for its highest id, so the ids must have no gaps.
constexpr int kRegisterInvoices = 100000;
// BM_Step_Ours also checks its last invoice against this number, so the fill and that check change
// together.
constexpr int kRegisterLines = 4;
constexpr int kRegisterItems = 1000;
// Invoices still inside their 24-hour window, each taking at most a line or
// two of the adds, so that the register's reload reads an invoice of shop size.
constexpr int kYoungInvoices = 20000;

// Fills an empty database in one transaction. Some 600,000 rows go in (100,000 invoices, 400,000
// lines, 100,000 add-ons), and a commit for each would wait for the disk each time. Nothing is
// kept unless the commit at the end succeeds.
bool fillRegister() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    // The unit's Arabic name must stay the text used in the invoice lines and in BM_AddLine_Bare,
    // which looks up the stock and items_units rows by item and that text.
    if (!BenchFill::addCompany(db, QStringLiteral(""), QStringLiteral("")) ||
        !BenchFill::fillCatalogue(db, {kRegisterItems, QStringLiteral("صنف"), QStringLiteral("Item"), QStringLiteral("628"),
                                       {{"حبة", "Piece"}}, 3, 1000000}))
        return false;
    // The one customer, with id 1, that every third invoice points to.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance) VALUES (1, 'عميل', '', '', "
                             "'', '', '', '', '', '', '', '', 0)"));
    if (!BenchFill::run(q)) return false;
    QSqlQuery invoice(db), line(db), addon(db);
    // The fixed amounts agree with the lines below: the first costs 2 x 5 plus an add-on of 2 x
    // 0.5, so 11, and the other three cost 10 each, which makes 41 with no tax or discount.
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at, "
                                   "delivery_number) VALUES (?, ?, 41, 0, 0, 41, ?, 'cash_payment', ?, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                                "total_price, unit, addons_price) VALUES (?, ?, ?, 2, 5, ?, 'حبة', ?)"));
    addon.prepare(QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, 'سكر', 0.5, 2)"));
    // The newest invoices are young enough to change; the rest spread over a year.
    const QDateTime t0 = AppClock::now();
    // Rows go in by rising id and rising date, so a higher id is always a newer invoice. Both
    // invoiceOfRound and the age below rely on that.
    for (int n = 1; n <= kRegisterInvoices; ++n) {
        invoice.addBindValue(n);
        // Two invoices in three have a null customer, so the LEFT JOIN in the register's select
        // meets both matched and unmatched rows.
        invoice.addBindValue(n % 3 == 0 ? QVariant(QStringLiteral("1")) : QVariant());
        invoice.addBindValue(n % 4 == 0 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        const qint64 age = kRegisterInvoices - n;
        // Young invoices lie 2 seconds apart, the rest 5 minutes. Age 0 is now and age 19,999 is
        // 39,998 seconds back, about 11 hours, which leaves nearly 13 hours of run time before a
        // young invoice is a day old. Age 20,000 continues at 40,000 seconds without a jump, and
        // the oldest, age 99,999, is about 278 days back.
        const qint64 seconds = age < kYoungInvoices ? age * 2 : kYoungInvoices * 2 + (age - kYoungInvoices) * 300;
        invoice.addBindValue(t0.addSecs(-seconds).toString(Qt::ISODateWithMs));
        invoice.addBindValue(n % 5 == 0 ? QVariant(QString::number(n)) : QVariant());
        if (!BenchFill::run(invoice)) return false;
        for (int l = 0; l < kRegisterLines; ++l) {
            line.addBindValue(n);
            // Four neighbouring products per invoice, wrapping at the end of the catalogue:
            // invoice 1 gets items 8 to 11, and invoice 857 gets 1000, 1, 2 and 3. The name on the
            // next line repeats the same formula and must follow any change here.
            line.addBindValue(QString::number(1 + (n * 7 + l) % kRegisterItems));
            line.addBindValue(QStringLiteral("صنف %1").arg(1 + (n * 7 + l) % kRegisterItems));
            line.addBindValue(l == 0 ? 11.0 : 10.0);
            line.addBindValue(l == 0 ? 1.0 : 0.0);
            if (!BenchFill::run(line)) return false;
            if (l == 0) {
                // The add-on hangs on the line just inserted, so its id is taken before the query
                // runs again for the next line.
                addon.addBindValue(line.lastInsertId());
                if (!BenchFill::run(addon)) return false;
            }
        }
    }
    return db.commit();
}

// Newest invoice first. The text is built once and shared, so building it costs the measured loop
// nothing.
const QString& registerSelect() {
    static const QString sql = QStringLiteral(
        "SELECT si.*, c.name as customer_name, c.tax_number as customer_tax_number FROM sales_invoices si "
        "LEFT JOIN customers c ON si.customer_id = c.id ORDER BY si.id DESC");
    return sql;
}

void BM_Load_Bare(benchmark::State& state) { BenchRegister::bareReadAll(state, registerSelect()); }

// One controller serves all iterations, so its construction is not timed, and each load after the
// first replaces a list that is already there.
void BM_Load_Ours(benchmark::State& state) {
    SalesInvoiceViewControllerImp c(std::make_unique<LocalSalesRegisterStore>());
    for (auto _ : state) {
        c.getData();
        if (c.filteredInvoices.size() < 1) state.SkipWithError("nothing loaded");
    }
}

// The three statements are prepared before the loop, so only binding, running and reading them is
// timed.
void BM_Step_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery invoice(db), lines(db), addons(db);
    invoice.prepare(QStringLiteral("SELECT si.*, c.name as customer_name, c.tax_number as customer_tax_number FROM "
                                   "sales_invoices si LEFT JOIN customers c ON si.customer_id = c.id WHERE si.id = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM sales_invoice_details WHERE invoice_id = ? ORDER BY id"));
    addons.prepare(QStringLiteral("SELECT a.* FROM sales_invoice_addons a JOIN sales_invoice_details d ON d.id = "
                                  "a.invoice_detail_id WHERE d.invoice_id = ? ORDER BY a.id"));
    qint64 id = kRegisterInvoices;
    for (auto _ : state) {
        // Steps towards older invoices: the first one read is 99,999, and after id 1 it wraps
        // round to 100,000.
        id = id > 1 ? id - 1 : kRegisterInvoices;
        for (QSqlQuery* q : {&invoice, &lines, &addons}) {
            q->bindValue(0, id);
            q->exec();
            const int columns = q->record().count();
            // DoNotOptimize keeps the compiler from dropping values that nothing else uses, so the
            // cost of fetching each column stays in the measurement.
            while (q->next())
                for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q->value(i));
            q->finish();
        }
    }
}

// The register is loaded once before the loop, so the time is that of the steps alone.
void BM_Step_Ours(benchmark::State& state) {
    SalesInvoiceViewControllerImp c(std::make_unique<LocalSalesRegisterStore>());
    c.getData();
    for (auto _ : state) {
        // At the end of the list there is nothing further to step to, so the register jumps back
        // with the clock stopped, and the step after it is timed like the others.
        if (c.currentIndex + 1 >= c.filteredInvoices.size()) {
            state.PauseTiming();
            c.lastInvoice();
            state.ResumeTiming();
        }
        c.previousInvoice();
    }
    // Checked once, on the invoice the last step reached. The exact count holds only while no line
    // has been added to that invoice, so the step benchmarks have to run before the add
    // benchmarks.
    if (!c.currentInvoice || c.currentInvoice->details.size() != kRegisterLines) state.SkipWithError("the step lost its lines");
}

// One counter for all the add benchmarks. The library calls a benchmark function several times,
// and a local counter would start again at the newest invoice each time. Round 0 uses invoice
// 100,000, round 19,999 uses 80,001, and round 20,000 comes back to 100,000.
int& addRound() {
    static int n = 0;
    return n;
}

// A young invoice for each added line, so that no invoice grows without end.
qint64 invoiceOfRound(int round) { return kRegisterInvoices - round % kYoungInvoices; }

// Writes by hand what adding a line involves: the line and its add-on, the stock row and its log
// entry, the unit's quantity and the invoice's totals, all in one transaction, then reads the
// invoice back.
void BM_AddLine_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery created(db), line(db), addon(db), find(db), move(db), log(db), unit(db), unitSet(db), sum(db), invoice(db),
        totals(db), shown(db), shownLines(db), shownAddons(db);
    created.prepare(QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                                "addons_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, ?, ?, ?)"));
    find.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"));
    move.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, notes, "
                               "user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    unit.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?) "
                                "ORDER BY id LIMIT 1"));
    unitSet.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    sum.prepare(QStringLiteral("SELECT SUM(total_price) FROM sales_invoice_details WHERE invoice_id = ?"));
    // The values are fetched but not used: the filled invoices have no tax or discount, so the
    // totals can be written without them. The lookup stays because it is part of the work being
    // compared.
    invoice.prepare(QStringLiteral("SELECT discount_percent, tax_percent, tax_inclusive, selected_payment_method, customer_id, "
                                   "final_amount FROM sales_invoices WHERE id = ?"));
    totals.prepare(QStringLiteral("UPDATE sales_invoices SET total_amount = ?, discount_amount = ?, tax_amount = ?, "
                                  "final_amount = ? WHERE id = ?"));
    // The register shows the invoice again with its new line: its record,
    // its lines and their add-ons, every value read.
    shown.prepare(QStringLiteral("SELECT si.*, c.name, c.tax_number FROM sales_invoices si LEFT JOIN customers c "
                                 "ON si.customer_id = c.id WHERE si.id = ?"));
    shownLines.prepare(QStringLiteral("SELECT * FROM sales_invoice_details WHERE invoice_id = ? ORDER BY id"));
    shownAddons.prepare(QStringLiteral("SELECT a.* FROM sales_invoice_addons a JOIN sales_invoice_details d "
                                       "ON d.id = a.invoice_detail_id WHERE d.invoice_id = ? ORDER BY a.id"));
    // Forward-only queries spare Qt from keeping rows already passed, as each row is read once.
    for (QSqlQuery* q : {&shown, &shownLines, &shownAddons}) q->setForwardOnly(true);
    const QString pieces = QStringLiteral("حبة");
    for (auto _ : state) {
        const qint64 id = invoiceOfRound(addRound()++);
        // Gives 1 to 1000: invoice 100,000 takes item 1 and invoice 99,999 takes item 1000. The
        // other two add benchmarks use the same rule.
        const int item = 1 + int(id % kRegisterItems);
        created.bindValue(0, id);
        bareExec(state, created);
        created.next();
        created.finish();
        db.transaction();
        // The order follows the placeholders: quantity 3, unit price 3, add-ons 1, total 3 x 3 + 1
        // = 10.
        const QVariantList lv = {id, QString::number(item), QStringLiteral("صنف"), 3.0, 3.0, 1.0, 10.0, pieces};
        for (int i = 0; i < lv.size(); ++i) line.bindValue(i, lv.at(i));
        bareExec(state, line);
        const QVariantList av = {line.lastInsertId(), QStringLiteral("سكر"), 0.5, 2};
        for (int i = 0; i < av.size(); ++i) addon.bindValue(i, av.at(i));
        bareExec(state, addon);
        find.bindValue(0, item);
        find.bindValue(1, pieces);
        bareExec(state, find);
        find.next();
        // Both values are copied out before finish(), which gives up the row.
        const qint64 stockId = find.value(0).toLongLong();
        const double oldQ = find.value(1).toDouble();
        find.finish();
        const QString now = LocalStockFunctions::nowText();
        move.bindValue(0, oldQ - 3);
        move.bindValue(1, now);
        move.bindValue(2, stockId);
        bareExec(state, move);
        // The difference is new minus old, so a sale of 3 is logged as -3. The 7 is the user id
        // that main stores in the preferences.
        const QVariantList gv = {stockId, oldQ, oldQ - 3, -3.0, QStringLiteral("sale_edit"), QStringLiteral("فاتورة"), 7, now};
        for (int i = 0; i < gv.size(); ++i) log.bindValue(i, gv.at(i));
        bareExec(state, log);
        unit.bindValue(0, item);
        unit.bindValue(1, pieces);
        // The same text is bound for the Arabic and the English name, so a match on either finds
        // the unit.
        unit.bindValue(2, pieces);
        bareExec(state, unit);
        unit.next();
        const qint64 unitId = unit.value(0).toLongLong();
        const qint64 unitQ = unit.value(1).toLongLong();
        unit.finish();
        unitSet.bindValue(0, unitQ - 3);
        unitSet.bindValue(1, unitId);
        bareExec(state, unitSet);
        // Runs after the insert and in the same transaction, so the new line counts: an invoice's
        // first add takes the sum from 41 to 51.
        sum.bindValue(0, id);
        bareExec(state, sum);
        sum.next();
        const double s = sum.value(0).toDouble();
        sum.finish();
        invoice.bindValue(0, id);
        bareExec(state, invoice);
        invoice.next();
        invoice.finish();
        const QVariantList tv = {s, 0.0, 0.0, s, id};
        for (int i = 0; i < tv.size(); ++i) totals.bindValue(i, tv.at(i));
        bareExec(state, totals);
        // An error already reported by a statement keeps its own message and is not replaced by
        // this one.
        if (!db.commit() && !state.error_occurred()) state.SkipWithError("bare commit failed");
        for (QSqlQuery* read : {&shown, &shownLines, &shownAddons}) {
            read->bindValue(0, id);
            bareExec(state, *read);
            while (read->next())
                for (int i = 0; i < read->record().count(); ++i) benchmark::DoNotOptimize(read->value(i));
            read->finish();
        }
    }
}

// The add-ons are built once outside the loop. The amounts are those of the bare side, so both
// write lines alike.
void BM_AddLine_Ours(benchmark::State& state) {
    SalesInvoiceViewControllerImp c(std::make_unique<LocalSalesRegisterStore>());
    const QVariantList addons{QVariantMap{{"addons_name", "سكر"}, {"addons_price", 0.5}, {"addons_quantity", 2}}};
    for (auto _ : state) {
        const qint64 id = invoiceOfRound(addRound()++);
        c.addNewItemToInvoice(addons, id, 1 + id % kRegisterItems, QStringLiteral("صنف"), QStringLiteral("حبة"), 1, 3, 10, 3);
        // After an add the register must show the invoice it went to. Ids start at 1, so the
        // fallback 0 for a missing id never matches.
        if (!c.currentInvoice || c.currentInvoice->id.value_or(0) != id) state.SkipWithError("the line was refused");
    }
}

// Where the time goes: the store's add alone, without the register's reload.
void BM_AddLine_Store(benchmark::State& state) {
    // The store is called directly and takes the product id as text, where the controller is given
    // a number.
    const LocalSalesInvoiceData store;
    const QVariantList addons{QVariantMap{{"addons_name", "سكر"}, {"addons_price", 0.5}, {"addons_quantity", 2}}};
    for (auto _ : state) {
        const qint64 id = invoiceOfRound(addRound()++);
        const QVariantMap r = store.addItemToInvoice(addons, id, QString::number(1 + id % kRegisterItems), QStringLiteral("صنف"),
                                                     QStringLiteral("حبة"), 1, 3, 10, 3);
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("the line was refused");
    }
}

// Commits wait for the disk, which a shared machine makes jumpy: each side
// runs several times and the ratio takes each side's best run.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
// Benchmarks run in the order they are registered here. The steps stay ahead of the adds, which
// lengthen the young invoices.
BENCHMARK(BM_Step_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Step_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_AddLine_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_AddLine_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
// Printed with the other timings but part of no ratio.
BENCHMARK(BM_AddLine_Store)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);


}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared early so that it is destroyed last, after SqliteService::close() below.
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // The user the adds run as; the id matches the one in the bare stock
                             // log.
                             prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             return BenchFill::openOrFill(given, fillRegister);
                         },
                         "the register's tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("register_load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("register_step", "BM_Step_Ours", "BM_Step_Bare");
    reporter.printRatio("register_add_line", "BM_AddLine_Ours", "BM_AddLine_Bare");
    benchmark::Shutdown();
    // Services go first, so that none of them outlives the database connection it may use.
    Services::reset();
    SqliteService::close();
    return 0;
}
