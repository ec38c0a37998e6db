// The purchase entry page at shop scale: 100,000 items with two units each
// (each with its stock row) and a journal of 1,000,000 lines.
//  - scan_to_dialog: a scanned code to the add-to-cart dialog with the
//    item's units loaded and the first one chosen;
//  - add_line: the dialog's Save to the line stored in the cart's copy and
//    the totals recomputed;
//    both beside a bare indexed lookup (the item by its barcode, its units by
//    item), with their 95th percentile printed (the page's budget is 16 ms);
//  - purchase_save: a 20-line cash purchase with its entry and box move
//    through createPurchaseInvoice beside a bare SQLite transaction writing
//    the same rows.
// Prints "ratio <target>: X" (ours / bare) and "p95 <target>: X ms".
//
//   bench_purchases [--db FILE] [benchmark flags]
// With --db the data is a copy of FILE (the file itself is not touched).

#include "controller/items/item_add_controller.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "data/data_source/local/purchases/local_purchases_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sets the catalogue's size only when the data is filled here. The timed code asks itemCount()
// instead, so a database given with --db may hold a different number of items.
constexpr int kItems = 100000;
// Shared by three places: the lines of each saved purchase, the cart size at which BM_AddLine_Ours
// empties the cart, and the item window in firstItemOfPurchase().
constexpr int kPurchaseLines = 20;
// This name ties the data to both saves. The fill gives it to every item as its first unit, the
// purchase lines ask for it, and the bare statements find the stock and unit rows by it. It is
// UTF-8 bytes, hence QString::fromUtf8 where a QString is needed.
const char* const kPurchaseUnitAr = "حبة";

qint64 accountIdOf(const QSqlDatabase& db, const QString& code) { return BenchFill::accountId(db, code); }

// The catalogue and a journal of 1,000,000 lines of purchase entries.
bool fillCatalogue(QSqlDatabase db) {
    // One transaction spans the whole fill, because SQLite would otherwise commit each insert on
    // its own. The && chain below reaches the commit only when both fills succeeded.
    if (!db.transaction()) return false;
    // The two units per item are a rule, not just sample data: BM_Scan_Ours stops with an error
    // when an item does not come back with exactly two.
    const BenchFill::Catalogue catalogue{kItems, QStringLiteral("أرز"), QStringLiteral("Rice"), QStringLiteral("629"),
                                         {{kPurchaseUnitAr, "Piece"}, {"كرتون", "Carton"}}, 5.0, 100};
    // The three lists run in parallel, one position per account. 5100 and 2120 are debited 100 and
    // 15, 1111 and 4160 are credited 103.5 and 11.5, and both sides come to 115. Keep them
    // balanced when changing a figure.
    const BenchFill::Journal journal{1000000,
                                     QStringLiteral("purchase_invoice"),
                                     QStringLiteral("فاتورة مشتريات رقم: %1"),
                                     115,
                                     1,
                                     {"5100", "2120", "1111", "4160"},
                                     {100, 15, 0, 0},
                                     {0, 0, 103.5, 11.5}};
    return BenchFill::fillCatalogue(db, catalogue) && BenchFill::fillJournal(db, journal) && db.commit();
}

// A company that may issue invoices and a default cash box that never runs dry.
bool prepareShop(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // COALESCE turns a NULL tax number into an empty text, so NULL, empty and all-blank numbers
    // alike count as having none. A company is added only when no row has a number, which leaves a
    // copied database with its own company.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM company_info WHERE TRIM(COALESCE(tax_number, '')) <> ''")) || !q.next())
        return false;
    if (q.value(0).toInt() == 0 && !BenchFill::addCompany(db, QStringLiteral(""), QStringLiteral("300000000000003")))
        return false;
    // The flag is cleared on every box first, so the new one is the only default and the bare
    // save's "is_default DESC" picks it. At 230 a purchase, 1e12 covers more than four billion
    // saves.
    return q.exec(QStringLiteral("UPDATE treasuries SET is_default = 0")) && BenchFill::addDefaultCashBox(db, 1e12);
}

// Read once: the timed loops must not pay for it.
int itemCount() {
    // Holds the highest id, not a row count, and an empty table gives 0 because MAX yields NULL.
    // The value is frozen at the first call, so that call must come after the database is open and
    // filled.
    static const int n = [] {
        QSqlQuery q(QStringLiteral("SELECT MAX(id) FROM items"), SqliteService::db());
        return q.next() ? q.value(0).toInt() : 0;
    }();
    return n;
}

// The codes scanned, spread over the catalogue in a fixed order.
QString codeOfRound(int round) {
    // An empty table gives 0, and the remainder below cannot be taken by 0.
    const int n = std::max(1, itemCount());
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("SELECT barcode FROM items WHERE id = ?"));
    // Steps through the ids by 7919 and wraps. With 100,000 items, round 0 gives id 1, round 1
    // gives 7920, and round 13 gives 102947 % 100000 + 1 = 2948. The stride shares no factor with
    // 100,000, so the 512 rounds hit different items. The product is taken in 64 bits before the
    // remainder.
    q.addBindValue(1 + int((qint64(round) * 7919) % n));
    q.exec();
    return q.next() ? q.value(0).toString() : QString();
}

// Filled on the first call, which prepareData makes, so its 512 queries stay out of the timed
// loops. The benchmarks walk the list by remainder and start over after the last code.
std::vector<QString>& codes() {
    static std::vector<QString> list;
    if (list.empty())
        for (int r = 0; r < 512; ++r) list.push_back(codeOfRound(r));
    return list;
}

// One list of milliseconds per target. The library may call a benchmark function several times
// while it settles on an iteration count, and the samples of all those calls gather here.
// References into a std::map survive later inserts, so a benchmark can hold on to its list.
std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// Takes the vector by value because it sorts it, leaving the caller's samples in the order they
// were recorded.
double p95Of(std::vector<double> v) {
    // A target that never ran, for instance because a benchmark filter left it out, prints as -1.
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    // The index is cut down to a whole number: 200 samples give index 190, the 191st smallest. The
    // std::min keeps it on the last element at most.
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
}

// Valid only after prepareData has registered the controller. The benchmarks use the pointer
// without testing it.
PurchasesInvoiceAddControllerImp* entry() { return Services::find<PurchasesInvoiceAddControllerImp>(); }

void BM_Scan_Ours(benchmark::State& state) {
    PurchasesInvoiceAddControllerImp* c = entry();
    // Looked up once before the loop, so that the map search is in no sample.
    std::vector<double>& out = samples()["scan_to_dialog"];
    size_t round = 0;
    for (auto _ : state) {
        const QString& code = codes()[round++ % codes().size()];
        // The library reports times averaged over many rounds, and a percentile needs each round
        // on its own, hence a second timer inside the loop.
        QElapsedTimer t;
        t.start();
        const std::optional<ItemsModel> item = c->itemWithBarcode(code);
        if (!item) {
            state.SkipWithError("a scanned code was not found");
            break;
        }
        c->showAddToCartDialog(*item);
        out.push_back(double(t.nsecsElapsed()) / 1e6);
        // Comes after the sample is taken, so the check does not count towards the 95th
        // percentile. It proves that the dialog step really loaded units; without it, an early
        // return would look like a very fast scan.
        if (Services::find<ItemAddController>()->itemUnits().size() != 2) {
            state.SkipWithError("the units were not loaded");
            break;
        }
    }
}

// Receives the totals computed in BM_AddLine_Ours. Storing them here and handing the variable to
// DoNotOptimize keeps the compiler from dropping the sums.
double g_repainted = 0;

void BM_AddLine_Ours(benchmark::State& state) {
    PurchasesInvoiceAddControllerImp* c = entry();
    PurchasesCartController* cart = PurchasesInvoiceAddControllerImp::cart();
    std::vector<double>& out = samples()["add_line"];
    size_t round = 0;
    for (auto _ : state) {
        // The lookup and the dialog are what scan_to_dialog measures, so they run with the clock
        // stopped and only the save is charged here.
        state.PauseTiming();
        // Keeps the cart from growing with the number of rounds. A timed save starts with at most
        // 19 lines in the cart, however long the benchmark runs.
        if (cart->cartItems.size() >= kPurchaseLines) cart->clearCart();
        const std::optional<ItemsModel> item = c->itemWithBarcode(codes()[round++ % codes().size()]);
        if (item) c->showAddToCartDialog(*item);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        // The !item test must stay first, as it guards the dereference. A code that was not found
        // therefore ends in the same error as a refused line.
        if (!item || !c->submitAddToCart(*item, QStringLiteral("2"), QStringLiteral("10.5"))) {
            state.SkipWithError("the line was refused");
            break;
        }
        // What the bottom bar repaints.
        g_repainted = cart->totalAmount() + cart->taxAmount() + cart->finalAmount();
        out.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    benchmark::DoNotOptimize(g_repainted);
}

// Serves as the baseline for both scan_to_dialog and add_line. It walks the same codes in the same
// order as they do, with its two statements prepared outside the loop.
void BM_IndexedLookup_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery item(db), units(db);
    item.prepare(QStringLiteral("SELECT id, name_ar, name_en, barcode FROM items WHERE barcode = ? LIMIT 1"));
    units.prepare(QStringLiteral("SELECT unit_name_ar, unit_name_en, unit_price, quantity FROM items_units WHERE items_id = ?"));
    size_t round = 0;
    for (auto _ : state) {
        item.bindValue(0, codes()[round++ % codes().size()]);
        bareExec(state, item);
        if (!item.next()) {
            state.SkipWithError("a scanned code was not found");
            break;
        }
        // The id has to be bound before finish(), which gives up the current row and with it the
        // value.
        units.bindValue(0, item.value(0));
        item.finish();
        bareExec(state, units);
        // Stepping through to the end makes SQLite deliver every unit row, and the count gives the
        // optimizer something it must keep.
        int n = 0;
        while (units.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

// Shared by the two saves and never reset, so each purchase takes up where the last one stopped,
// whichever side made it.
int g_purchaseRound = 0;

int firstItemOfPurchase() {
    // Raising n to at least 21 keeps the divisor below at 1 or more.
    const int n = std::max(kPurchaseLines + 1, itemCount());
    // Moves a window of 20 ids along the catalogue. With 100,000 items the rounds start at 1, 21,
    // 41 and so on, and round 4999 gives 99980 % 99980 = 0 and starts again at 1. The first id is
    // at most n - 20, so the window's last id stays below n.
    return 1 + (g_purchaseRound++ * kPurchaseLines) % (n - kPurchaseLines);
}

void BM_PurchaseSave_Ours(benchmark::State& state) {
    const LocalPurchasesInvoiceData store;
    const QString unit = QString::fromUtf8(kPurchaseUnitAr);
    for (auto _ : state) {
        PurchaseInvoiceInput in;
        in.paymentMethod = QStringLiteral("cash");
        const int first = firstItemOfPurchase();
        for (int l = 0; l < kPurchaseLines; ++l)
            in.lines.append(QVariantMap{{"product_id", QString::number(first + l)},
                                        {"product_name", QStringLiteral("أرز %1").arg(first + l)},
                                        {"quantity", 2.0},
                                        {"unit_price", 5.0},
                                        {"total_price", 10.0},
                                        {"unit", unit}});
        // The totals follow from the lines: 20 lines of 2 x 5 make 200, 15% of that is 30,
        // together 230. BM_PurchaseSave_Bare has the same figures written into its SQL and arrays,
        // so change both sides together.
        in.totalAmount = 200;
        in.taxPercent = 15;
        in.taxAmount = 30;
        in.finalAmount = 230;
        const QVariantMap r = store.createPurchaseInvoice(in, true);
        // A refusal comes back as a status in the map. Its message is passed on so that the
        // benchmark's output tells why the run stopped.
        if (r.value("status").toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value("message").toString()));
            break;
        }
    }
}

// The same rows in one transaction with statements prepared once: the box's
// balance read, the invoice, per line its row, its stock move (savepoint,
// row, update, log) and its unit row, then the entry (header, three lines,
// three balances), the box and its movement.
void BM_PurchaseSave_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // Accounts, debit and credit are parallel arrays, read by the same index in the entry loop.
    // The ids are looked up here so that the loop does not pay for it.
    const qint64 accounts[] = {accountIdOf(db, "5100"), accountIdOf(db, "2120"), accountIdOf(db, "1111")};
    const double debit[] = {200, 30, 0};
    const double credit[] = {0, 0, 230};
    QSqlQuery boxRead(db), invoice(db), detail(db), savepoint(db), release(db), stockFind(db), stockUpdate(db), log(db),
        unitFind(db), unitUpdate(db), header(db), line(db), account(db), cash(db), movement(db);
    boxRead.prepare(QStringLiteral("SELECT id, current_balance FROM treasuries WHERE is_active = 1 "
                                   "ORDER BY is_default DESC, id ASC LIMIT 1"));
    invoice.prepare(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_percent, discount_percent, "
                                   "tax_amount, discount_amount, final_amount, selected_payment_method, notes, "
                                   "tax_inclusive, created_at) VALUES (NULL, 200, 15, 0, 30, 0, 230, 'cash', '', 0, ?)"));
    detail.prepare(QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                                  "unit_price, total_price, unit) VALUES (?, ?, ?, 2, 5, 10, ?)"));
    // A savepoint opened inside a transaction only nests. Its release writes nothing to disk for
    // good; that is left to the commit at the end of the round.
    savepoint.prepare(QStringLiteral("SAVEPOINT bare_move"));
    release.prepare(QStringLiteral("RELEASE SAVEPOINT bare_move"));
    stockFind.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"));
    stockUpdate.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    // The difference of 2 is fixed in the SQL. It must agree with the quantity in the detail
    // insert and with the two "+ 2" updates in the loop.
    log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, "
                               "notes, user_id, created_at) VALUES (?, ?, ?, 2, 'purchase', ?, 7, ?)"));
    unitFind.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                    "unit_name_en = ?) ORDER BY id LIMIT 1"));
    unitUpdate.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, '2024-05-05', ?, 'purchase_invoice', ?, 230, 230, 1, 7)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number, cost_center_id) VALUES (?, ?, ?, ?, 'line', ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    cash.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance - 230 WHERE id = ?"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                    "reference_type, reference_id, balance_before, balance_after, description, "
                                    "created_at) VALUES (?, 'out', 230, 'payment_voucher', ?, ?, ?, ?, ?)"));
    const QString unit = QString::fromUtf8(kPurchaseUnitAr);
    for (auto _ : state) {
        const int first = firstItemOfPurchase();
        const QString now = LocalStockFunctions::nowText();
        db.transaction();
        bareExec(state, boxRead);
        boxRead.next();
        const qint64 box = boxRead.value(0).toLongLong();
        const double balance = boxRead.value(1).toDouble();
        // The box's id and balance were copied out first, since finish() discards the row. The
        // balance is still right when the movement is written, because the transaction touches the
        // box only after all the lines.
        boxRead.finish();
        invoice.bindValue(0, now);
        bareExec(state, invoice);
        // SQLite keeps the last insert id per connection, so it is read before the next insert
        // replaces it. Every detail row, the entry and the movement refer to it.
        const qint64 invoiceId = invoice.lastInsertId().toLongLong();
        for (int l = 0; l < kPurchaseLines; ++l) {
            const int itemId = first + l;
            const QString name = QStringLiteral("أرز %1").arg(itemId);
            detail.bindValue(0, invoiceId);
            detail.bindValue(1, QString::number(itemId));
            detail.bindValue(2, name);
            detail.bindValue(3, unit);
            bareExec(state, detail);
            bareExec(state, savepoint);
            stockFind.bindValue(0, itemId);
            stockFind.bindValue(1, unit);
            bareExec(state, stockFind);
            stockFind.next();
            const qint64 stockId = stockFind.value(0).toLongLong();
            const double oldQ = stockFind.value(1).toDouble();
            stockFind.finish();
            // The new quantity is worked out here rather than in SQL because the log row needs
            // both the old and the new one, for example 100 and 102.
            stockUpdate.bindValue(0, oldQ + 2);
            stockUpdate.bindValue(1, now);
            stockUpdate.bindValue(2, stockId);
            bareExec(state, stockUpdate);
            log.bindValue(0, stockId);
            log.bindValue(1, oldQ);
            log.bindValue(2, oldQ + 2);
            log.bindValue(3, QStringLiteral("فاتورة مشتريات رقم: ") + QString::number(invoiceId) + QStringLiteral(" - ") + name);
            log.bindValue(4, now);
            bareExec(state, log);
            bareExec(state, release);
            // The unit row carries its own quantity beside the stock row's, so a purchase line has
            // to raise both.
            unitFind.bindValue(0, itemId);
            unitFind.bindValue(1, unit);
            // The same name is bound twice, once for the Arabic and once for the English column.
            unitFind.bindValue(2, unit);
            bareExec(state, unitFind);
            unitFind.next();
            const qint64 unitId = unitFind.value(0).toLongLong();
            const double unitQ = unitFind.value(1).toDouble();
            unitFind.finish();
            unitUpdate.bindValue(0, unitQ + 2);
            unitUpdate.bindValue(1, unitId);
            bareExec(state, unitUpdate);
        }
        header.bindValue(0, QStringLiteral("BARE-%1").arg(invoiceId));
        header.bindValue(1, QStringLiteral("فاتورة مشتريات رقم: %1").arg(invoiceId));
        header.bindValue(2, invoiceId);
        bareExec(state, header);
        const qint64 entryId = header.lastInsertId().toLongLong();
        for (int l = 0; l < 3; ++l) {
            line.bindValue(0, entryId);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, debit[l]);
            line.bindValue(3, credit[l]);
            line.bindValue(4, l + 1);
            bareExec(state, line);
            // Debit less credit, so the balances of 5100, 2120 and 1111 move by +200, +30 and
            // -230, which sum to zero like the entry itself.
            account.bindValue(0, debit[l] - credit[l]);
            account.bindValue(1, accounts[l]);
            bareExec(state, account);
        }
        cash.bindValue(0, box);
        bareExec(state, cash);
        movement.bindValue(0, box);
        movement.bindValue(1, invoiceId);
        movement.bindValue(2, balance);
        movement.bindValue(3, balance - 230);
        movement.bindValue(4, QStringLiteral("فاتورة مشتريات رقم: %1").arg(invoiceId));
        movement.bindValue(5, now);
        bareExec(state, movement);
        // The commit is part of the timed round, as it is when ours saves.
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Each commit waits for the disk, which a shared machine makes jumpy: the
// two saves run in turns, three rounds each, and the best round counts.
void registerPurchaseBenches() {
    // The names given here are the keys that main passes to printRatio, so a renamed benchmark
    // must be renamed there too.
    benchmark::RegisterBenchmark("BM_IndexedLookup_Bare", BM_IndexedLookup_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_Scan_Ours", BM_Scan_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_AddLine_Ours", BM_AddLine_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_PurchaseSave_Bare", BM_PurchaseSave_Bare)->Unit(benchmark::kMillisecond)->MinTime(1);
        benchmark::RegisterBenchmark("BM_PurchaseSave_Ours", BM_PurchaseSave_Ours)->Unit(benchmark::kMillisecond)->MinTime(1);
    }
}

bool prepareData(const QString& given) {
    Services::put<MyServices>((new MyServices)->init(), true);
    // The signed-in user's id. The bare statements write the same 7 as user_id and created_by.
    MyServices::instance()->sharedPreferences().setString(QStringLiteral("id"), QStringLiteral("7"));
    // prepareShop runs for a filled database and for a copied one alike, but only after openOrFill
    // has succeeded.
    if (!BenchFill::openOrFill(given, [] { return fillCatalogue(SqliteService::db()); }) ||
        !prepareShop(SqliteService::db()))
        return false;
    // The entry page's controllers as its route makes them: every item loaded.
    Services::put<ItemAddController>(new ItemAddController(std::make_unique<LocalItemsStore>()), true);
    Services::put<PurchasesCartController>(new PurchasesCartController(std::make_unique<LocalPurchasesStore>()), true);
    auto* c = Services::put<PurchasesInvoiceAddControllerImp>(new PurchasesInvoiceAddControllerImp(std::make_unique<LocalItemPages>()), true);
    // Stands in for the dialog's window: the opener reports it closed at once, so
    // showAddToCartDialog does its loading and returns. The program has only a QCoreApplication,
    // under which no window could be shown.
    c->setDialogOpeners([c](const ItemsModel&) { c->dialogClosed(); }, {});
    // Asking for the first code also fills the code list and itemCount() before anything is timed.
    // An empty catalogue is turned down here instead of failing in each benchmark.
    return c->filteredCount() > 0 && !codes().front().isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    // Lives until main returns, so it outlasts both the services and the open database.
    const BenchDataFolder folder;
    // The benchmarks are registered only after the data is ready; if the preparation fails, the
    // program ends with 1 and times nothing.
    if (!startBenchmarks(&argc, argv, [&given] { return prepareData(given); }, "the purchase data")) return 1;
    registerPurchaseBenches();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("scan_to_dialog", "BM_Scan_Ours", "BM_IndexedLookup_Bare");
    reporter.printRatio("add_line", "BM_AddLine_Ours", "BM_IndexedLookup_Bare");
    reporter.printRatio("purchase_save", "BM_PurchaseSave_Ours", "BM_PurchaseSave_Bare");
    std::printf("p95 scan_to_dialog: %.3f ms\n", p95Of(samples()["scan_to_dialog"]));
    std::printf("p95 add_line: %.3f ms\n", p95Of(samples()["add_line"]));
    benchmark::Shutdown();
    // The services go before the database, since the controllers registered in prepareData work
    // through that connection.
    Services::reset();
    SqliteService::close();
    return 0;
}
