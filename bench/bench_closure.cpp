// The shift closing at shop scale: 200,000 sales invoices, 50,000 returns
// and 1,000,000 journal lines (or the database given with --db FILE,
// measured on a copy), with one cashier's open shift on top. Two targets,
// each beside a bare baseline in the same run:
//   summary  the closure summary of the open shift, beside bare conditional
//            sums and counts of the same kinds over the same window.
//   closing  a 500-document closing with its journal (deferred posting),
//            beside a bare transaction writing the same rows.
// Prints "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Times the app's shift closing against hand-written SQL doing comparable work on the same SQLite
// connection. main has the database filled with closed history, openShift adds one cashier's
// unclosed documents, and the benchmarks then read or close them. The summary pair only reads and
// must run before the closing pair, whose last iteration leaves the shift closed. A closing
// iteration first calls reopenShift with the clock stopped. longShiftClosingMs comes last, because
// the thousands of sales it adds to the shift would change what the other runs measure.
constexpr int kInvoices = 200000;
constexpr int kReturns = 50000;
constexpr int kJournalLines = 1000000;
constexpr int kOpen = 500;  // documents of one closing: 400 sales, 100 returns
// The SQL below writes this cashier as a literal 7 and the requests pass it as the text "7", so a
// new number has to be changed in those places too.
constexpr int kCashier = 7;

// ISO text with milliseconds has a fixed width, so SQLite's plain text comparison of created_at
// follows time. A larger argument is an earlier moment: at(4000) sorts before at(3600), and at(0)
// is now.
QString at(qint64 secondsAgo) {
    return AppClock::now().addSecs(-secondsAgo).toString(Qt::ISODateWithMs);
}

// One transaction around the whole fill spares SQLite a commit for each of the 250,000 documents.
// Success is reported only once that commit went through.
bool fillClosure() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    // The box finds its ledger account by code, since the id is not known here. Without an account
    // 1111 the SELECT is empty, and the statement succeeds without adding a box.
    q.prepare(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, is_active, "
                             "is_default) SELECT 'خزنة', 'Box', 1000000, id, 1, 1 FROM accounts WHERE code = '1111'"));
    if (!BenchFill::run(q)) return false;
    // OR IGNORE keeps a user 7 that is already there instead of failing on the duplicate id.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO myadmin (id, user_name, name, password) VALUES (7, 'c', 'C', 'h')"));
    if (!BenchFill::run(q)) return false;
    // Past shifts of 50 cashiers, every document closed.
    QSqlQuery sale(db), ret(db);
    sale.prepare(QStringLiteral(
        "INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
        "selected_network_or_cash_payment, created_at, tax_percent, closure_id, user_id, journal_posted) "
        "VALUES (100, 15, 0, 115, ?, ?, ?, 15, ?, ?, 1)"));
    // Kinds, closures and cashiers all derive from i. For i = 1234: cash (1234 % 5 = 4),
    // cash_payment (1234 % 3 = 1), closure 1 + 3 = 4, cashier 1 + 34 = 35.
    for (int i = 0; i < kInvoices; ++i) {
        sale.bindValue(0, i % 5 == 0 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        sale.bindValue(1, i % 3 == 0 ? QStringLiteral("network_payment") : QStringLiteral("cash_payment"));
        // A minute apart, oldest first. The two extra days keep even the newest, 172,860 seconds
        // old, far outside the 4000-second window of the bare summary.
        sale.bindValue(2, at(86400 * 2 + qint64(kInvoices - i) * 60));
        sale.bindValue(3, 1 + i / 400);
        sale.bindValue(4, 1 + i % 50);
        if (!BenchFill::run(sale)) return false;
    }
    ret.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                               "tax_return_percent, final_return_amount, refund_method, created_at, closure_id, "
                               "user_id, journal_posted) VALUES (?, 10, 15, 11.5, 'نقدي', ?, ?, ?, 1)"));
    // The steps match the sales loop: 240 seconds is four invoices of 60, and 100 returns span 400
    // invoices. Return i = 100 refers to invoice 401 and shares its closure 2. The last one refers
    // to invoice 199,997, so raising kReturns alone would point past the last invoice.
    for (int i = 0; i < kReturns; ++i) {
        ret.bindValue(0, 1 + i * 4);
        ret.bindValue(1, at(86400 * 2 + qint64(kReturns - i) * 240));
        ret.bindValue(2, 1 + i / 100);
        ret.bindValue(3, 1 + i % 50);
        if (!BenchFill::run(ret)) return false;
    }
    // The lists run in step, one position per line: 1111 is debited 115, 4100 credited 100 and
    // 2120 credited 15, so both sides come to 115. The 4150 line is zero on both.
    const BenchFill::Journal journal{kJournalLines,
                                     QStringLiteral("sales_invoice"),
                                     QStringLiteral("قيد %1"),
                                     115,
                                     kCashier,
                                     {"1111", "4100", "2120", "4150"},
                                     {115, 0, 0, 0},
                                     {0, 100, 15, 0}};
    if (!BenchFill::fillJournal(db, journal)) return false;
    return db.commit();
}

// The open shift of the cashier: 400 sales of the four kinds and 100 returns.
bool openShift() {
    // Both INSERTs leave closure_id out, so that it stays NULL, the mark by which the bare
    // statements know an unclosed document.
    QSqlDatabase db = SqliteService::db();
    if (!db.transaction()) return false;
    QSqlQuery sale(db), ret(db);
    sale.prepare(QStringLiteral(
        "INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
        "selected_network_or_cash_payment, created_at, tax_percent, user_id, journal_posted) "
        "VALUES (100, 15, 5, 115, ?, ?, ?, 15, 7, 0)"));
    // Pairs of selected_payment_method and selected_network_or_cash_payment. The third is deferred
    // although its second value says cash_payment, so a sum of cash sales has to test both
    // columns.
    static const char* kinds[4][2] = {{"cash", "cash_payment"}, {"cash", "network_payment"},
                                      {"deferred", "cash_payment"}, {"cash", "exchange_payment"}};
    // i % 4 gives 100 sales of each pair, 11,500 in final amounts. They are 3600 to 3201 seconds
    // old, while the bare summary's window opens 4000 seconds back; that leaves 400 seconds before
    // the oldest sale slips out of it.
    for (int i = 0; i < kOpen * 4 / 5; ++i) {
        sale.bindValue(0, QLatin1String(kinds[i % 4][0]));
        sale.bindValue(1, QLatin1String(kinds[i % 4][1]));
        sale.bindValue(2, at(3600 - i));
        if (!BenchFill::run(sale)) return false;
    }
    ret.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                               "tax_return_percent, final_return_amount, refund_method, created_at, user_id, "
                               "journal_posted) VALUES (1, 10, 15, 11.5, ?, ?, 7, 0)"));
    // Odd i is a cash refund and even i an exchange, 50 of each and 575 in amounts.
    for (int i = 0; i < kOpen / 5; ++i) {
        ret.bindValue(0, i % 2 ? QStringLiteral("نقدي") : QStringLiteral("إستبدال"));
        ret.bindValue(1, at(3000 - i));
        if (!BenchFill::run(ret)) return false;
    }
    return db.commit();
}

// Undoes a closing's writes so that the next iteration closes the same shift.
bool reopenShift() {
    // Clears the traces of either closing, the bare one's journal by its description 'bare' and
    // the other's by the Arabic word in its description, so one benchmark can follow the other.
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    // The lines are found through their entries, so deleting the entries first would leave the
    // subquery empty and the lines behind. treasury_transactions has no filter and is emptied
    // whole.
    for (const char* sql : {"UPDATE sales_invoices SET closure_id = NULL, journal_posted = 0 WHERE user_id = 7",
                            "UPDATE returns_sales_invoices SET closure_id = NULL, journal_posted = 0 WHERE user_id = 7",
                            "DELETE FROM cashier_closures WHERE user_id = 7",
                            "DELETE FROM journal_entry_lines WHERE journal_entry_id IN (SELECT id FROM journal_entries "
                            "WHERE description LIKE '%تقفيل%' OR description = 'bare')",
                            "DELETE FROM journal_entries WHERE description LIKE '%تقفيل%' OR description = 'bare'",
                            "DELETE FROM treasury_transactions"}) {
        // The journal literals hold Arabic text; read as Latin-1, their LIKE pattern would match
        // nothing.
        if (!q.exec(QString::fromUtf8(sql))) return false;
    }
    return true;
}

// A CASE without ELSE yields NULL, which TOTAL and COUNT skip, so one pass over the rows gives the
// figures of all kinds. On openShift's rows the cash sales come to 11,500 in 100 sales, COUNT(*)
// to 400 and the discount to 400 * 5 = 2000.
void BM_Summary_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // The start stays fixed for the run, while the end of the window is taken anew in each
    // iteration.
    const QString start = at(4000);
    QSqlQuery s(db), r(db);
    // The same figures as the summary: each kind's sum and count, all sales, the discount.
    s.prepare(QStringLiteral(
        "SELECT TOTAL(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment' "
        "THEN final_amount END), COUNT(CASE WHEN selected_payment_method = 'cash' AND selected_network_or_cash_payment "
        "= 'cash_payment' THEN 1 END), TOTAL(CASE WHEN selected_payment_method = 'cash' AND "
        "selected_network_or_cash_payment = 'network_payment' THEN final_amount END), COUNT(CASE WHEN "
        "selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'network_payment' THEN 1 END), "
        "TOTAL(CASE WHEN selected_payment_method = 'deferred' THEN final_amount END), COUNT(CASE WHEN "
        "selected_payment_method = 'deferred' THEN 1 END), TOTAL(CASE WHEN selected_network_or_cash_payment = "
        "'exchange_payment' THEN final_amount END), COUNT(CASE WHEN selected_network_or_cash_payment = "
        "'exchange_payment' THEN 1 END), COUNT(*), TOTAL(discount_amount) FROM sales_invoices WHERE user_id = 7 AND "
        "closure_id IS NULL AND created_at >= ? AND created_at <= ?"));
    r.prepare(QStringLiteral("SELECT TOTAL(CASE WHEN refund_method = 'نقدي' THEN final_return_amount END), "
                             "COUNT(CASE WHEN refund_method = 'نقدي' THEN 1 END), "
                             "TOTAL(CASE WHEN refund_method = 'إستبدال' THEN final_return_amount END), "
                             "COUNT(CASE WHEN refund_method = 'إستبدال' THEN 1 END) FROM "
                             "returns_sales_invoices WHERE user_id = 7 AND closure_id IS NULL AND created_at >= ? AND "
                             "created_at <= ?"));
    for (auto _ : state) {
        const QString now = at(0);
        if (bareExec(state, s, {start, now})) s.next();
        if (bareExec(state, r, {start, now})) r.next();
        // Fetching one figure of each row is enough, as SQLite has computed the whole aggregate
        // row by then.
        benchmark::DoNotOptimize(s.value(0).toDouble() + r.value(0).toDouble());
    }
}

void BM_Summary_Ours(benchmark::State& state) {
    // Built once outside the loop, so only the call is timed. That includes packing the figures
    // into a QVariantMap, which the bare run does without.
    LocalCashierClosureData data;
    for (auto _ : state) {
        const QVariantMap summary = data.getCashierSummaryByUser(QStringLiteral("7"));
        benchmark::DoNotOptimize(summary.size());
    }
}

void BM_Closing_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        // The undo is real database work, so the clock stands still around it.
        state.PauseTiming();
        if (!reopenShift()) state.SkipWithError("reopen failed");
        state.ResumeTiming();
        db.transaction();
        QSqlQuery q(db);
        const QString now = at(0);
        q.prepare(QStringLiteral("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, "
                                 "total_cash_sales, expected_cash, created_at, updated_at, tax_percent) VALUES "
                                 "('C', 7, ?, ?, 1, 1, ?, ?, 15)"));
        bareExec(state, q, {at(4000), now, now, now});
        // Read before q is prepared again, since the id belongs to the INSERT just run. The later
        // statements all hang on it.
        const qint64 closure = q.lastInsertId().toLongLong();
        q.prepare(QStringLiteral("UPDATE sales_invoices SET closure_id = ? WHERE user_id = 7 AND closure_id IS NULL AND "
                                 "created_at <= ?"));
        bareExec(state, q, {closure, now});
        q.prepare(QStringLiteral("UPDATE returns_sales_invoices SET closure_id = ? WHERE user_id = 7 AND closure_id IS "
                                 "NULL AND created_at <= ?"));
        bareExec(state, q, {closure, now});
        // Prepared once per closing and rerun with new values: 4 entries, 16 lines and 16 balance
        // updates. Four lines of 25 make up the 100 that an entry states on each side.
        QSqlQuery entry(db), line(db), account(db);
        entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, "
                                     "reference_type, reference_id, total_debit, total_credit, is_posted) VALUES (?, "
                                     "'2026-01-01', 'bare', 'sales_invoice', ?, 100, 100, 1)"));
        line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                    "description, line_number) VALUES (?, 1, 25, 25, 'l', ?)"));
        account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + 1 WHERE id = 1"));
        for (int e = 0; e < 4; ++e) {
            // Closure id and counter keep the numbers distinct: closure 501 gives JE-B501-0 to
            // JE-B501-3.
            bareExec(state, entry, {QStringLiteral("JE-B%1-%2").arg(closure).arg(e), closure});
            const qint64 id = entry.lastInsertId().toLongLong();
            for (int l = 1; l <= 4; ++l) {
                bareExec(state, line, {id, l});
                bareExec(state, account);
            }
        }
        QSqlQuery move(db);
        move.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                    "reference_type, reference_id, balance_before, balance_after, description, "
                                    "created_at) VALUES (1, 'in', 1, 'receipt_voucher', ?, 0, 1, 'b', ?)"));
        for (int m = 0; m < 3; ++m) bareExec(state, move, {closure, now});
        q.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + 1 WHERE id = 1"));
        bareExec(state, q);
        // Marked only after the journal is written, and by closure_id, so the documents this
        // closing took are the ones marked.
        q.prepare(QStringLiteral("UPDATE sales_invoices SET journal_posted = 1 WHERE closure_id = ?"));
        bareExec(state, q, {closure});
        q.prepare(QStringLiteral("UPDATE returns_sales_invoices SET journal_posted = 1 WHERE closure_id = ?"));
        bareExec(state, q, {closure});
        // The commit is timed, as it belongs to the cost of a closing. The second test keeps an
        // earlier error from being followed by this vaguer one.
        if (!db.commit() && !state.error_occurred()) state.SkipWithError("bare commit failed");
    }
}

void BM_Closing_Ours(benchmark::State& state) {
    LocalCashierClosureData data;
    const QVariantMap request{{QStringLiteral("cashier_name"), QStringLiteral("C")},
                              {QStringLiteral("user_id"), QStringLiteral("7")},
                              {QStringLiteral("opening_balance"), QStringLiteral("0")},
                              {QStringLiteral("actual_cash"), QStringLiteral("0")}};
    for (auto _ : state) {
        state.PauseTiming();
        if (!reopenShift()) state.SkipWithError("reopen failed");
        state.ResumeTiming();
        const ClosingOutcome o = data.closeShift(request, true);
        // A closing without its journal would do less work than the bare run and flatter the
        // ratio, so it counts as a failed run.
        if (!o.journalPosted && !state.error_occurred()) state.SkipWithError("the journal was not posted");
    }
}

// One closing of a 20,000-document shift with its journal, in milliseconds:
// the time the closure screen shows its progress indicator.
double longShiftClosingMs() {
    // -1 stands for a failure and is printed as it is; a measured time is never negative.
    if (!reopenShift()) return -1;
    QSqlDatabase db = SqliteService::db();
    db.transaction();
    QSqlQuery sale(db);
    sale.prepare(QStringLiteral(
        "INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
        "selected_network_or_cash_payment, created_at, tax_percent, user_id, journal_posted) "
        "VALUES (100, 15, 0, 115, 'cash', 'cash_payment', ?, 15, 7, 0)"));
    // The open shift's 500 documents count towards the 20,000, so 19,500 sales are added. i % 3000
    // spreads them over 3000 seconds.
    for (int i = 0; i < 20000 - kOpen; ++i) {
        sale.bindValue(0, at(7200 - i % 3000));
        if (!BenchFill::run(sale)) return -1;
    }
    db.commit();
    const QVariantMap request{{QStringLiteral("cashier_name"), QStringLiteral("C")},
                              {QStringLiteral("user_id"), QStringLiteral("7")},
                              {QStringLiteral("opening_balance"), QStringLiteral("0")},
                              {QStringLiteral("actual_cash"), QStringLiteral("0")}};
    // Started after the new sales are committed, so that inserting them is not counted.
    QElapsedTimer timer;
    timer.start();
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request, true);
    return o.journalPosted ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

}  // namespace

BENCHMARK(BM_Summary_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_Summary_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1);
// MinTime counts measured seconds, so the paused undo comes on top of the two seconds.
BENCHMARK(BM_Closing_Bare)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Closing_Ours)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    // Has to precede QGuiApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Lives to the end of main, so on the normal way out it is destroyed after the database is
    // closed.
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The services are registered before the database is opened. The &&
                             // keeps openShift off a database that failed to open; a given one
                             // gets the open shift too.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             return BenchFill::openOrFill(given, fillClosure) && openShift();
                         },
                         "the closure tables"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions, ours first and bare second.
    reporter.printRatio("summary", "BM_Summary_Ours", "BM_Summary_Bare");
    reporter.printRatio("closing", "BM_Closing_Ours", "BM_Closing_Bare");
    std::printf("closing_20000_documents: %.1f ms\n", longShiftClosingMs());
    benchmark::Shutdown();
    // Lets the services go while the database is still open.
    Services::reset();
    SqliteService::close();
    return 0;
}
