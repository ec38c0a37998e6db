// The point of sale at shop scale: 100,000 items (three units each, with
// their stock rows), 200,000 saved invoices of five lines and a journal of
// 1,000,000 lines, beside the bare SQL on the same file in the same run:
//  - pos_sale: a 20-line cash sale through SalesCartController::saveInvoice
//    (the printer a stand-in, e-invoicing switched off, the success dialog a
//    stand-in) against one bare SQLite transaction writing the same rows with
//    statements prepared once (target 1.2x);
//  - pos_open: "/localSalesInvoiceAdd" opened offscreen until its first cards
//    are painted, against the bare read of the items it shows (target 3x).
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_pos_sale [--db FILE] [benchmark flags]
// With --db the data is a copy of FILE (the file itself is not touched); it
// must hold the items, a default cash box and a signed-in user "7".

#include "app/app_navigator.h"
#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "documents/sales_print/sales_invoice_printer.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/sqlite_service.h"
#include "core/shared/zoom_controller.h"
#include "data/domain/stock/local_stock_functions.h"
#include "routes/app_route.h"
#include "routes/sales_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

// Measures a sale and the opening of the sales screen, each through the program's own classes and
// through plain SQL on the same connection. main() fills or opens the data, makes one untimed sale
// each way and compares the rows added, and only then runs the benchmarks. Both kinds of sale take
// their items from one running counter, and the amounts set in ringUp() have to match the literals
// in the SQL of BarePosSale. The cart and the widget stack are built once and reused by later
// calls.
constexpr int kItems = 100000;
// Twenty lines at 2.50 make the 50 that is written out in ringUp() and in the bare SQL and its
// bindings, so a change here means changing those amounts as well.
constexpr int kSaleLines = 20;

const BenchFill::Catalogue& posCatalogue() {
    static const BenchFill::Catalogue c = BenchFill::shopCatalogue(false);
    return c;
}

// Looks the id up by account code on the current connection, so the data must be open first.
qint64 accountIdOf(const QString& code) { return BenchFill::accountId(SqliteService::db(), code); }

// 200,000 posted invoices of five lines and a journal of 1,000,000 lines.
bool fillShop() {
    // Everything goes into a single transaction, which spares SQLite a commit for each inserted
    // row.
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    // The two lists of amounts each sum to 55, and have to stay equal for the debit and credit
    // sides to balance.
    const BenchFill::Journal journal{1000000,
                                     QStringLiteral("sales_invoice"),
                                     QStringLiteral("فاتورة مبيعات رقم: %1"),
                                     50,
                                     7,
                                     {"1111", "4100", "2120", "4150"},
                                     {50, 0, 0, 5},
                                     {0, 50, 5, 0}};
    // The steps are chained with &&, so the first one to fail ends the chain before the commit and
    // makes the function return false.
    return BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003")) &&
           BenchFill::fillCatalogue(db, posCatalogue()) && BenchFill::addDefaultCashBox(db, 0) &&
           BenchFill::fillSalesInvoices(db, posCatalogue(), 200000, 5, true) && BenchFill::fillJournal(db, journal) &&
           db.commit();
}

// Stand-ins for what follows the commit: the printer prints nothing and the
// success dialog is answered at once.
class PosBenchPrinter : public SalesInvoicePrinter {
public:
    QString print(const SavedSale&) override { return {}; }
};

class PosBenchDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        // Answers within the call itself, so no dialog waits for input in the middle of a timed
        // sale; a request without a callback is just dropped.
        if (answer) answer(false);
    }
};

int& posSaleRound() {
    // Static, so the count goes on across both sale benchmarks, their repetitions and the untimed
    // sales in main().
    static int n = 0;
    return n;
}

// Moves on by 20 items a sale: the first starts at item 1, the next at 21. The remainder is taken
// by 99,980, so the highest start is 99,961 and the last item sold is 99,980, which keeps a whole
// sale inside the catalogue. After 4,999 sales the count comes round to item 1 again.
int firstItemOfSale() { return 1 + (posSaleRound()++ * kSaleLines) % (kItems - kSaleLines); }

SalesCartController& benchCart() {
    // Both are static because the controller is given the printer's address and is itself used
    // again by later calls. The first call has to come after the data is open, as main() does it,
    // and it keeps construction and onInit() out of the timed loop.
    static std::unique_ptr<SalesCartController> cart;
    static PosBenchPrinter printer;
    if (!cart) {
        cart = std::make_unique<SalesCartController>(std::make_unique<LocalSalesCartStore>());
        cart->onInit();
        cart->setPrinter(&printer);
    }
    return *cart;
}

// Twenty pieces of twenty items at 2.50, no tax, paid in cash exactly.
void ringUp(SalesCartController& cart, int first) {
    // Starts from an empty cart, so lines left by a refused sale can't add to this one.
    cart.cartItems.clear();
    for (int l = 0; l < kSaleLines; ++l) {
        CartItemsModel line;
        line.items.itemsId = QString::number(first + l);
        line.items.itemsNameAr = QStringLiteral("تمر %1").arg(first + l);
        line.items.itemsNameEn = QStringLiteral("Dates %1").arg(first + l);
        line.quantity = 1;
        line.price = 2.5;
        // The Arabic name of the catalogue's first unit, the same text the bare sale looks up in
        // stock and items_units.
        line.unit = QString::fromUtf8(posCatalogue().units.at(0).ar);
        cart.cartItems.append(line);
    }
    cart.taxPercentController.setText(QStringLiteral("0"));
    cart.paymentMethod = QStringLiteral("cash");
    cart.paymentKind = QStringLiteral("cash_payment");
    // Equal to the total of 20 x 2.50 with no tax, so no change is due; the bare invoice writes
    // exchange_amount 0 to match.
    cart.receivedAmountController.setText(QStringLiteral("50"));
}

void BM_PosSale_Ours(benchmark::State& state) {
    SalesCartController& cart = benchCart();
    for (auto _ : state) {
        state.PauseTiming();
        // Filling the cart stands for the cashier's work and is kept out of the time; only
        // saveInvoice() and the check after it are measured.
        ringUp(cart, firstItemOfSale());
        state.ResumeTiming();
        cart.saveInvoice();
        // An emptied cart is taken as the sign of a saved sale. If lines remain, the run is marked
        // as failed instead of timing a refusal as if it were a sale.
        if (!cart.cartItems.isEmpty()) {
            state.SkipWithError("the sale was refused");
            break;
        }
    }
}

// The same rows in one transaction: the invoice, its lines, each line's stock
// move with its log row and its unit quantity, the cart's mark that keeps the
// sale from being saved twice, the entry under the next number with its lines
// and account balances, the cash box and its movement, and the posted mark.
struct BarePosSale {
    // Prepares each statement once on the given connection and looks up the two account ids, so
    // that sell() only binds and executes. The data must already be open and hold accounts 1111
    // and 4100.
    explicit BarePosSale(const QSqlDatabase& d)
        : db(d), company(d), invoice(d), line(d), findStock(d), updateStock(d), logStock(d), findUnit(d), updateUnit(d),
          mark(d), number(d), header(d), entryLine(d), account(d), findBox(d), updateBox(d), movement(d), posted(d) {
        company.prepare(QStringLiteral("SELECT * FROM company_info LIMIT 1"));
        // The values of ringUp()'s sale are literals here, and only the time is bound. Another
        // price, tax or payment method there needs the same change here.
        invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, delivery_number, total_amount, "
                                       "tax_percent, discount_percent, tax_amount, discount_amount, final_amount, "
                                       "selected_payment_method, selected_network_or_cash_payment, notes, "
                                       "exchange_amount, user_id, tax_inclusive, created_at) "
                                       "VALUES (NULL, '', 50, 0, 0, 0, 0, 50, 'cash', 'cash_payment', '', 0, '7', 0, ?)"));
        line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, "
                                    "unit_price, addons_price, total_price, unit) VALUES (?, ?, ?, 1, 2.5, 0, 2.5, ?)"));
        // Should an item have several stock rows for one unit, the one with the lowest id is
        // taken.
        findStock.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? "
                                         "ORDER BY id LIMIT 1"));
        updateStock.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
        logStock.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, "
                                        "difference, reason, notes, user_id, created_at) VALUES (?, ?, ?, -1, 'sale', ?, 7, ?)"));
        // The unit name may match in either language, which is why sell() binds the same text
        // twice.
        findUnit.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? "
                                        "OR unit_name_en = ?) ORDER BY id LIMIT 1"));
        updateUnit.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
        mark.prepare(QStringLiteral("INSERT INTO ext_sale_marks (mark, invoice_id) VALUES (?, ?)"));
        // Reads the digits after "JE-" as a number, so JE-000123 gives 123. Sorting by that number
        // and not by the text keeps the order right past six digits: as text, JE-999999 would come
        // after JE-1000000.
        number.prepare(QStringLiteral("SELECT CAST(substr(entry_number, 4) AS INTEGER) FROM journal_entries "
                                      "WHERE entry_number LIKE 'JE-%' ORDER BY CAST(substr(entry_number, 4) AS INTEGER) "
                                      "DESC LIMIT 1"));
        header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, "
                                      "reference_type, reference_id, total_debit, total_credit, is_posted, created_by) "
                                      "VALUES (?, ?, ?, 'sales_invoice', ?, 50, 50, 1, 7)"));
        entryLine.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                         "description, line_number) VALUES (?, ?, ?, ?, ?, ?)"));
        account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
        findBox.prepare(QStringLiteral("SELECT id, current_balance FROM treasuries WHERE is_default = 1 LIMIT 1"));
        updateBox.prepare(QStringLiteral("UPDATE treasuries SET current_balance = ? WHERE id = ?"));
        movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                        "reference_type, reference_id, balance_before, balance_after, description, "
                                        "created_at) VALUES (?, 'in', 50, 'receipt_voucher', ?, ?, ?, ?, ?)"));
        posted.prepare(QStringLiteral("UPDATE sales_invoices SET journal_posted = 1 WHERE id = ?"));
        cash = accountIdOf(QStringLiteral("1111"));
        sales = accountIdOf(QStringLiteral("4100"));
    }

    // Writes one whole sale of 20 items starting at the given id. The invoice goes first because
    // its new id is used by the lines, the mark, the journal entry and the cash movement. Returns
    // false if the transaction can't begin or can't be committed.
    bool sell(int first) {
        company.exec();
        company.next();
        // Resets the SELECT, so it doesn't stay open as a reader through the transaction that
        // follows. The other lookups are finished for the same reason, once their values are read.
        company.finish();
        // Taken once, so the rows of a sale that carry a full time share the same one.
        const QString now = LocalStockFunctions::nowText();
        const QString unit = QString::fromUtf8(posCatalogue().units.at(0).ar);
        if (!db.transaction()) return false;
        invoice.bindValue(0, now);
        invoice.exec();
        // Read straight after the insert, before other statements add rows of their own.
        const qint64 id = invoice.lastInsertId().toLongLong();
        for (int l = 0; l < kSaleLines; ++l) {
            const int item = first + l;
            const QString name = QStringLiteral("تمر %1").arg(item);
            line.bindValue(0, id);
            line.bindValue(1, QString::number(item));
            line.bindValue(2, name);
            line.bindValue(3, unit);
            line.exec();
            findStock.bindValue(0, item);
            findStock.bindValue(1, unit);
            findStock.exec();
            findStock.next();
            // The values have to be copied out before finish(), which leaves the query without a
            // current row.
            const qint64 stockId = findStock.value(0).toLongLong();
            const double old = findStock.value(1).toDouble();
            findStock.finish();
            // Stock and log are written from the same old value: with 10 in stock the row becomes
            // 9, and the log holds 10, 9 and the fixed difference of -1.
            updateStock.bindValue(0, old - 1);
            updateStock.bindValue(1, now);
            updateStock.bindValue(2, stockId);
            updateStock.exec();
            logStock.bindValue(0, stockId);
            logStock.bindValue(1, old);
            logStock.bindValue(2, old - 1);
            logStock.bindValue(3, QStringLiteral("فاتورة مبيعات رقم: %1 - %2").arg(id).arg(name));
            logStock.bindValue(4, now);
            logStock.exec();
            findUnit.bindValue(0, item);
            findUnit.bindValue(1, unit);
            findUnit.bindValue(2, unit);
            findUnit.exec();
            findUnit.next();
            const qint64 unitId = findUnit.value(0).toLongLong();
            // The unit's own quantity is counted down as well, as a whole number, apart from the
            // stock row above.
            const qint64 quantity = findUnit.value(1).toLongLong();
            findUnit.finish();
            updateUnit.bindValue(0, quantity - 1);
            updateUnit.bindValue(1, unitId);
            updateUnit.exec();
        }
        // A fresh UUID for each sale, so no two bare sales share a mark.
        mark.bindValue(0, QUuid::createUuid().toString(QUuid::WithoutBraces));
        mark.bindValue(1, id);
        mark.exec();
        number.exec();
        // With no JE- entry in the table the highest counts as 0, and numbering starts at
        // JE-000001.
        const qint64 highest = number.next() ? number.value(0).toLongLong() : 0;
        number.finish();
        // Pads to at least six digits: 250000 is followed by JE-250001, while a seven-digit number
        // is written in full.
        header.bindValue(0, QStringLiteral("JE-%1").arg(highest + 1, 6, 10, QLatin1Char('0')));
        header.bindValue(1, now.left(10));
        header.bindValue(2, QStringLiteral("فاتورة مبيعات رقم: %1").arg(id));
        header.bindValue(3, id);
        header.exec();
        const qint64 entry = header.lastInsertId().toLongLong();
        const qint64 accounts[] = {cash, sales};
        const double debit[] = {50, 0};
        const double credit[] = {0, 50};
        for (int l = 0; l < 2; ++l) {
            entryLine.bindValue(0, entry);
            entryLine.bindValue(1, accounts[l]);
            entryLine.bindValue(2, debit[l]);
            entryLine.bindValue(3, credit[l]);
            entryLine.bindValue(4, QStringLiteral("فاتورة مبيعات رقم: %1").arg(id));
            entryLine.bindValue(5, l + 1);
            entryLine.exec();
            // Both balances go up by 50, since a debit raises the cash account and a credit raises
            // the sales account.
            account.bindValue(0, 50);
            account.bindValue(1, accounts[l]);
            account.exec();
        }
        findBox.exec();
        findBox.next();
        const qint64 box = findBox.value(0).toLongLong();
        const double before = findBox.value(1).toDouble();
        findBox.finish();
        // The balance read before is reused for the box and its movement: a box at 200 is set to
        // 250, and the movement records 200 and 250.
        updateBox.bindValue(0, before + 50);
        updateBox.bindValue(1, box);
        updateBox.exec();
        movement.bindValue(0, box);
        movement.bindValue(1, id);
        movement.bindValue(2, before);
        movement.bindValue(3, before + 50);
        movement.bindValue(4, QStringLiteral("فاتورة مبيعات: %1").arg(id));
        movement.bindValue(5, now);
        movement.exec();
        // The mark is set last, once entry and movement are written, and within the same
        // transaction, so it can't be committed without them.
        posted.bindValue(0, id);
        posted.exec();
        return db.commit();
    }

    // Declared ahead of the queries, so it is initialised before them and destroyed after them.
    QSqlDatabase db;
    QSqlQuery company, invoice, line, findStock, updateStock, logStock, findUnit, updateUnit, mark, number, header, entryLine, account,
        findBox, updateBox, movement, posted;
    // Account ids kept from the constructor, so a sale spends no time looking them up.
    qint64 cash = 0, sales = 0;
};

void BM_PosSale_Bare(benchmark::State& state) {
    // Constructed outside the loop: preparing the statements and finding the accounts is not part
    // of the time.
    BarePosSale bare(SqliteService::db());
    for (auto _ : state) {
        state.PauseTiming();
        // Chosen while the clock is stopped, as on the other side, so both measure the sale alone.
        const int first = firstItemOfSale();
        state.ResumeTiming();
        if (!bare.sell(first)) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Rows a sale adds, table by table, to check that the bare side writes no
// less than ours.
const char* const kSaleTables[] = {"sales_invoices", "sales_invoice_details", "stock_adjustments", "ext_sale_marks",
                                   "journal_entries", "journal_entry_lines", "treasury_transactions"};

// The counts follow the order of kSaleTables, which main() relies on when it takes the first one
// as the invoices. A count that yields no row is entered as -1.
QList<qint64> saleTableCounts() {
    QList<qint64> counts;
    for (const char* table : kSaleTables) {
        QSqlQuery q(SqliteService::db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table));
        counts.append(q.next() ? q.value(0).toLongLong() : -1);
    }
    return counts;
}

// Counts before and after the call and returns the differences, table by table. Only inserted rows
// show up: the changes to stock, items_units, accounts and treasuries are updates and leave the
// counts as they were.
QList<qint64> rowsAdded(const std::function<void()>& sale) {
    const QList<qint64> before = saleTableCounts();
    sale();
    const QList<qint64> after = saleTableCounts();
    QList<qint64> added;
    for (int i = 0; i < before.size(); ++i) added.append(after.at(i) - before.at(i));
    return added;
}

// ---- opening the screen ------------------------------------------------------

QStackedWidget* posStack() {
    // Made on the first call and then kept, so the window, navigator and services are set up once
    // and not for each opening.
    static QStackedWidget* stack = nullptr;
    if (!stack) {
        stack = new QStackedWidget;
        stack->resize(1366, 768);
        auto* nav = new AppNavigator(stack);
        // Two routes are enough: the screen under test, and a blank page to rest on between
        // openings.
        nav->setRoutes({SalesRoutes::localSalesInvoiceAdd(),
                        {QStringLiteral("/benchRest"), QStringLiteral("BenchRest"), BindingKind::None, {},
                         [](const QVariant&) { return new QWidget; }, {}}});
        // The navigator and the other services are registered before the first route is opened, so
        // pages can find them while they are being built.
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(600), true);
        stack->show();
        // Leaves the stack on the blank page, so the first timed opening starts from the same
        // place as later ones.
        nav->offAllNamed(QStringLiteral("/benchRest"));
    }
    return stack;
}

void BM_PosOpen_Ours(benchmark::State& state) {
    QStackedWidget* stack = posStack();
    for (auto _ : state) {
        Navigator::get()->offAllNamed(QStringLiteral("/localSalesInvoiceAdd"));
        // The cast gives null if another page, or none, is on top, which is how a failed opening
        // is noticed.
        auto* page = qobject_cast<LocalSalesInvoiceAdd*>(stack->currentWidget());
        if (!page) {
            state.SkipWithError("the point of sale did not open");
            break;
        }
        // Handles the events that opening the page has queued, before the grid is looked at.
        QApplication::processEvents();
        PosItemsGrid* grid = page->items()->grid();
        // grab() renders the whole stack into a pixmap right away, so painting is part of the time
        // even though the platform is offscreen.
        benchmark::DoNotOptimize(stack->grab());
        // Guards against timing a half-loaded screen: the model must hold all 100,000 items and
        // the first cell must have a place in the view.
        if (grid->model()->rowCount() != kItems || !grid->visualRect(grid->model()->index(0, 0)).isValid()) {
            state.SkipWithError("the grid did not show the items");
            break;
        }
        state.PauseTiming();
        Navigator::get()->offAllNamed(QStringLiteral("/benchRest"));
        QApplication::processEvents();
        // processEvents() alone leaves deferred deletions waiting when no event loop is running.
        // Sending them here destroys pages closed with deleteLater(), so they neither pile up nor
        // burden the next timed opening.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_PosOpen_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        // Has to be set before exec(); it lets the driver skip caching rows for moving backwards.
        q.setForwardOnly(true);
        // The LEFT JOIN keeps items without a category, so the row count can be held against
        // kItems.
        q.exec(QStringLiteral("SELECT i.id, i.name_ar, i.name_en, i.description_ar, i.description_en, i.image, "
                              "i.categories_id, i.barcode, c.id, c.name_ar, c.name_en FROM items i "
                              "LEFT JOIN categories c ON i.categories_id = c.id"));
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            ++rows;
            // Reads each column, so the cost of fetching the values is counted and not just that
            // of stepping through rows.
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        }
        if (rows != kItems) state.SkipWithError("the items are missing");
    }
}

BENCHMARK(BM_PosSale_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_PosSale_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
// Opening runs a fixed five times per repetition, while the sales above repeat until they fill at
// least a second.
BENCHMARK(BM_PosOpen_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_PosOpen_Ours)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);


}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Taken before startBenchmarks() is handed the same argc and argv.
    const QString given = takeDbArgument(argc, argv);
    // Needs its name: an unnamed temporary would be destroyed at the end of this statement instead
    // of at the end of main().
    const BenchDataFolder folder;
    const bool ok = startBenchmarks(&argc, argv, [&given] {
        return BenchFill::openShopAsAdmin(given, new PosBenchDialogs, fillShop);
    }, "the shop");
    if (!ok) return 1;
    {
        // Not measured: one sale each way, to check that the bare side writes
        // every row ours does, and to warm both.
        QuietStdout quiet;
        SalesCartController& cart = benchCart();
        // The cart is filled inside the counted call, but that touches memory only; the rows come
        // from saveInvoice().
        const QList<qint64> ours = rowsAdded([&cart] {
            ringUp(cart, firstItemOfSale());
            cart.saveInvoice();
        });
        // Lives only in this block, so its prepared queries are gone before the benchmarks start
        // and long before the database is closed.
        BarePosSale bare(SqliteService::db());
        const QList<qint64> bareRows = rowsAdded([&bare] { bare.sell(firstItemOfSale()); });
        // Both sides should add 1 invoice, 20 lines, 20 stock log rows, 1 mark, 1 journal entry, 2
        // entry lines and 1 cash movement. The test on the first count also catches the case where
        // neither side saved anything and the lists agree on zeros.
        if (ours != bareRows || ours.first() != 1) {
            std::fprintf(stderr, "the bare sale does not write what ours does (");
            // Prints ours/bare for each table, so the one that differs can be seen.
            for (int i = 0; i < ours.size(); ++i)
                std::fprintf(stderr, "%s %lld/%lld ", kSaleTables[i], ours.at(i), bareRows.at(i));
            std::fprintf(stderr, ")\n");
            return 1;
        }
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("pos_sale", "BM_PosSale_Ours", "BM_PosSale_Bare");
    reporter.printRatio("pos_open", "BM_PosOpen_Ours", "BM_PosOpen_Bare");
    benchmark::Shutdown();
    // Services are dropped while the database is still open, in case one of them uses it as it
    // goes.
    Services::reset();
    SqliteService::close();
    return 0;
}
