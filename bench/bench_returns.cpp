// Local returns at shop scale: 20,000 items, 200,000 sales invoices with
// 1,000,000 lines and 100,000 earlier returns (or the database given with
// --db FILE, measured on a copy). Two targets, each beside a bare baseline in
// the same run:
//   scan_to_card  a scanned number through the entry controller's search to
//                 the invoice card and its line cards painted, beside a bare
//                 indexed lookup of the same rows; also its p95 in ms.
//   process_return a 5-line return with stock, balances, entry and cash-box
//                 movement in one commit, beside a bare SQLite transaction
//                 writing the same rows.
// Prints "ratio <target>: X" (ours / bare).

#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/returns/local_returns_store.h"
#include "core/functions/json_read.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Product numbers are drawn modulo this count plus one, so an invoice line points at an item from
// 1 to 20,000, and item ids must be filled without gaps.
constexpr int kItems = 20000;
constexpr int kInvoices = 200000;
// Line ids follow from this number: invoice n owns ids (n - 1) * 5 + 1 to n * 5, so invoice
// 100,001 owns 500,001 to 500,005. The return benches compute the ids again with the same formula
// instead of reading them, so the fill and the benches must change together.
constexpr int kLinesPerInvoice = 5;
constexpr int kEarlierReturns = 100000;  // against invoices 1..100,000, one line each
// The fill writes returns against invoices 1 to 100,000, so 100,001 is the first one whose lines
// can still be returned in full.
constexpr int kFirstFreeInvoice = kEarlierReturns + 1;

// Runs a prepared statement whose values are already bound. On failure it prints the driver's text
// with the statement, and the false makes fillReturns stop before its commit, so a partly filled
// database is not measured.
bool benchExec(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s in %s\n", qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
    return false;
}

// Fills the tables in a single transaction, since SQLite would otherwise commit each of more than
// a million inserts on its own. The statements are prepared once and run again per row;
// addBindValue starts again at the first placeholder after an exec, so the order of the calls must
// match the order of the question marks.
bool fillReturns() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    // The items below are filed under category 1. OR IGNORE lets the fill go on when a row with
    // that id is already there.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO categories (id, name_ar, name_en) VALUES (1, 'عام', 'General')"));
    if (!benchExec(q)) return false;
    // The box takes its account id from the account with code 1111, the account that the bare
    // entry credits. The large opening balance leaves room for many payouts of 57.5. Without such
    // an account the SELECT yields no row and no box is inserted, yet the statement succeeds.
    q.prepare(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, is_active, "
                             "is_default) SELECT 'خزنة', 'Box', 1000000000, id, 1, 1 FROM accounts WHERE code = '1111'"));
    if (!benchExec(q)) return false;
    QSqlQuery item(db), unit(db), stock(db), invoice(db), line(db), ret(db), retLine(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    // The unit name must be the same text here, in the stock row and in the invoice line, because
    // the bare return finds the stock and unit rows by item and unit name.
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                "VALUES (?, 'حبة', 'Piece', 10, 1000000)"));
    stock.prepare(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_updated) VALUES (?, 'حبة', "
                                 "1000000, ?)"));
    // The fixed amounts agree with the five lines: 5 x 10 = 50, 15 percent tax is 7.5, and the
    // final amount is 57.5. The return benches give back exactly these figures.
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, "
                                   "tax_percent, journal_posted, created_at) VALUES (?, 50, 7.5, 0, 57.5, 'cash', "
                                   "'cash_payment', 15, 1, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (id, invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, ?, ?, ?, 1, 10, 10, 'حبة')"));
    // An earlier return covers one line of 10, so with 15 percent tax it comes to 11.5.
    ret.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (id, original_invoice_id, total_return_amount, "
                               "tax_return_percent, final_return_amount, return_reason, notes, refund_method, "
                               "created_at) VALUES (?, ?, 10, 15, 11.5, 'أخرى', '', 'نقدي', ?)"));
    retLine.prepare(QStringLiteral("INSERT INTO returns_sales_invoice_details (return_invoice_id, original_item_id, "
                                   "product_id, product_name, return_quantity, unit_price, return_amount, unit) "
                                   "VALUES (?, ?, ?, 'x', 1, 10, 10, 'حبة')"));
    const QString now = LocalStockFunctions::nowText();
    for (int i = 1; i <= kItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        // The number is padded to eight digits after the prefix, which keeps the barcodes the same
        // length and distinct: item 42 gets 62800000042.
        item.addBindValue(QStringLiteral("628%1").arg(i, 8, 10, QLatin1Char('0')));
        unit.addBindValue(i);
        stock.addBindValue(i);
        stock.addBindValue(now);
        if (!benchExec(item) || !benchExec(unit) || !benchExec(stock)) return false;
    }
    for (int n = 1; n <= kInvoices; ++n) {
        invoice.addBindValue(n);
        invoice.addBindValue(now);
        if (!benchExec(invoice)) return false;
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            // Numbers the lines without gaps across invoices: n = 3 and l = 2 give 2 * 5 + 2 + 1 =
            // 13.
            const qint64 id = qint64(n - 1) * kLinesPerInvoice + l + 1;
            // Spreads the products in a repeatable way, so that neighbouring invoices touch
            // distant items. For n = 3, 3 * 7919 = 23757, modulo 20,000 is 3757, so the five lines
            // hold products 3758 to 3762. The lines of one invoice have different products.
            const int product = 1 + int((qint64(n) * 7919 + l) % kItems);
            line.addBindValue(id);
            line.addBindValue(n);
            line.addBindValue(QString::number(product));
            line.addBindValue(QStringLiteral("تمر %1").arg(product));
            if (!benchExec(line)) return false;
        }
        if (n <= kEarlierReturns) {
            ret.addBindValue(n);
            ret.addBindValue(n);
            ret.addBindValue(now);
            retLine.addBindValue(n);
            retLine.addBindValue(qint64(n - 1) * kLinesPerInvoice + 1);
            retLine.addBindValue(1 + int((qint64(n) * 7919) % kItems));
            if (!benchExec(ret) || !benchExec(retLine)) return false;
        }
    }
    // The fill counts as done only if the commit succeeds; the earlier exits return false without
    // committing.
    return db.commit();
}

// A database given on the command line is measured on a copy in the bench's
// own data folder, so the original is never written.
bool useGivenDatabase(const QString& file) {
    const QString target = SqliteService::databasePath();
    // QFile::copy does not create missing folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite, so a file already at the target would make the copy fail.
    QFile::remove(target);
    return QFile::copy(file, target) && SqliteService::db().isOpen();
}

// One counter serves both scan benches and the p95 pass, so they carry on through the invoices
// instead of scanning the same ones again. Rounds 0, 1 and 2 give invoices 100,001, 107,908 and
// 115,815. The step shares no factor with the 100,000 invoices in the range, so the first 100,000
// rounds hit different ones.
int& scanRound() {
    static int n = 0;
    return n;
}
// An invoice takes one return: the scans look up those not returned yet.
int invoiceOfScan() { return kEarlierReturns + 1 + (scanRound()++ * 7907) % (kInvoices - kEarlierReturns); }

// The invoice card and the line cards drawn as the page's delegate draws
// their texts (the widgets themselves are not linked into this program).
void paintCard(QImage& canvas, const ReturnEntryController& c) {
    // The canvas is reused between scans, so the previous card has to be wiped before the new one
    // is drawn.
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    const auto& invoice = c.invoice();
    // The controller may hold no invoice, and then the header texts are left out instead of being
    // read from an empty value.
    if (invoice) {
        p.drawText(QRect(8, 8, 300, 20), Qt::AlignLeading, QString::number(invoice->id));
        p.drawText(QRect(320, 8, 300, 20), Qt::AlignLeading, invoice->createdAt.value_or(QString()));
        p.drawText(QRect(640, 8, 300, 20), Qt::AlignLeading, JsonRead::realText(invoice->finalAmount));
    }
    int y = 40;
    for (const ReturnInvoiceLine& l : c.invoiceItems()) {
        // Cards are 60 high and start 66 apart from y = 40, so five lines end at 40 + 4 * 66 + 60
        // = 364 and fit the 420 high canvas that the callers pass.
        p.drawRoundedRect(QRect(4, y, canvas.width() - 8, 60), 10, 10);
        p.drawText(QRect(12, y + 6, 600, 22), Qt::AlignLeading, l.productName);
        p.drawText(QRect(12, y + 30, 600, 20), Qt::AlignLeading,
                   JsonRead::realText(l.quantity) + QStringLiteral(" • ") + JsonRead::realText(l.unitPrice));
        y += 66;
    }
}

// Times the search and the painting together. The controller, its store and the canvas are made
// before the loop, so their setup is not part of the result.
void BM_ScanToCard_Ours(benchmark::State& state) {
    ReturnsSalesInvoiceAddControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.onInit();
    QImage canvas(900, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The invoice is read straight after the call, so this relies on the search having
        // finished by the time it returns.
        c.searchInvoiceByBarcode(QString::number(invoiceOfScan()));
        if (!c.invoice()) state.SkipWithError("the invoice was not found");
        paintCard(canvas, c);
    }
}

// Reads the invoice, its lines and their addons by id with statements prepared before the loop. It
// takes its invoice numbers from the same sequence as the bench above, so both sides look up the
// same kind of rows.
void BM_ScanToCard_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery header(db), lines(db), addons(db);
    header.prepare(QStringLiteral("SELECT * FROM sales_invoices WHERE id = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM sales_invoice_details WHERE invoice_id = ?"));
    addons.prepare(QStringLiteral("SELECT a.* FROM sales_invoice_addons a JOIN sales_invoice_details d ON d.id = "
                                  "a.invoice_detail_id WHERE d.invoice_id = ?"));
    for (auto _ : state) {
        const int n = invoiceOfScan();
        // The three statements each take the invoice number as their only value, which lets one
        // loop run them. Pointers are used so that the prepared queries themselves are run, not
        // copies.
        for (QSqlQuery* q : {&header, &lines, &addons}) {
            q->bindValue(0, n);
            q->exec();
            while (q->next()) benchmark::DoNotOptimize(q->value(0));
            // Ends the read and frees the statement for the next round, while keeping it prepared.
            q->finish();
        }
    }
}

// The benchmark library may call a bench function several times while it looks for an iteration
// count. A counter local to the bench would start again and return the same invoices twice; this
// one goes on across calls and is shared by both return benches, which together draw on the
// 100,000 unreturned invoices of the fill.
int& returnRound() {
    static int n = 0;
    return n;
}
// Each round returns the five lines of an invoice nobody returned yet.
int invoiceOfReturn() { return kFirstFreeInvoice + returnRound()++; }

// Sends a full return of one invoice through the store. Building the request is inside the timed
// loop, because the invoice number and the line ids change with each round.
void BM_ProcessReturn_Ours(benchmark::State& state) {
    const LocalReturnsStore store(ReturnSide::Sales);
    for (auto _ : state) {
        const int n = invoiceOfReturn();
        ReturnRequest r;
        r.finalAmount = QStringLiteral("57.50");
        r.notes = QStringLiteral("");
        r.invoiceNumber = QString::number(n);
        r.refundMethod = QStringLiteral("نقدي");
        r.returnReason = QStringLiteral("أخرى");
        r.taxPercent = QStringLiteral("15.00");
        r.totalAmount = QStringLiteral("50.0");
        r.userId = QStringLiteral("7");
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            ReturnInvoiceItemModel m;
            // The ids come from the fill's formula, so they belong to invoice n and to no other:
            // for n = 100,001 they run from 500,001 to 500,005.
            m.originalItemId = m.productId = qint64(n - 1) * kLinesPerInvoice + l + 1;
            m.productName = QStringLiteral("تمر");
            m.quantity = 1;
            m.unitPrice = 10;
            m.unit = QStringLiteral("حبة");
            r.items.append(m.toJson());
        }
        // The figures go in twice, as text in the request and as numbers for the entry, and both
        // must describe the same return: 50 + 7.5 = 57.5.
        const QVariantMap answer = store.processReturn(r, ReturnEntryInput{50, 7.5, 57.5, QStringLiteral("7"), {}});
        // A success without a posted entry also counts as an error, since the bare side writes the
        // entry and the cash movement and the ratio would then compare different amounts of work.
        if (answer.value("status").toString() != QLatin1String("success") || !answer.value("journal_posted").toBool())
            state.SkipWithError("the return was refused or not posted");
    }
}

// The same rows by hand: header, per line (invoice line, earlier returns,
// line row, stock row and its log, unit quantity), the invoice's mark, the
// entry with three lines and three balances, the cash box and its movement.
void BM_ProcessReturn_Bare(benchmark::State& state) {
    // The statements are prepared before the loop, so the timed part holds their execution, the
    // commit and little else.
    QSqlDatabase db = SqliteService::db();
    QSqlQuery header(db), invLine(db), returned(db), retLine(db), stockFind(db), stockSet(db), stockLog(db),
        unitFind(db), unitSet(db), invoice(db), mark(db), number(db), entry(db), entryLine(db), account(db),
        accountSet(db), box(db), boxSet(db), movement(db), posted(db);
    header.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                  "tax_return_percent, final_return_amount, return_reason, notes, refund_method, "
                                  "created_at, user_id) VALUES (?, 50, 15, 57.5, 'أخرى', '', 'نقدي', ?, 7)"));
    invLine.prepare(QStringLiteral("SELECT product_id, unit, quantity FROM sales_invoice_details WHERE id = ?"));
    // SUM over no rows is NULL, and COALESCE turns that into 0 for a line without earlier returns.
    // The result is read for its cost; the loop does not use the number.
    returned.prepare(QStringLiteral("SELECT COALESCE(SUM(return_quantity), 0) FROM returns_sales_invoice_details "
                                    "WHERE original_item_id = ?"));
    retLine.prepare(QStringLiteral("INSERT INTO returns_sales_invoice_details (return_invoice_id, original_item_id, "
                                   "product_id, product_name, return_quantity, unit_price, return_amount, unit) "
                                   "VALUES (?, ?, ?, 'تمر', 1, 10, 10, ?)"));
    stockFind.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? LIMIT 1"));
    stockSet.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    stockLog.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, "
                                    "reason, notes, user_id, created_at) VALUES (?, ?, ?, 1, 'return_sale', ?, 7, ?)"));
    unitFind.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                    "unit_name_en = ?) LIMIT 1"));
    unitSet.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    invoice.prepare(QStringLiteral("SELECT customer_id, selected_payment_method, journal_posted FROM sales_invoices "
                                   "WHERE id = ?"));
    mark.prepare(QStringLiteral("UPDATE sales_invoices SET has_returns = 1 WHERE id = ?"));
    // Skips the three characters of "JE-" and compares the rest as numbers; compared as text, "9"
    // would rank above "10". On an empty table MAX gives NULL, which reads as 0, so the first
    // entry becomes JE-000001.
    number.prepare(QStringLiteral("SELECT MAX(CAST(substr(entry_number, 4) AS INTEGER)) FROM journal_entries"));
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                 "reference_id, total_debit, total_credit, is_posted, created_by) VALUES (?, ?, ?, "
                                 "'sales_return', ?, 57.5, 57.5, 1, 7)"));
    entryLine.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                     "description, line_number) VALUES (?, ?, ?, ?, ?, ?)"));
    account.prepare(QStringLiteral("SELECT id, current_balance, account_nature FROM accounts WHERE code = ?"));
    accountSet.prepare(QStringLiteral("UPDATE accounts SET current_balance = ? WHERE id = ?"));
    // Takes the default box first and, among equals, the lowest id, so the choice is the same in
    // each round.
    box.prepare(QStringLiteral("SELECT id, current_balance, account_id FROM treasuries WHERE is_active = 1 ORDER BY "
                               "is_default DESC, id ASC LIMIT 1"));
    boxSet.prepare(QStringLiteral("UPDATE treasuries SET current_balance = ? WHERE id = ?"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                    "reference_type, reference_id, balance_before, balance_after, description, "
                                    "created_at) VALUES (?, 'out', 57.5, 'receipt_voucher', ?, ?, ?, ?, ?)"));
    posted.prepare(QStringLiteral("UPDATE returns_sales_invoices SET journal_posted = 1 WHERE id = ?"));
    // Runs a statement and steps to its first row, so that a SELECT can be read with value() right
    // away. For an INSERT or UPDATE the step finds no row and changes nothing.
    const auto one = [&state](QSqlQuery& q, const QVariantList& values) {
        if (bareExec(state, q, values)) q.next();
    };
    const QString unitName = QStringLiteral("حبة");
    for (auto _ : state) {
        const int n = invoiceOfReturn();
        const QString now = LocalStockFunctions::nowText();
        db.transaction();
        one(header, {n, now});
        // The new id must be taken before the statement runs again; the return's lines, its entry,
        // the cash movement and the final mark all refer to it.
        const qint64 returnId = header.lastInsertId().toLongLong();
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            const qint64 lineId = qint64(n - 1) * kLinesPerInvoice + l + 1;
            one(invLine, {lineId});
            const QString product = invLine.value(0).toString();
            // The product is copied out first, because the row can no longer be read after
            // finish(). Ending the read here also keeps it from staying open through the writes
            // that follow.
            invLine.finish();
            one(returned, {lineId});
            returned.finish();
            one(retLine, {returnId, lineId, product, unitName});
            one(stockFind, {product, unitName});
            const qint64 stockId = stockFind.value(0).toLongLong();
            const double had = stockFind.value(1).toDouble();
            stockFind.finish();
            // One piece per line comes back, so stock rises by 1. The log row below stores the
            // same old and new quantity with a difference of 1.
            one(stockSet, {had + 1, now, stockId});
            one(stockLog, {stockId, had, had + 1, QStringLiteral("مرتجع"), now});
            one(unitFind, {product, unitName, unitName});
            const qint64 unitId = unitFind.value(0).toLongLong();
            const double units = unitFind.value(1).toDouble();
            unitFind.finish();
            one(unitSet, {units + 1, unitId});
        }
        one(invoice, {n});
        invoice.finish();
        one(mark, {n});
        // The entry and the cash movement sit in a savepoint inside the open transaction.
        // Releasing it merges them into that transaction, so the round still has a single commit.
        db.exec(QStringLiteral("SAVEPOINT bare_entry"));
        one(number, {});
        const QString entryNumber = QStringLiteral("JE-%1").arg(number.value(0).toLongLong() + 1, 6, 10, QLatin1Char('0'));
        number.finish();
        one(entry, {entryNumber, now.left(10), QStringLiteral("مرتجع مبيعات - فاتورة: ") + QString::number(n), returnId});
        const qint64 entryId = entry.lastInsertId().toLongLong();
        // The debits 50 + 7.5 equal the credit 57.5, matching the totals written in the entry's
        // header. If one amount changes, the header and the cash movement must change with it.
        const struct {
            const char* code;
            double debit, credit;
        } lines[] = {{"4110", 50, 0}, {"2120", 7.5, 0}, {"1111", 0, 57.5}};
        int lineNumber = 1;
        for (const auto& l : lines) {
            one(account, {QString::fromLatin1(l.code)});
            const qint64 accountId = account.value(0).toLongLong();
            const double balance = account.value(1).toDouble();
            const bool debitNature = account.value(2).toString() != QLatin1String("credit");
            account.finish();
            one(entryLine, {entryId, accountId, l.debit, l.credit, QStringLiteral("مرتجع"), lineNumber++});
            // A debit adds to an account of debit nature and lowers one of credit nature. A
            // debit-nature balance of 1000 with a credit of 57.5 becomes 942.5; a credit-nature
            // balance of 100 with a debit of 7.5 becomes 92.5.
            one(accountSet, {debitNature ? balance + l.debit - l.credit : balance + l.credit - l.debit, accountId});
        }
        one(box, {});
        const qint64 boxId = box.value(0).toLongLong();
        const double before = box.value(1).toDouble();
        box.finish();
        one(boxSet, {before - 57.5, boxId});
        one(movement, {boxId, returnId, before, before - 57.5, QStringLiteral("مرتجع مبيعات"), now});
        one(posted, {returnId});
        db.exec(QStringLiteral("RELEASE SAVEPOINT bare_entry"));
        // The commit error is reported only when no earlier statement has failed, so that the
        // first cause is the one shown.
        if (!db.commit() && !state.error_occurred()) state.SkipWithError("bare commit failed");
    }
}

// The p95 of a scanned number to the painted card, over 1,000 scans.
double scanP95Ms() {
    // Times the scans one by one, since a percentile needs the single times and not the average of
    // a loop. It uses its own controller and the same search and painting as the bench.
    ReturnsSalesInvoiceAddControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.onInit();
    QImage canvas(900, 420, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        t.start();
        c.searchInvoiceByBarcode(QString::number(invoiceOfScan()));
        paintCard(canvas, c);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With 1,000 sorted times the index is 950, so 950 scans were at least as fast as the value
    // returned.
    return ms[size_t(ms.size() * 0.95)];
}

}  // namespace

// The scans are registered before the returns, so they run while the filled invoices above 100,000
// are still unreturned. Iteration counts may differ between the two sides, as each runs until a
// second has been timed.
BENCHMARK(BM_ScanToCard_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_ScanToCard_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_ProcessReturn_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_ProcessReturn_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1);

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so this must come first. An
    // application object is needed because the cards draw text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Declared in main so that it outlives the close of the database at the end.
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The services and the user id are in place before the tables are
                             // filled. The id is the same "7" that the return requests carry.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             MyServices::instance()->sharedPreferences().setString(QStringLiteral("id"),
                                                                                   QStringLiteral("7"));
                             return given.isEmpty() ? fillReturns() : useGivenDatabase(given);
                         },
                         "the return tables"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions, and the reporter has results to compare only
    // after the run above.
    reporter.printRatio("scan_to_card", "BM_ScanToCard_Ours", "BM_ScanToCard_Bare");
    reporter.printRatio("process_return", "BM_ProcessReturn_Ours", "BM_ProcessReturn_Bare");
    // This pass still reads the database, so it has to come before the services are dropped and
    // the connection is closed.
    std::printf("p95 scan_to_card: %.3f ms (limit 16)\n", scanP95Ms());
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
