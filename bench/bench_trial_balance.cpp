// The trial balance over a whole journal: LocalAccountsData::getTrialBalance
// beside a bare grouped sum of the same posted lines joined to their
// entries. With --db FILE it reads a copy of that database over the date
// range of its posted entries; otherwise it generates 1,000,000 journal
// lines (250,000 entries over three years, deterministically). Prints
// "trial_balance_ms: X" (the median of several calls once the file is open),
// "trial_balance_month_ms: X" (the same over the range's last month)
// and "ratio trial_balance: X" (ours / bare).

#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kEntries = 250000;
constexpr int kLinesPerEntry = 4;
constexpr int kExtraAccounts = 200;
constexpr int kDays = 1095;

QString g_start = QStringLiteral("2023-01-01");
QString g_end = QDate(2023, 1, 1).addDays(kDays - 1).toString(Qt::ISODate);

// Leaf accounts enough for a shop's chart, then the journal in one
// transaction through the same statements a posting runs.
bool fillTrialJournal(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery account(db);
    account.prepare(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, "
                                   "account_nature, is_parent) VALUES (?, ?, ?, (SELECT id FROM accounts WHERE code = "
                                   "'5000'), 1, 'expense', 'debit', 0)"));
    for (int i = 0; i < kExtraAccounts; ++i) {
        account.bindValue(0, QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')));
        account.bindValue(1, QStringLiteral("حساب %1").arg(i));
        account.bindValue(2, QStringLiteral("Account %1").arg(i));
        if (!account.exec()) return false;
    }
    QList<qint64> accounts;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT id FROM accounts WHERE is_parent = 0 ORDER BY id"));
    while (q.next()) accounts.append(q.value(0).toLongLong());
    if (accounts.size() < 2) return false;

    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                 "reference_id, total_debit, total_credit, is_posted) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number) VALUES (?, ?, ?, ?, ?, ?)"));
    const QDate first(2023, 1, 1);
    for (int e = 1; e <= kEntries; ++e) {
        const double amount = 10.0 + e % 500;
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e, 6, 10, QLatin1Char('0')));
        entry.bindValue(1, first.addDays(e % kDays).toString(Qt::ISODate));
        entry.bindValue(2, QStringLiteral("قيد %1").arg(e));
        entry.bindValue(3, e % 97 ? QStringLiteral("sales_invoice") : QStringLiteral("period_closing"));
        entry.bindValue(4, e);
        entry.bindValue(5, amount * 2);
        entry.bindValue(6, amount * 2);
        entry.bindValue(7, e % 20 ? 1 : 0);
        if (!entry.exec()) return false;
        const qint64 entryId = entry.lastInsertId().toLongLong();
        for (int n = 1; n <= kLinesPerEntry; ++n) {
            line.bindValue(0, entryId);
            line.bindValue(1, accounts.at((e * 7 + n * 13) % accounts.size()));
            line.bindValue(2, n <= 2 ? amount : 0.0);
            line.bindValue(3, n <= 2 ? 0.0 : amount);
            line.bindValue(4, QStringLiteral("سطر %1").arg(n));
            line.bindValue(5, n);
            if (!line.exec()) return false;
        }
    }
    return db.commit();
}

// A copy of the given file becomes the run's database; the period is the
// whole date range of its posted entries.
bool useDatabaseFile(const QString& path) {
    const QString folder = QString::fromLocal8Bit(qgetenv("LOCALAPPDATA")) + QStringLiteral("/NavoDB");
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + QLatin1String(SqliteService::kFileName);
    if (!QFile::copy(path, target)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(path));
        return false;
    }
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MIN(entry_date), MAX(entry_date) FROM journal_entries WHERE is_posted = 1")) ||
        !q.next())
        return false;
    if (!q.value(0).isNull()) {
        g_start = q.value(0).toString();
        g_end = q.value(1).toString();
    }
    return true;
}

void BM_TrialBalance_Ours(benchmark::State& state) {
    const LocalAccountsData data;
    for (auto _ : state) {
        const QVariantList rows = data.getTrialBalance(g_start, g_end);
        if (rows.isEmpty()) state.SkipWithError("no rows");
        benchmark::DoNotOptimize(rows.constFirst());
    }
}

// The same posted lines of the period, summed per account straight from the
// journal.
void BM_TrialBalance_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT l.account_id, SUM(l.debit), SUM(l.credit) FROM journal_entry_lines l "
                                 "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE e.is_posted = 1 "
                                 "AND COALESCE(e.reference_type, '') <> 'period_closing' "
                                 "AND e.entry_date >= ? AND e.entry_date <= ? GROUP BY l.account_id"));
        q.addBindValue(g_start);
        q.addBindValue(g_end);
        if (!q.exec()) state.SkipWithError("query failed");
        qint64 rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(1));
            ++rows;
        }
        if (rows == 0) state.SkipWithError("no rows");
    }
}

BENCHMARK(BM_TrialBalance_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TrialBalance_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double medianTrialBalanceMs(const QString& start, const QString& end) {
    const LocalAccountsData data;
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(data.getTrialBalance(start, end).size());
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto fill = [&dbFile] {
        if (!dbFile.isEmpty()) return useDatabaseFile(dbFile);
        return SqliteService::db().isOpen() && fillTrialJournal(SqliteService::db());
    };
    if (!startBenchmarks(&argc, argv, fill, "the journal")) return 1;
    std::printf("trial_balance_ms: %.1f\n", medianTrialBalanceMs(g_start, g_end));
    // The last month of the range: a month's report must not pay for the years.
    const QDate last = QDate::fromString(g_end, Qt::ISODate);
    std::printf("trial_balance_month_ms: %.1f\n",
                medianTrialBalanceMs(QDate(last.year(), last.month(), 1).toString(Qt::ISODate), g_end));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("trial_balance", "BM_TrialBalance_Ours", "BM_TrialBalance_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
