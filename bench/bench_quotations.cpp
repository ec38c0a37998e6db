// The quotation register at shop scale: 100,000 quotations of five lines
// with an add-on on every fifth line, beside a journal of 1,000,000 lines,
// or the database given with "--db FILE". Each of ours beside a bare
// baseline in the same run:
//   load      the register's list (slim rows) / a bare SELECT of the same rows
//   search    a keystroke ("12") / a bare query of the same quotations
//   details   one quotation with its lines and add-ons / its bare reads
//   save      a quotation of 10 lines / a bare transaction writing the same rows
//   delete    a quotation / a bare transaction deleting the same rows
//   convert   a quotation into a sale in one commit / a bare transaction
//             writing the sale's rows (invoice, lines, stock, entry, money, mark)
//   reprint   a 500-line quotation read and laid out to PDF (what runs under
//             the loading layer) / a bare QPdfWriter loop drawing its strings
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_quotations [--db FILE] [benchmark flags]

#include "core/functions/app_clock.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "documents/print/document_print_helper.h"
#include "documents/quote_print/quote_document.h"
#include "data/domain/stock/local_stock_functions.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// More than the fill's size: BM_Load_Ours demands at least this many rows and the details
// benchmarks walk the ids 1 to kQuotes. A database given with --db is held to the same figure.
constexpr int kQuotes = 100000;
// BM_Details_Ours checks the last quotation it loaded against this count, so the fill and the
// check have to change together.
constexpr int kLinesPerQuote = 5;
constexpr int kItems = 1000;
constexpr int kJournalLines = 1000000;
constexpr int kReprintLines = 500;
// A quotation of 500 lines, the reprint's, saved after the fill.
qint64 g_bigQuote = 0;

// Everything is written in one transaction, and each failure returns before the commit. The fill
// is therefore committed whole or not at all.
bool fillQuotes() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    if (!BenchFill::addCompany(db, QStringLiteral("Riyadh"), QStringLiteral("300000000000003")) ||
        !BenchFill::addDefaultCashBox(db, 1000000) ||
        !BenchFill::fillCatalogue(db, {kItems, QStringLiteral("صنف"), QStringLiteral("Item"), QStringLiteral("628"),
                                       {{"حبة", "Piece"}}, 3, 100000000}))
        return false;
    // Accounts, debits and credits match by position: 1111 is debited 115, 4100 and 2120 are
    // credited 100 and 15, and 4150 gets a line with zero on both sides. Both sides come to 115.
    const BenchFill::Journal journal{kJournalLines, QStringLiteral("manual"), QStringLiteral("قيد %1"), 115, 1,
                                     {"1111", "4100", "2120", "4150"}, {115, 0, 0, 0}, {0, 100, 15, 0}};
    if (!BenchFill::fillJournal(db, journal)) return false;
    QSqlQuery quote(db), line(db), addon(db);
    // The id is set explicitly, which makes the ids run from 1 to kQuotes without a gap. The
    // details and convert benchmarks compute ids and rely on that.
    quote.prepare(QStringLiteral("INSERT INTO quote_invoices (id, customer_id, customer_name, delivery_number, total_amount, "
                                 "tax_percent, discount_percent, tax_amount, discount_amount, final_amount, notes, created_at, "
                                 "converted_to_invoice) VALUES (?, NULL, ?, NULL, 50, 15, 0, 7.5, 0, 57.5, '', ?, 0)"));
    line.prepare(QStringLiteral("INSERT INTO quote_invoice_details (quote_id, product_id, product_name, quantity, unit_price, "
                                "total_price, unit, addons_price) VALUES (?, ?, ?, 2, 5, ?, 'حبة', ?)"));
    addon.prepare(QStringLiteral("INSERT INTO quote_invoice_addons (quote_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, 'تغليف', 0.5, 2)"));
    const QDateTime t0 = AppClock::now();
    // Counts lines across all quotations. As each has five, every fifth line is always the last
    // one of its quotation, so each quotation ends up with exactly one add-on.
    int lineNumber = 0;
    for (int n = 1; n <= kQuotes; ++n) {
        quote.addBindValue(n);
        // The remainder makes names repeat: 977 different customers, each on about 102 of the
        // 100,000 quotations.
        quote.addBindValue(QStringLiteral("عميل %1").arg(n % 977));
        // Quotations lie five minutes apart and the highest id is the newest. The first is 99,999
        // x 300 seconds back, about 347 days. The text has a fixed width with the largest unit
        // first, so sorting it as text sorts by time.
        quote.addBindValue(t0.addSecs(-qint64(kQuotes - n) * 300).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000")));
        if (!BenchFill::run(quote)) return false;
        for (int l = 0; l < kLinesPerQuote; ++l) {
            const bool withAddon = ++lineNumber % 5 == 0;
            // Spreads the lines over items 1 to 1000. Quotation 1 gets items 8 to 12, and
            // quotation 143 wraps round to 2 to 6, since 143 x 7 = 1001.
            const int item = 1 + (n * 7 + l) % kItems;
            line.addBindValue(n);
            line.addBindValue(QString::number(item));
            line.addBindValue(QStringLiteral("صنف %1").arg(item));
            // A plain line is 2 x 5 = 10. An add-on brings 2 x 0.5 = 1 on top, which gives the 11
            // here and the 1 in addons_price.
            line.addBindValue(withAddon ? 11.0 : 10.0);
            line.addBindValue(withAddon ? 1.0 : 0.0);
            if (!BenchFill::run(line)) return false;
            if (withAddon) {
                // The line's id must be read before the add-on is inserted, because SQLite's last
                // insert id belongs to the connection and would change.
                addon.addBindValue(line.lastInsertId());
                if (!BenchFill::run(addon)) return false;
            }
        }
    }
    return db.commit();
}

// Builds lines in the shape the store takes, with an add-on on the fifth, tenth and so on. Callers
// pass totals that must match: 5 lines make 51, 10 make 8 x 10 + 2 x 11 = 102, and 500 make 400 x
// 10 + 100 x 11 = 5100. Item ids wrap after kItems.
QVariantList itemsOf(int count) {
    QVariantList out;
    for (int l = 0; l < count; ++l)
        out.append(QVariantMap{{"product_id", QString::number(1 + l % kItems)}, {"product_name", QStringLiteral("صنف %1").arg(l)},
                               {"quantity", 2.0}, {"unit_price", 5.0}, {"total_price", l % 5 == 4 ? 11.0 : 10.0},
                               {"unit", QStringLiteral("حبة")},
                               {"addons", l % 5 == 4 ? QVariantList{QVariantMap{{"addons_name", QStringLiteral("تغليف")},
                                                                              {"addons_price", 0.5}, {"addons_quantity", 2.0}}}
                                                     : QVariantList()},
                               {"addons_price", l % 5 == 4 ? 1.0 : 0.0}});
    return out;
}

// ---- load ----------------------------------------------------------------

void BM_Load_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        // Tells Qt that the rows are read once in order, so it does not keep 100,000 of them for
        // going back.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT id, customer_name, created_at, final_amount, converted_to_invoice FROM quote_invoices "
                              "ORDER BY created_at DESC"));
        qint64 rows = 0;
        while (q.next()) {
            // Reading each of the five columns charges the baseline with turning SQLite's values
            // into QVariants, and not merely with stepping through rows.
            for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_Load_Ours(benchmark::State& state) {
    // One controller serves all rounds, so building it is not timed and each round loads the list
    // anew.
    QuoteRegisterController c(std::make_unique<LocalQuoteRegisterStore>());
    for (auto _ : state) {
        c.getData();
        // Guards the ratio: a load that stopped short would otherwise pass for a fast one. More
        // rows than kQuotes are accepted.
        if (c.filteredQuotes.size() < kQuotes) state.SkipWithError("not everything loaded");
    }
}

// ---- search --------------------------------------------------------------

void BM_Search_Bare(benchmark::State& state) {
    QSqlQuery q(SqliteService::db());
    // Matches the typed text anywhere in the number or in the customer's name. "12" finds
    // quotation 12 as well as 3125, and every quotation of customer 112. The id is cast to text
    // because the match is on its digits.
    q.prepare(QStringLiteral("SELECT id, customer_name, created_at, final_amount, converted_to_invoice FROM quote_invoices "
                             "WHERE instr(CAST(id AS TEXT), ?) > 0 OR instr(lower(customer_name), ?) > 0 "
                             "ORDER BY created_at DESC"));
    for (auto _ : state) {
        q.bindValue(0, QStringLiteral("12"));
        q.bindValue(1, QStringLiteral("12"));
        q.exec();
        qint64 rows = 0;
        while (q.next()) {
            for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_Search_Ours(benchmark::State& state) {
    QuoteRegisterController c(std::make_unique<LocalQuoteRegisterStore>());
    // The list is loaded before the loop, so a round costs the filtering alone.
    c.getData();
    for (auto _ : state) {
        c.filterByInvoiceNumber(QStringLiteral("12"));
        benchmark::DoNotOptimize(c.filteredQuotes.size());
    }
}

// ---- details -------------------------------------------------------------

void BM_Details_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery header(db), lines(db), addons(db);
    header.prepare(QStringLiteral("SELECT * FROM quote_invoices WHERE id = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM quote_invoice_details WHERE quote_id = ? ORDER BY id"));
    addons.prepare(QStringLiteral("SELECT * FROM quote_invoice_addons WHERE quote_detail_id = ?"));
    qint64 id = 1;
    for (auto _ : state) {
        // Moves to the next id and wraps: the first round reads 2, and 100000 is followed by 1.
        // BM_Details_Ours steps the same way, so both sides read the same quotations.
        id = id % kQuotes + 1;
        header.bindValue(0, id);
        header.exec();
        // The column count is asked for once per query, not once per row.
        const int hc = header.record().count();
        while (header.next())
            for (int i = 0; i < hc; ++i) benchmark::DoNotOptimize(header.value(i));
        header.finish();
        lines.bindValue(0, id);
        lines.exec();
        const int lc = lines.record().count();
        QList<qint64> ids;
        while (lines.next()) {
            // Column 0 of SELECT * is taken as the line's id, so this depends on the id being the
            // table's first column.
            ids.append(lines.value(0).toLongLong());
            for (int i = 0; i < lc; ++i) benchmark::DoNotOptimize(lines.value(i));
        }
        lines.finish();
        // Add-ons are fetched with one query per line, which is five for a filled quotation. The
        // lines have been read to the end and finished by then, so only their ids are needed.
        for (const qint64 lineId : ids) {
            addons.bindValue(0, lineId);
            addons.exec();
            const int ac = addons.record().count();
            while (addons.next())
                for (int i = 0; i < ac; ++i) benchmark::DoNotOptimize(addons.value(i));
            addons.finish();
        }
    }
}

void BM_Details_Ours(benchmark::State& state) {
    QuoteRegisterController c(std::make_unique<LocalQuoteRegisterStore>());
    qint64 id = 1;
    for (auto _ : state) {
        id = id % kQuotes + 1;
        c.loadQuoteDetails(id);
    }
    // Checked once after the loop to keep it out of the timing, so it looks at the last quotation
    // only. The test for a selected quotation comes first because the second half dereferences it.
    if (!c.selectedQuote || c.selectedQuote->lines().size() != kLinesPerQuote) state.SkipWithError("lines lost");
}

// ---- save ----------------------------------------------------------------

void BM_Save_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery quote(db), line(db), addon(db);
    quote.prepare(QStringLiteral("INSERT INTO quote_invoices (customer_id, customer_name, delivery_number, total_amount, "
                                 "tax_percent, discount_percent, tax_amount, discount_amount, final_amount, notes, created_at, "
                                 "converted_to_invoice) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 0)"));
    line.prepare(QStringLiteral("INSERT INTO quote_invoice_details (quote_id, product_id, product_name, quantity, unit_price, "
                                "total_price, unit, addons_price) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO quote_invoice_addons (quote_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, ?, ?, ?)"));
    const QVariantList items = itemsOf(10);
    for (auto _ : state) {
        db.transaction();
        // Values are listed in the order of the statement's placeholders. The total of 102 is what
        // itemsOf(10) adds up to, 15% of it is 15.3, and the sum is 117.3, the same figures that
        // BM_Save_Ours passes.
        bareExec(state, quote, {QVariant(), QStringLiteral("عميل"), QVariant(), 102.0, 15.0, 0.0, 15.3, 0.0, 117.3,
                                AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000"))});
        // Taken before the first line goes in, for the same reason as in the fill: the next insert
        // replaces it.
        const QVariant quoteId = quote.lastInsertId();
        for (const QVariant& v : items) {
            const QVariantMap m = v.toMap();
            bareExec(state, line, {quoteId, m.value("product_id"), m.value("product_name"), m.value("quantity"),
                                   m.value("unit_price"), m.value("total_price"), m.value("unit"), m.value("addons_price")});
            const QVariant lineId = line.lastInsertId();
            // A line without an add-on carries an empty list, so this loop simply does not run for
            // it.
            for (const QVariant& a : m.value("addons").toList()) {
                const QVariantMap am = a.toMap();
                bareExec(state, addon, {lineId, am.value("addons_name"), am.value("addons_price"), am.value("addons_quantity")});
            }
        }
        // The commit is attempted in any case, but its failure is reported only when no statement
        // failed before. The first error is the one that explains the run.
        if (!db.commit() && !state.error_occurred()) state.SkipWithError("bare commit failed");
    }
}

void BM_Save_Ours(benchmark::State& state) {
    const LocalQuoteInvoiceData store;
    const QVariantList items = itemsOf(10);
    for (auto _ : state) {
        const QVariantMap r = store.createQuoteInvoice(QVariant(), QStringLiteral("عميل"), QVariant(), items, 102, 15, 0,
                                                       15.3, 0, 117.3);
        // A refused save would cost far less than a real one, so it must end the run as an error
        // and not enter the average.
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("refused");
    }
}

// ---- delete --------------------------------------------------------------

// The quotations each round deletes: saved ones, never the register's own.
QList<qint64>& deletable() {
    // Shared by both delete benchmarks. Each round takes an id off the end, so none is deleted
    // twice, and ids one run leaves over are used up by the next.
    static QList<qint64> ids;
    return ids;
}

// Saves new quotations with the clock stopped, so a delete round is not charged for making what it
// deletes. The 51 passed as total is the sum of five lines, one of them with an add-on.
void refillDeletable(benchmark::State& state, int count) {
    state.PauseTiming();
    const LocalQuoteInvoiceData store;
    const QVariantList items = itemsOf(kLinesPerQuote);
    for (int i = 0; i < count; ++i)
        deletable().append(store.createQuoteInvoice(QVariant(), QStringLiteral("عميل"), QVariant(), items, 51, 0, 0, 0, 0, 51)
                               .value("quote_id")
                               .toLongLong());
    state.ResumeTiming();
}

void BM_Delete_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM quote_invoices WHERE id = ?"));
    for (auto _ : state) {
        // Refilling 200 at a time means the clock is stopped once in 200 rounds. Stopping and
        // starting it has a cost of its own that would weigh on so short an operation.
        if (deletable().isEmpty()) refillDeletable(state, 200);
        db.transaction();
        bareExec(state, del, {deletable().takeLast()});
        if (!db.commit() && !state.error_occurred()) state.SkipWithError("bare commit failed");
    }
}

void BM_Delete_Ours(benchmark::State& state) {
    const LocalQuoteInvoiceData store;
    for (auto _ : state) {
        if (deletable().isEmpty()) refillDeletable(state, 200);
        // The store opens and commits its own work, so no transaction is started around it here,
        // unlike in the bare version.
        if (!store.deleteQuote(deletable().takeLast())) state.SkipWithError("refused");
    }
}

// ---- convert -------------------------------------------------------------

qint64& convertRound() {
    // One counter for both converters and all their repetitions. A quotation converted by one side
    // is never handed to the other.
    static qint64 n = 0;
    return n;
}

// Each round converts a quotation not converted before: the oldest first.
qint64 nextToConvert() { return ++convertRound(); }

void BM_Convert_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery readQuote(db), readLines(db), invoice(db), line(db), find(db), move(db), log(db), unit(db), unitSet(db),
        entry(db), entryLine(db), account(db), box(db), boxLog(db), posted(db), mark(db);
    readQuote.prepare(QStringLiteral("SELECT * FROM quote_invoices WHERE id = ?"));
    readLines.prepare(QStringLiteral("SELECT * FROM quote_invoice_details WHERE quote_id = ? ORDER BY id"));
    // The invoice's figures are constants taken from the fill: 50 net, 7.5 tax, 57.5 in all. They
    // come back in the entry, the balances and the box, so a change to one needs a change to all.
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at, "
                                   "user_id, tax_percent, discount_percent) VALUES (NULL, 50, 7.5, 0, 57.5, 'cash', "
                                   "'cash_payment', ?, 7, 15, 0)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                                "total_price, unit, addons_price) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    find.prepare(QStringLiteral("SELECT id, quantity FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"));
    move.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
    log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, reason, notes, "
                               "user_id, created_at) VALUES (?, ?, ?, ?, 'sale', '', 7, ?)"));
    unit.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?) "
                                "ORDER BY id LIMIT 1"));
    unitSet.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                 "reference_id, total_debit, total_credit, is_posted, created_by, created_at) VALUES "
                                 "(?, ?, 'مبيعات', 'sales_invoice', ?, 57.5, 57.5, 1, 7, ?)"));
    // The account is looked up by its code within the insert, so no account ids need to be fetched
    // beforehand.
    entryLine.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                     "description, line_number) VALUES (?, (SELECT id FROM accounts WHERE code = ?), ?, ?, '', ?)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE code = ?"));
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + 57.5 WHERE is_default = 1"));
    boxLog.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, balance_before, "
                                  "balance_after, reference_type, reference_id, description, created_at) "
                                  "VALUES (1, 'in', 57.5, 0, 57.5, 'adjustment', ?, '', ?)"));
    posted.prepare(QStringLiteral("UPDATE sales_invoices SET journal_posted = 1 WHERE id = ?"));
    mark.prepare(QStringLiteral("UPDATE quote_invoices SET converted_to_invoice = 1, sales_invoice_id = ? WHERE id = ?"));
    const QString pieces = QStringLiteral("حبة");
    // Static, so that the number goes on rising when the library calls this function again.
    // Starting over would write the same entry numbers a second time.
    static int entryNumber = 900000000;
    for (auto _ : state) {
        const qint64 id = nextToConvert();
        const QString now = LocalStockFunctions::nowText();
        db.transaction();
        bareExec(state, readQuote, {id});
        // The quotation is read for its cost only. None of its values is used, as the statements
        // below have the totals written in.
        readQuote.next();
        readQuote.finish();
        bareExec(state, readLines, {id});
        // The lines are copied out so that the read is finished before the writes begin. Columns
        // are taken by position: 2 is the product's id, then name, quantity, unit price, total,
        // unit and add-on price. That is the order in which the insert binds them, and a new
        // column in between would shift them.
        QList<QVariantList> rows;
        while (readLines.next())
            rows.append({readLines.value(2), readLines.value(3), readLines.value(4), readLines.value(5), readLines.value(6),
                         readLines.value(7), readLines.value(8)});
        readLines.finish();
        bareExec(state, invoice, {now});
        const QVariant invoiceId = invoice.lastInsertId();
        for (const QVariantList& r : rows) {
            bareExec(state, line, {invoiceId, r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
            // The product's id is stored as text in the quotation line and is turned into a number
            // to search the stock.
            bareExec(state, find, {r[0].toLongLong(), pieces});
            find.next();
            const qint64 stockId = find.value(0).toLongLong();
            const double q = find.value(1).toDouble();
            find.finish();
            // Takes off 2 because every filled line has that quantity. A stock of 100 becomes 98,
            // and the log row gets 100, 98 and -2.
            bareExec(state, move, {q - 2, now, stockId});
            bareExec(state, log, {stockId, q, q - 2, -2.0, now});
            bareExec(state, unit, {r[0].toLongLong(), pieces, pieces});
            unit.next();
            const qint64 unitId = unit.value(0).toLongLong();
            const double uq = unit.value(1).toDouble();
            unit.finish();
            bareExec(state, unitSet, {uq - 2, unitId});
        }
        bareExec(state, entry, {QStringLiteral("JE-%1").arg(++entryNumber), now.left(10), invoiceId, now});
        const QVariant entryId = entry.lastInsertId();
        // One debit of 57.5 stands against credits of 50 and 7.5, so the entry balances and agrees
        // with the totals in its header.
        bareExec(state, entryLine, {entryId, QStringLiteral("1111"), 57.5, 0.0, 1});
        bareExec(state, entryLine, {entryId, QStringLiteral("4100"), 0.0, 50.0, 2});
        bareExec(state, entryLine, {entryId, QStringLiteral("2120"), 0.0, 7.5, 3});
        bareExec(state, account, {57.5, QStringLiteral("1111")});
        bareExec(state, account, {50.0, QStringLiteral("4100")});
        bareExec(state, account, {7.5, QStringLiteral("2120")});
        bareExec(state, box);
        bareExec(state, boxLog, {invoiceId, now});
        bareExec(state, posted, {invoiceId});
        // Written last, once the sale's rows are in, and it records which invoice the quotation
        // became.
        bareExec(state, mark, {invoiceId, id});
        // If any statement failed, the whole round is rolled back, so that no half-written sale
        // stays behind for the benchmarks that follow.
        if (state.error_occurred()) {
            db.rollback();
            break;
        }
        if (!db.commit()) state.SkipWithError("bare commit failed");
    }
}

void BM_Convert_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // The payment words and the user id 7 are the ones the bare statements write, which keeps
        // the rows of both sides alike.
        const LocalQuoteRegisterStore::Conversion c = LocalQuoteRegisterStore::convertInOneCommit(
            nextToConvert(), QStringLiteral("cash_payment"), QStringLiteral("cash"), QStringLiteral("7"), std::nullopt);
        // A quotation that cannot be converted stops the benchmark with the store's own reason in
        // the message.
        if (!c.converted) state.SkipWithError(qPrintable(QStringLiteral("refused: ") + c.error));
    }
}

// ---- reprint -------------------------------------------------------------

void BM_Reprint_Bare(benchmark::State& state) {
    // Read once before the loop, so the baseline is charged for drawing alone, while
    // BM_Reprint_Ours also pays for reading the quotation in every round.
    const QuoteInvoiceModel q = QuoteInvoiceModel::fromJson(*LocalQuoteInvoiceData().getQuoteWithDetails(g_bigQuote));
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        drawBareReportHead(p, QStringLiteral("عرض سعر"));
        double y = 180;
        int row = 0;
        for (const QuoteInvoiceDetailModel& d : q.lines()) {
            // The head takes the space above 180 and rows are 20 high. Rows at 180, 200 and so on
            // up to 780 fit, 31 to a page, and the next one at 800 starts a new page. The 500
            // lines thus fill 17 pages, each with its head drawn again.
            if (y > 790) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("عرض سعر"));
                y = 180;
            }
            const QString cells[] = {QString::number(++row), d.productName.value_or(QString()), d.unit,
                                     QString::number(d.quantity), QString::number(d.unitPrice, 'f', 2),
                                     QString::number(d.totalPrice, 'f', 2)};
            // Six cells, 90 wide and 2 apart, start at 20, 112 and so on up to 480, and the row
            // ends at 570.
            double x = 20;
            for (const QString& c : cells) {
                p.drawText(QRectF(x, y, 90, 18), Qt::AlignCenter, c);
                x += 92;
            }
            y += 20;
        }
        // Finishing the document is part of the round, because only then are the PDF's bytes
        // complete.
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

void BM_Reprint_Ours(benchmark::State& state) {
    const LocalQuoteInvoiceData store;
    for (auto _ : state) {
        // What the reprint does under the loading layer: the read, the
        // document's data, its layout and the PDF the print dialog gets.
        const QuoteInvoiceModel q = QuoteInvoiceModel::fromJson(*store.getQuoteWithDetails(g_bigQuote));
        // The company is read in each round, as part of the work being measured. Its columns go
        // into the map under their own names, and an empty table leaves the map empty.
        QSqlQuery c(SqliteService::db());
        QVariantMap company;
        if (c.exec(QStringLiteral("SELECT * FROM company_info LIMIT 1")) && c.next())
            for (int i = 0; i < c.record().count(); ++i) company.insert(c.record().fieldName(i), c.value(i));
        // Three steps in one expression: the quotation and company become the document's data, the
        // helper lays that out, and the result is turned into PDF bytes. Nothing is printed or
        // written to a file here.
        const QByteArray pdf =
            DocumentPrintHelper::buildDocument(QuoteDocument::data(q, CompanyInfoModel::fromJson(company), true,
                                                                   QuoteDocument::localDate(q.createdAt)))
                .toPdf();
        benchmark::DoNotOptimize(pdf.size());
    }
}

// Benchmarks run in the order they are registered. The reading ones come first and so meet the
// tables as filled, before the save, delete and convert rounds add and remove rows.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Details_Bare)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Details_Ours)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Save_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_Save_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_Delete_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_Delete_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_Convert_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_Convert_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
// A fixed three iterations replace the minimum time used above, as one round already lays out 500
// lines. That bounds the work, whatever the machine's speed.
BENCHMARK(BM_Reprint_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Reprint_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    // The reprint benchmarks draw text, and Qt needs a QGuiApplication for its fonts; a
    // QCoreApplication would not do.
    QGuiApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The services come first because the two preferences set next are
                             // kept there. User 7 matches the id written by the bare statements.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             if (!BenchFill::openOrFill(given, fillQuotes)) return false;
                             // Saved after openOrFill, so a copied database gets this quotation
                             // too. The figures fit itemsOf(500): 5100 net, 15% of it is 765, and
                             // the sum is 5865.
                             const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice(
                                 QVariant(), QStringLiteral("عميل"), QVariant(), itemsOf(kReprintLines), 5100, 15, 0, 765, 0,
                                 5865);
                             g_bigQuote = r.value("quote_id").toLongLong();
                             // A refused save carries no quote_id, which converts to 0. The setup
                             // then fails and main returns 1 before any benchmark runs.
                             return g_bigQuote > 0;
                         },
                         "the quotation tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The second and third arguments must spell the benchmark functions' names exactly, as these
    // are the names the BENCHMARK macro registered.
    reporter.printRatio("quote_register_load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("quote_search", "BM_Search_Ours", "BM_Search_Bare");
    reporter.printRatio("quote_details", "BM_Details_Ours", "BM_Details_Bare");
    reporter.printRatio("quote_save", "BM_Save_Ours", "BM_Save_Bare");
    reporter.printRatio("quote_delete", "BM_Delete_Ours", "BM_Delete_Bare");
    reporter.printRatio("quote_convert", "BM_Convert_Ours", "BM_Convert_Bare");
    reporter.printRatio("quote_reprint", "BM_Reprint_Ours", "BM_Reprint_Bare");
    benchmark::Shutdown();
    // The services are dropped while the database is still open, and the data folder goes last,
    // when main returns.
    Services::reset();
    SqliteService::close();
    return 0;
}
