// The accounting statements at a decade's scale. With --db FILE it reads a
// copy of that database (the ledger account: the one with most lines);
// otherwise it generates 5,000 accounts and 1,000,000 journal lines over ten
// years, 200,000 of them on one account.
//   statements: one load's three statements (the controller's trial
//     balance, income statement and balance sheet) beside bare grouped sums
//     over the daily totals table (the period's and the balances to its end);
//   ledger: the 200,000-line general ledger (query, running balance, list
//     model) beside the bare indexed query of its lines;
//   ledger_doc: a 20,000-line ledger document beside a bare QPdfWriter loop.
// Prints "ratio <target>: X" (ours / bare) and the longest time the
// interface thread spent in one step of a load ("longest_load_step_ms").

#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "data/data_source/local/accounts/local_accounts_statements_store.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"
#include "documents/report_docs/accounts_statements_document.h"
#include "documents/report_docs/accounts_statements_frame.h"
#include "widget/accounts_financial_reports/statement_body.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

// Builds or copies in an accounting database, then times the program's statements, ledger and
// ledger document against plain SQL and plain painting. The fill step must come first: it sets
// g_ledgerAccount, and for a given file also g_start and g_end, which the benchmarks read.
// controller() takes the dates when it is first called and keeps them, and docStatement() likewise
// keeps its first result, so neither may be called before the fill. The statements load finishes
// through the event loop, which loadOnce turns by hand, keeping the longest turn in
// g_longestStepMs for main to print.
constexpr int kAccounts = 5000;
constexpr int kEntries = 250000;  // four lines each
constexpr int kDays = 3650;
// At 34 lines a page the bare document comes to 589 pages: 588 full ones hold 19,992 lines and the
// last holds 8.
constexpr int kDocLines = 20000;

QString g_start = QStringLiteral("2015-01-01");
// The last day that can get an entry: the offsets run from 0 to 3649, which makes this 2024-12-28.
QString g_end = QDate(2015, 1, 1).addDays(kDays - 1).toString(Qt::ISODate);
qint64 g_ledgerAccount = 0;

// Adds the accounts and then the posted entries in one transaction. A failed insert returns false
// before the commit is reached.
bool fillStatementsJournal(QSqlDatabase db) {
    if (!db.transaction()) return false;
    // These three arrays are read with one index and have to stay in step: position 2, for
    // example, is parent 3000, an equity account with a credit nature.
    const char* parents[] = {"1100", "2100", "3000", "4000", "5000"};
    const char* types[] = {"asset", "liability", "equity", "revenue", "expense"};
    const char* natures[] = {"debit", "credit", "credit", "credit", "debit"};
    QSqlQuery account(db);
    account.prepare(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                                   "is_parent, is_active) VALUES (?, ?, ?, (SELECT id FROM accounts WHERE code = ?), 2, ?, ?, 0, 1)"));
    for (int i = 0; i < kAccounts; ++i) {
        const int t = i % 5;
        // The code is the group's digit followed by i in five digits, so i = 7 gives t = 2 and the
        // code 300007. The padded i keeps the codes apart from one another.
        account.addBindValue(QStringLiteral("%1%2").arg(t + 1).arg(i, 5, 10, QLatin1Char('0')));
        account.addBindValue(QStringLiteral("حساب %1").arg(i));
        account.addBindValue(QStringLiteral("Account %1").arg(i));
        account.addBindValue(QLatin1String(parents[t]));
        account.addBindValue(QLatin1String(types[t]));
        account.addBindValue(QLatin1String(natures[t]));
        if (!account.exec()) return false;
    }
    QList<qint64> ids;
    QSqlQuery q(db);
    // Takes in every account with is_parent = 0, not only those inserted above, and the one with
    // the lowest id becomes the ledger account.
    q.exec(QStringLiteral("SELECT id FROM accounts WHERE is_parent = 0 ORDER BY id"));
    while (q.next()) ids.append(q.value(0).toLongLong());
    g_ledgerAccount = ids.first();
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
                                 "total_debit, total_credit, is_posted) VALUES (?, ?, ?, 'manual', ?, ?, ?, 1)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'سطر', ?)"));
    const QDate first(2015, 1, 1);
    for (int e = 1; e <= kEntries; ++e) {
        // Runs from 10 to 709. Two debit lines and two credit lines carry it, so an entry balances
        // at twice the amount: entry 701 has lines of 11 and totals of 22.
        const double amount = 10.0 + e % 700;
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e, 7, 10, QLatin1Char('0')));
        // Entries go round the days, so ids do not rise with dates: entry 3649 falls on the last
        // day and entry 3650 on the first again. A day gets 68 or 69 entries.
        entry.bindValue(1, first.addDays(e % kDays).toString(Qt::ISODate));
        entry.bindValue(2, QStringLiteral("قيد %1").arg(e));
        entry.bindValue(3, e);
        entry.bindValue(4, amount * 2);
        entry.bindValue(5, amount * 2);
        if (!entry.exec()) return false;
        const qint64 id = entry.lastInsertId().toLongLong();
        for (int n = 1; n <= 4; ++n) {
            // Four of five entries touch the ledger account: 200,000 lines.
            const qint64 target = (n == 1 && e % 5 != 0) ? g_ledgerAccount : ids.at((e * 7 + n * 131) % ids.size());
            line.bindValue(0, id);
            line.bindValue(1, target);
            line.bindValue(2, n <= 2 ? amount : 0.0);
            line.bindValue(3, n <= 2 ? 0.0 : amount);
            line.bindValue(4, n);
            if (!line.exec()) return false;
        }
    }
    return db.commit();
}

bool useDatabaseFile(const QString& path) {
    const QString folder = QString::fromLocal8Bit(qgetenv("LOCALAPPDATA")) + QStringLiteral("/NavoDB");
    QDir().mkpath(folder);
    // Has to come before the first SqliteService::db() call, so that the service opens this copy.
    // QFile::copy does not overwrite, so a file already there makes it fail.
    if (!QFile::copy(path, folder + QLatin1Char('/') + QLatin1String(SqliteService::kFileName))) return false;
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MIN(entry_date), MAX(entry_date) FROM journal_entries WHERE is_posted = 1")) || !q.next())
        return false;
    // MIN and MAX give one row even when no entry is posted, with NULL in both columns; the
    // default dates then stay.
    if (!q.value(0).isNull()) {
        g_start = q.value(0).toString();
        g_end = q.value(1).toString();
    }
    // Counts lines of posted and unposted entries alike. A journal without lines gives no row, and
    // the fill fails.
    if (!q.exec(QStringLiteral("SELECT account_id FROM journal_entry_lines GROUP BY account_id ORDER BY COUNT(*) DESC LIMIT 1")) ||
        !q.next())
        return false;
    g_ledgerAccount = q.value(0).toLongLong();
    return true;
}

// Made on first use, after the fill has settled the dates. The pointer is never deleted, so no
// destructor of the controller runs once the QApplication in main is gone.
AccountsFinancialReportsController& controller() {
    static AccountsFinancialReportsController* c = [] {
        auto* made = new AccountsFinancialReportsController(std::make_unique<LocalAccountsStatementsStore>());
        // The dates are set after initDates(), so the benchmark's range is the one that stands.
        made->dates().initDates();
        made->dates().startDateCtrl()->setText(g_start);
        made->dates().endDateCtrl()->setText(g_end);
        return made;
    }();
    return *c;
}

// A load is over when all three statements have reached success, empty or failure. Failure has to
// count, or loadOnce would turn for ever after a failed load.
bool settled(const AccountsFinancialReportsController& c) {
    auto done = [](StatusRequest s) { return s == StatusRequest::success || s == StatusRequest::empty || s == StatusRequest::failure; };
    return done(c.trialStatus()) && done(c.incomeStatus()) && done(c.balanceStatus());
}

double g_longestStepMs = 0;

// One load, each event-loop turn timed: the longest is how long the window
// could not answer.
void loadOnce() {
    AccountsFinancialReportsController& c = controller();
    // The loop below depends on this call moving at least one status off its settled value before
    // it returns; otherwise a repeated load would look finished at once.
    c._loadAll();
    while (!settled(c)) {
        QElapsedTimer t;
        t.start();
        // Without WaitForMoreEvents this returns at once when nothing is queued, so the loop keeps
        // turning until the results arrive.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The maximum is kept over all loads of the run and is never reset, so one slow turn in
        // any of them is what gets printed.
        g_longestStepMs = std::max(g_longestStepMs, double(t.nsecsElapsed()) / 1e6);
    }
}

void BM_Statements_Ours(benchmark::State& state) {
    for (auto _ : state) {
        loadOnce();
        // A failed load also ends loadOnce, so an empty trial balance is what shows that nothing
        // useful was timed.
        if (controller().trial().rows.isEmpty()) state.SkipWithError("no rows");
    }
}

// The same grouped sums, straight: the period's and the balances to its end.
void BM_Statements_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const QString sql = QStringLiteral("SELECT account_id, SUM(debit), SUM(credit) FROM %1 WHERE is_closing = 0 AND entry_date >= ? "
                                       "AND entry_date <= ? GROUP BY account_id")
                            .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable));
    for (auto _ : state) {
        // The first pass sums the period, the second everything up to its end. ISO dates compare
        // correctly as text, and 0000-01-01 sorts before any real entry date.
        for (const QString& from : {g_start, QStringLiteral("0000-01-01")}) {
            // The query is made anew in each pass, so preparing it is part of the bare time.
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(sql);
            if (!bareExec(state, q, {from, g_end})) return;
            while (q.next()) benchmark::DoNotOptimize(q.value(2).toDouble());
        }
    }
}

// Covers the whole path from the query through LedgerLines to the model, including freeing them at
// the end of each round.
void BM_Ledger_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const QVariantMap s = LocalAccountsStatementsStore::statementOf(SqliteService::db(), g_ledgerAccount, g_start, g_end);
        LedgerLinesModel model(LedgerLines::of(s.value(QStringLiteral("transactions"))), s.value(QStringLiteral("summary")).toMap());
        benchmark::DoNotOptimize(model.rowCount());
        // The model has one row more than the number of lines reported here.
        state.counters["lines"] = double(model.rowCount() - 1);
    }
}

void BM_Ledger_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The IS NULL test is needed because in SQL a NULL compared with <> is not true, and
        // entries without a reference type would drop out. The order by date, entry and line
        // number gives the running balance one fixed sequence.
        q.prepare(QStringLiteral("SELECT je.entry_number, je.entry_date, je.description, l.debit, l.credit, l.description "
                                 "FROM journal_entry_lines l JOIN journal_entries je ON je.id = l.journal_entry_id "
                                 "WHERE l.account_id = ? AND je.entry_date >= ? AND je.entry_date <= ? AND je.is_posted = 1 "
                                 "AND (je.reference_type IS NULL OR je.reference_type <> 'period_closing') "
                                 "ORDER BY je.entry_date, je.id, l.line_number"));
        if (!bareExec(state, q, {g_ledgerAccount, g_start, g_end})) return;
        double running = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0).toString());
            benchmark::DoNotOptimize(q.value(1).toString());
            benchmark::DoNotOptimize(q.value(2).toString());
            // Debit less credit, added line by line: debits of 11 and 161 give 11 and then 172.
            running += q.value(3).toDouble() - q.value(4).toDouble();
            benchmark::DoNotOptimize(q.value(5).toString());
        }
        benchmark::DoNotOptimize(running);
    }
}

// Queries the full statement once and cuts its lines to kDocLines; the other values, such as the
// summary, still describe the whole account. Both document benchmarks call it before their loops,
// so the query is not timed.
QVariantMap docStatement() {
    static const QVariantMap s = [] {
        QVariantMap full = LocalAccountsStatementsStore::statementOf(SqliteService::db(), g_ledgerAccount, g_start, g_end);
        const LedgerLines lines = LedgerLines::of(full.value(QStringLiteral("transactions")));
        full.insert(QStringLiteral("transactions"), lines.first(kDocLines).toVariant());
        return full;
    }();
    return s;
}

void BM_LedgerDoc_Ours(benchmark::State& state) {
    const AccountStatementFigures s = AccountStatementFigures::of(docStatement());
    AccountsStatementsFrame::Header h{.companyName = QStringLiteral("شركة النور للتجارة"), .logo = benchLogo(),
                                      .title = QStringLiteral("دفتر الأستاذ"), .branchName = std::nullopt,
                                      .startDate = g_start, .endDate = g_end};
    for (auto _ : state) {
        // Building the document and writing it as PDF are both timed. The lambda holds s by
        // reference, which is valid as s outlives the loop.
        Print::PrintDocument doc = AccountsStatementsFrame::build(
            h, [&s](const Print::PrintFont& font) { return AccountsStatementsDocument::accountStatement(s, true, font); },
            benchPrintFont());
        const QByteArray pdf = doc.toPdf();
        if (pdf.isEmpty()) state.SkipWithError("no document");
        state.counters["pages"] = doc.pageCount();
    }
}

void BM_LedgerDoc_Bare(benchmark::State& state) {
    const QVariantList lines = docStatement().value(QStringLiteral("transactions")).toList();
    const int perPage = 34;
    for (auto _ : state) {
        BarePdf pdf{QPageSize(QPageSize::A4)};
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(8));
        // Rounds up, so a partly filled last page is counted.
        const int pages = int((lines.size() + perPage - 1) / perPage);
        const QString today = bareReportToday();
        // Five columns of 113 start at 15 and end at 580. Rows start at y = 120 and step by 20, so
        // the 34th sits at 780.
        const double width = 565.0 / 5;
        for (int page = 0; page < pages; ++page) {
            // The first page is there from the start, so a new one is begun only from the second
            // on.
            if (page > 0) pdf.newPage();
            drawBareReportHead(p, QStringLiteral("دفتر الأستاذ"));
            double y = 100;
            for (int i = page * perPage; i < std::min(int(lines.size()), (page + 1) * perPage); ++i) {
                y += 20;
                const QVariantMap r = lines.at(i).toMap();
                const QString cells[] = {r.value(QStringLiteral("entry_date")).toString(), r.value(QStringLiteral("description")).toString(),
                                         QString::number(r.value(QStringLiteral("debit")).toDouble(), 'f', 2),
                                         QString::number(r.value(QStringLiteral("credit")).toDouble(), 'f', 2),
                                         QString::number(r.value(QStringLiteral("running_balance")).toDouble(), 'f', 2)};
                for (int c = 0; c < 5; ++c) p.drawText(QRectF(15 + c * width, y, width, 18), Qt::AlignCenter, cells[c]);
            }
            drawBareReportFoot(p, today, page, pages);
        }
        benchmark::DoNotOptimize(pdf.finish());
    }
}

// The bare side is registered first in each pair, so it runs first, and both sides have the same
// minimum time.
BENCHMARK(BM_Statements_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Statements_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ledger_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ledger_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LedgerDoc_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LedgerDoc_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is built, which reads it to choose the platform. A value
    // already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    // Taken before startBenchmarks gets the command line.
    const QString dbFile = takeDbArgument(argc, argv);
    const auto fill = [&dbFile] {
        if (!dbFile.isEmpty()) return useDatabaseFile(dbFile);
        return SqliteService::db().isOpen() && fillStatementsJournal(SqliteService::db());
    };
    if (!startBenchmarks(&argc, argv, fill, "the journal")) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("statements", "BM_Statements_Ours", "BM_Statements_Bare");
    reporter.printRatio("ledger", "BM_Ledger_Ours", "BM_Ledger_Bare");
    reporter.printRatio("ledger_doc", "BM_LedgerDoc_Ours", "BM_LedgerDoc_Bare");
    // Stays 0.0 when the run did not include the statements benchmark, as only loadOnce raises it.
    std::printf("longest_load_step_ms: %.1f\n", g_longestStepMs);
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
