// The purchase-order register at shop scale: 100,000 orders with 500,000
// lines over 20,000 items (each with two units and their stock rows).
//  - register_load: the register's orders with their lines (two reads) as
//    records, beside a bare SELECT of the same joined rows;
//  - statistics: the state counts beside a bare GROUP BY;
//  - chip_filter: one state's orders with their lines beside the same bare
//    reads narrowed to that state;
//  - next_number: the next "PO-" number beside a bare MAX over the added
//    expression index;
//  - conversion_50: a confirmed 50-line order turned into a deferred purchase
//    invoice (invoice, lines, stock, unit rows, supplier balance, entry and
//    the order's mark in one commit) beside a bare transaction writing the
//    same rows.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_purchase_orders [--db FILE] [benchmark flags]
// With --db the data is a copy of FILE (the file itself is not touched).

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>

namespace {

// The counts fix the other figures in the data. 100,000 orders of 5 lines make 500,000 lines, and
// spread evenly over 20,000 items that is 25 lines an item. The conversion set-up takes 50 items a
// round, so its items repeat after 20,000 / 50 = 400 rounds.
constexpr int kItems = 20000;
constexpr int kOrders = 100000;
constexpr int kLinesPerOrder = 5;
constexpr int kConversionLines = 50;
// Order lines carry this unit name and the catalogue gets the same name as one of its units. The
// bare conversion finds its stock and unit rows by item and unit name, so the two must stay equal.
const char* const kOrderUnitAr = "حبة";
// Indexed by order number modulo 6 in the fill, so the length must stay in step with that 6. Order
// 1 is "sent", order 6 is "draft", and 16,667 of the 100,000 orders end up "sent", which is the
// state the chip filter asks for.
const char* const kStates[] = {"draft", "sent", "confirmed", "received", "cancelled", "partial"};

// Writes the supplier, the orders and their lines after the catalogue. The amounts are constants
// that must agree with each other: a line is 2 x 5 = 10, five lines make the order's 50. A change
// to kLinesPerOrder or to the line's quantity or price needs the 50 in the order statement changed
// too.
bool fillOrders(QSqlDatabase db) {
    // One transaction spans the whole fill. Without it SQLite would commit after each of the more
    // than 600,000 inserts.
    if (!db.transaction()) return false;
    const BenchFill::Catalogue catalogue{kItems, QStringLiteral("أرز"), QStringLiteral("Rice"), QStringLiteral("629"),
                                         {{kOrderUnitAr, "Piece"}, {"كرتون", "Carton"}}, 5.0, 100};
    if (!BenchFill::fillCatalogue(db, catalogue)) return false;
    QSqlQuery supplier(db), order(db), line(db);
    supplier.prepare(QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance) "
                                    "VALUES (1, 'مورد', '', '', '', '', 0)"));
    if (!BenchFill::run(supplier)) return false;
    order.prepare(QStringLiteral("INSERT INTO purchase_orders (id, order_number, supplier_id, supplier_name, order_date, "
                                 "status, total_amount, final_amount, notes, created_by, created_at) "
                                 "VALUES (?, ?, 1, 'مورد', ?, ?, 50, 50, '', 7, ?)"));
    line.prepare(QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name, unit, quantity, "
                                "unit_price, total_price) VALUES (?, ?, ?, ?, 2, 5, 10)"));
    const QDate start(2023, 1, 1);
    for (int o = 1; o <= kOrders; ++o) {
        // Orders cycle through 1,000 days from the start date, so 100 orders share each day. Order
        // 1 falls on 2023-01-02 and order 1000 is back on 2023-01-01, which means ids do not
        // follow dates and the register's sort by created_at has real work to do.
        const QDate day = start.addDays(o % 1000);
        order.bindValue(0, o);
        // The number is padded to at least six digits: order 42 becomes PO-000042 and order 100000
        // becomes PO-100000. The next-number query relies on the digits after "PO-" reading as an
        // integer.
        order.bindValue(1, QStringLiteral("PO-%1").arg(o, 6, 10, QLatin1Char('0')));
        order.bindValue(2, day.toString(Qt::ISODate));
        order.bindValue(3, QString::fromLatin1(kStates[o % 6]));
        order.bindValue(4, day.toString(Qt::ISODate) + QStringLiteral("T10:%1:00.000").arg(o % 60, 2, 10, QLatin1Char('0')));
        if (!BenchFill::run(order)) return false;
        for (int l = 0; l < kLinesPerOrder; ++l) {
            // Consecutive orders take consecutive blocks of items and wrap at the end of the
            // catalogue. Order 1 gets items 6 to 10, order 3999 gets 19996 to 20000, and order
            // 4000 starts again at item 1. The leading 1 keeps the result within 1 to kItems.
            const int item = 1 + (o * kLinesPerOrder + l) % kItems;
            line.bindValue(0, o);
            line.bindValue(1, item);
            line.bindValue(2, QStringLiteral("أرز %1").arg(item));
            line.bindValue(3, QString::fromUtf8(kOrderUnitAr));
            if (!BenchFill::run(line)) return false;
        }
    }
    return db.commit();
}

// One shared store serves all the measured calls. It is built on the first call, so the cost of
// constructing it is not repeated in each iteration.
const LocalPurchaseOrdersData& store() {
    static const LocalPurchaseOrdersData s;
    return s;
}

// The same joined rows the register reads, every value touched.
qint64 bareRegisterRead(benchmark::State& state, const QString& status) {
    QSqlDatabase db = SqliteService::db();
    // An empty status means the whole register. Otherwise a placeholder is added here and in the
    // lines query below, and both must then be bound.
    const QString where = status.isEmpty() ? QString() : QStringLiteral(" WHERE o.status = ?");
    QSqlQuery orders(db), lines(db);
    // Forward-only keeps Qt from caching rows already passed, so the bare read pays only for
    // stepping through the result once.
    orders.setForwardOnly(true);
    lines.setForwardOnly(true);
    orders.prepare(QStringLiteral("SELECT o.id, o.order_number, o.supplier_id, s.name, o.order_date, "
                                  "o.expected_delivery_date, o.status, o.total_amount, o.tax_amount, o.discount_amount, "
                                  "o.final_amount, o.tax_percent, o.discount_percent, COALESCE(f.tax_inclusive, 0), o.notes, "
                                  "o.created_by, o.created_at, o.updated_at, o.converted_to_invoice_id FROM purchase_orders o "
                                  "LEFT JOIN supplier s ON s.id = o.supplier_id LEFT JOIN ext_purchase_order_flags f ON "
                                  "f.order_id = o.id") +
                   where + QStringLiteral(" ORDER BY o.created_at DESC, o.id DESC"));
    // Lines come sorted by order and then by id, so those of one order stand together. The
    // narrowed form picks its orders by a subquery on the status instead of running one query per
    // order, which keeps the whole read at two statements.
    lines.prepare(status.isEmpty()
                      ? QStringLiteral("SELECT l.id, l.order_id, l.product_id, l.product_name, l.unit, l.quantity, "
                                       "l.received_quantity, l.unit_price, l.total_price, l.notes FROM purchase_order_items "
                                       "l ORDER BY l.order_id, l.id")
                      : QStringLiteral("SELECT l.id, l.order_id, l.product_id, l.product_name, l.unit, l.quantity, "
                                       "l.received_quantity, l.unit_price, l.total_price, l.notes FROM purchase_order_items "
                                       "l WHERE l.order_id IN (SELECT o.id FROM purchase_orders o WHERE o.status = ?) "
                                       "ORDER BY l.order_id, l.id"));
    // Only the narrowed statements contain a placeholder. Binding a value to the unfiltered ones
    // would leave a parameter count that does not match the SQL.
    if (!status.isEmpty()) {
        orders.addBindValue(status);
        lines.addBindValue(status);
    }
    // Counts the values that are not null. Each column is fetched to find that out, and the total
    // goes back to the caller's DoNotOptimize, so the compiler cannot drop the reads. The loop
    // bounds 19 and 10 are the column counts of the two SELECTs and must follow any change to
    // them.
    qint64 touched = 0;
    bareExec(state, orders);
    while (orders.next())
        for (int i = 0; i < 19; ++i) touched += orders.value(i).isNull() ? 0 : 1;
    bareExec(state, lines);
    while (lines.next())
        for (int i = 0; i < 10; ++i) touched += lines.value(i).isNull() ? 0 : 1;
    return touched;
}

void BM_RegisterLoad_Ours(benchmark::State& state) {
    // Only the size is handed to DoNotOptimize, but the full list of records is built and
    // destroyed inside each iteration, so both costs are measured.
    for (auto _ : state) benchmark::DoNotOptimize(store().getRecords().size());
}
void BM_RegisterLoad_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareRegisterRead(state, {}));
}
void BM_ChipFilter_Ours(benchmark::State& state) {
    // The state must be the same text as in the bare twin below, or the two sides would read
    // different sets of orders.
    for (auto _ : state) benchmark::DoNotOptimize(store().getRecords(QStringLiteral("sent")).size());
}
void BM_ChipFilter_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bareRegisterRead(state, QStringLiteral("sent")));
}
void BM_Statistics_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(store().getStats().size());
}
void BM_Statistics_Bare(benchmark::State& state) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // Prepared once, outside the loop, so an iteration pays for execution and reading but not for
    // parsing the SQL.
    q.prepare(QStringLiteral("SELECT status, COUNT(*), SUM(final_amount) FROM purchase_orders GROUP BY status"));
    for (auto _ : state) {
        bareExec(state, q);
        // Adding up the count and the amount of each state makes both values used. The sum has no
        // meaning beyond that.
        double sum = 0;
        while (q.next()) sum += q.value(1).toDouble() + q.value(2).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}
void BM_NextNumber_Ours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(store().generateOrderNumber());
}
void BM_NextNumber_Bare(benchmark::State& state) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // SQLite uses an index on an expression only where the query contains that same expression, so
    // the wording inside MAX is not free to change. Orders from the conversion runs do not disturb
    // the result: "BENCH-12" has no "PO-" to remove and casts to 0.
    q.prepare(QStringLiteral("SELECT MAX(CAST(replace(order_number, 'PO-', '') AS INTEGER)) FROM purchase_orders"));
    for (auto _ : state) {
        bareExec(state, q);
        q.next();
        // A highest number of 100000 gives PO-100001. On an empty table MAX returns null, which
        // reads as 0 and gives PO-000001.
        benchmark::DoNotOptimize(QStringLiteral("PO-%1").arg(q.value(0).toLongLong() + 1, 6, 10, QLatin1Char('0')));
        // Only one row is read, so the statement is still active here. finish() resets it and
        // releases its read lock before the next execution.
        q.finish();
    }
}

// Shared by both conversion benchmarks and never set back. The library may call a benchmark
// function several times while it looks for an iteration count, and a counter local to one run
// would repeat order numbers and items.
int g_conversionRound = 0;

// A confirmed order with 50 lines of items not used by the round before.
qint64 newConfirmedOrder(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    static QSqlQuery order(db), line(db);
    // The statements are prepared on the first call and then reused for the rest of the process,
    // since this function runs once per conversion.
    static bool prepared = false;
    if (!prepared) {
        order.prepare(QStringLiteral("INSERT INTO purchase_orders (order_number, supplier_id, supplier_name, order_date, "
                                     "status, total_amount, final_amount, notes, created_by) VALUES (?, 1, 'مورد', "
                                     "'2025-01-01', 'confirmed', 500, 500, '', 7)"));
        line.prepare(QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name, unit, quantity, "
                                    "unit_price, total_price) VALUES (?, ?, ?, ?, 2, 5, 10)"));
        prepared = true;
    }
    // The round gives both the order number and the block of items. Round 0 is BENCH-0 with items
    // 1 to 50, round 1 takes 51 to 100, and round 400 wraps back to items 1 to 50.
    const int round = g_conversionRound++;
    db.transaction();
    order.bindValue(0, QStringLiteral("BENCH-%1").arg(round));
    bareExec(state, order);
    // Must be read before the lines are written, as they need the order's id. The order's total of
    // 500 is 50 lines of 10 each.
    const qint64 id = order.lastInsertId().toLongLong();
    for (int l = 0; l < kConversionLines; ++l) {
        const int item = 1 + (round * kConversionLines + l) % kItems;
        line.bindValue(0, id);
        line.bindValue(1, item);
        line.bindValue(2, QStringLiteral("أرز %1").arg(item));
        line.bindValue(3, QString::fromUtf8(kOrderUnitAr));
        bareExec(state, line);
    }
    // The set-up has to be committed before the timed part starts. SQLite does not nest plain
    // transactions, and the conversion opens its own.
    db.commit();
    return id;
}

void BM_Conversion_Ours(benchmark::State& state) {
    // These choices match what the bare side writes: an invoice with 'deferred' as its payment
    // method, and a posted journal entry.
    LocalPurchaseOrdersData::Conversion how;
    how.paymentMethod = QStringLiteral("deferred");
    how.postEntry = true;
    for (auto _ : state) {
        // A conversion uses up its order, so each iteration needs a fresh one. The pause keeps the
        // writing of that order out of the measured time.
        state.PauseTiming();
        const qint64 id = newConfirmedOrder(state);
        state.ResumeTiming();
        try {
            benchmark::DoNotOptimize(store().convertToInvoice(id, how));
        } catch (const PurchaseOrderError& e) {
            state.SkipWithError(qPrintable(e.message()));
            break;
        }
    }
}

// The same rows in one transaction with statements prepared once: the
// order's lines read, the invoice, per line its row, its stock move
// (savepoint, row, update, log) and its unit row, the supplier's balance,
// the entry (header, two lines, two balances) and the order's mark.
void BM_Conversion_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // The ids are looked up before the loop, so they are not part of the measured time. The three
    // arrays run in parallel: index 0 is the debit of 500 on account 5100, index 1 the credit of
    // 500 on account 2110, and together they balance.
    const qint64 accounts[] = {BenchFill::accountId(db, "5100"), BenchFill::accountId(db, "2110")};
    const double debit[] = {500, 0};
    const double credit[] = {0, 500};
    QSqlQuery read(db), invoice(db), detail(db), savepoint(db), release(db), stockFind(db), stockUpdate(db), log(db),
        unitFind(db), unitUpdate(db), balance(db), header(db), line(db), account(db), mark(db);
    read.setForwardOnly(true);
    // The column order is relied on further down, where the values are addressed by position: 0
    // product, 1 name, 2 quantity, 3 unit price, 4 total and 5 unit.
    read.prepare(QStringLiteral("SELECT product_id, product_name, quantity, unit_price, total_price, unit FROM "
                                "purchase_order_items WHERE order_id = ? ORDER BY id"));
    invoice.prepare(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_percent, discount_percent, "
                                   "tax_amount, discount_amount, final_amount, selected_payment_method, notes, "
                                   "tax_inclusive, created_at, purchase_order_id) VALUES ('1', 500, 0, 0, 0, 0, 500, "
                                   "'deferred', ?, 0, ?, ?)"));
    detail.prepare(QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                                  "unit_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    savepoint.prepare(QStringLiteral("SAVEPOINT bare_move"));
    release.prepare(QStringLiteral("RELEASE SAVEPOINT bare_move"));
    stockFind.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"));
    stockUpdate.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    // The difference is a constant 2 because each line of a benchmark order has quantity 2. It has
    // to agree with the "+ 2" in the loop and with the quantity in newConfirmedOrder.
    log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, "
                               "notes, user_id, created_at) VALUES (?, ?, ?, 2, 'purchase', ?, 7, ?)"));
    unitFind.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                    "unit_name_en = ?) ORDER BY id LIMIT 1"));
    unitUpdate.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    balance.prepare(QStringLiteral("UPDATE supplier SET balance = balance + 500 WHERE id = 1"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, '2025-01-01', ?, 'purchase_invoice', ?, 500, 500, 1, 7)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number, cost_center_id) VALUES (?, ?, ?, ?, 'line', ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    // The IS NULL condition means an order that already points to an invoice is left as it is, and
    // the update then changes no row.
    mark.prepare(QStringLiteral("UPDATE purchase_orders SET status = 'received', converted_to_invoice_id = ?, "
                                "updated_at = ? WHERE id = ? AND converted_to_invoice_id IS NULL"));
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = newConfirmedOrder(state);
        state.ResumeTiming();
        // One time text is taken per conversion and used for the invoice, the stock rows, their
        // log and the order, so all of them carry the same moment.
        const QString now = LocalStockFunctions::nowText();
        db.transaction();
        read.bindValue(0, id);
        bareExec(state, read);
        // The lines are copied out and the cursor is closed before the first write, so no read on
        // the order's lines stays open during the inserts and updates.
        QList<QVariantList> lines;
        while (read.next())
            lines.append({read.value(0), read.value(1), read.value(2), read.value(3), read.value(4), read.value(5)});
        read.finish();
        invoice.bindValue(0, QStringLiteral("محوّلة من أمر شراء: BENCH"));
        invoice.bindValue(1, now);
        invoice.bindValue(2, id);
        bareExec(state, invoice);
        // Taken straight after the insert, because the details, the stock log, the entry and the
        // order's mark all refer to this id.
        const qint64 invoiceId = invoice.lastInsertId().toLongLong();
        for (const QVariantList& l : lines) {
            // The six values move up by one place since placeholder 0 is the invoice id: product
            // goes to placeholder 1 and unit to placeholder 6. This works only while the SELECT
            // lists its columns in the same order as the INSERT.
            for (int i = 0; i < 6; ++i) detail.bindValue(i + 1, l[i]);
            detail.bindValue(0, invoiceId);
            bareExec(state, detail);
            // Each stock move has its own savepoint inside the outer transaction, so 50 lines cost
            // 50 savepoints and releases but only one commit.
            bareExec(state, savepoint);
            stockFind.bindValue(0, l[0]);
            stockFind.bindValue(1, l[5]);
            bareExec(state, stockFind);
            stockFind.next();
            const qint64 stockId = stockFind.value(0).toLongLong();
            const double oldQ = stockFind.value(1).toDouble();
            // The id and the old quantity are copied first because finish() discards the row.
            stockFind.finish();
            // A row holding 40 becomes 42, and the log below then stores 40, 42 and the fixed
            // difference 2.
            stockUpdate.bindValue(0, oldQ + 2);
            stockUpdate.bindValue(1, now);
            stockUpdate.bindValue(2, stockId);
            bareExec(state, stockUpdate);
            log.bindValue(0, stockId);
            log.bindValue(1, oldQ);
            log.bindValue(2, oldQ + 2);
            log.bindValue(3, QStringLiteral("فاتورة مشتريات رقم: ") + QString::number(invoiceId) + QStringLiteral(" - ") +
                                 l[1].toString());
            log.bindValue(4, now);
            bareExec(state, log);
            bareExec(state, release);
            unitFind.bindValue(0, l[0]);
            unitFind.bindValue(1, l[5]);
            // The same name is bound twice, as the statement compares it with the Arabic and the
            // English unit name through two separate placeholders.
            unitFind.bindValue(2, l[5]);
            bareExec(state, unitFind);
            unitFind.next();
            const qint64 unitId = unitFind.value(0).toLongLong();
            const double unitQ = unitFind.value(1).toDouble();
            unitFind.finish();
            unitUpdate.bindValue(0, unitQ + 2);
            unitUpdate.bindValue(1, unitId);
            bareExec(state, unitUpdate);
        }
        // Adds the whole invoice once per order, not per line. The 500 equals the 50 lines of 10.
        bareExec(state, balance);
        // The invoice id makes the entry number different for each conversion.
        header.bindValue(0, QStringLiteral("BARE-%1").arg(invoiceId));
        header.bindValue(1, QStringLiteral("فاتورة مشتريات رقم: %1").arg(invoiceId));
        header.bindValue(2, invoiceId);
        bareExec(state, header);
        const qint64 entryId = header.lastInsertId().toLongLong();
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entryId);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, debit[l]);
            line.bindValue(3, credit[l]);
            line.bindValue(4, l + 1);
            bareExec(state, line);
            // An account's balance moves by debit minus credit: +500 for the first account and
            // -500 for the second, so the two changes cancel out.
            account.bindValue(0, debit[l] - credit[l]);
            account.bindValue(1, accounts[l]);
            bareExec(state, account);
        }
        mark.bindValue(0, invoiceId);
        mark.bindValue(1, now);
        mark.bindValue(2, id);
        bareExec(state, mark);
        // The commit lies inside the timed part, as it does for the conversion it is compared
        // with. If it fails, the run is marked as an error and gives no time.
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Reads and commits on a shared machine are jumpy: each pair runs in turns,
// three rounds, and the best round counts.
void registerOrderBenches() {
    // Benchmarks run in the order of registration. The conversions stand last in a round because
    // they add orders and lines: both sides of each read pair then see the same tables, though
    // later rounds read a slightly larger register. Both sides of a pair also need the same unit
    // and minimum time.
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_RegisterLoad_Bare", BM_RegisterLoad_Bare)->Unit(benchmark::kMillisecond)->MinTime(1);
        benchmark::RegisterBenchmark("BM_RegisterLoad_Ours", BM_RegisterLoad_Ours)->Unit(benchmark::kMillisecond)->MinTime(1);
        benchmark::RegisterBenchmark("BM_Statistics_Bare", BM_Statistics_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_Statistics_Ours", BM_Statistics_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_ChipFilter_Bare", BM_ChipFilter_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_ChipFilter_Ours", BM_ChipFilter_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_NextNumber_Bare", BM_NextNumber_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_NextNumber_Ours", BM_NextNumber_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Conversion_Bare", BM_Conversion_Bare)->Unit(benchmark::kMillisecond)->MinTime(1);
        benchmark::RegisterBenchmark("BM_Conversion_Ours", BM_Conversion_Ours)->Unit(benchmark::kMillisecond)->MinTime(1);
    }
}

// Brings up the services and the preferences before the database is opened or filled. Any step
// that fails returns false, and main then ends without running a benchmark.
bool prepareData(const QString& given) {
    // As the program does at start-up.
    Services::put<MyServices>((new MyServices)->init(), true);
    Preferences& p = MyServices::instance()->sharedPreferences();
    // The same user number that the fill writes as created_by and that the bare conversion writes
    // to its stock log and journal entry.
    p.setString(QStringLiteral("id"), QStringLiteral("7"));
    if (!BenchFill::openOrFill(given, [] { return fillOrders(SqliteService::db()); })) return false;
    QSqlQuery q(SqliteService::db());
    // A company row is added only if there is none, so a database given with --db keeps its own.
    // The order of the conditions matters: the count can be read only after next() has moved to
    // the row.
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM company_info")) && q.next() &&
           (q.value(0).toInt() > 0 || BenchFill::addCompany(SqliteService::db(), QStringLiteral(""), QStringLiteral("300000000000003")));
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before it can load the SQL driver plugin, so this comes
    // ahead of any database work.
    QCoreApplication app(argc, argv);
    // The --db argument is taken before the rest of the command line goes to the benchmark
    // library.
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, [&given] { return prepareData(given); }, "the purchase-order data")) return 1;
    // Registered only after the data is ready. RunSpecifiedBenchmarks runs what is registered by
    // then, so this has to come before it.
    registerOrderBenches();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones letter for letter. The ratios can be printed only
    // after the run, when the reporter has received the times.
    reporter.printRatio("register_load", "BM_RegisterLoad_Ours", "BM_RegisterLoad_Bare");
    reporter.printRatio("statistics", "BM_Statistics_Ours", "BM_Statistics_Bare");
    reporter.printRatio("chip_filter", "BM_ChipFilter_Ours", "BM_ChipFilter_Bare");
    reporter.printRatio("next_number", "BM_NextNumber_Ours", "BM_NextNumber_Bare");
    reporter.printRatio("conversion_50", "BM_Conversion_Ours", "BM_Conversion_Bare");
    benchmark::Shutdown();
    // The services go first and the database is closed after them, both while the application
    // object and the data folder still exist, as these are destroyed at the end of main.
    Services::reset();
    SqliteService::close();
    return 0;
}
