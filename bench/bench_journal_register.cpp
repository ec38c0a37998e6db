// The journal register's read at 100,000 entries and 400,000 lines:
// LocalAccountsData::getJournalRegister (the entry records, each with its
// lines, as the register shows them) beside one bare query that reads the same
// entries and lines, every column of each. Prints "ratio journal_register: X"
// (ours / bare).

#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

// Both benchmarks compare their results with these counts. The amounts below also assume four
// lines to an entry, so another line count needs other totals.
constexpr int kEntries = 100000;
constexpr int kLinesPerEntry = 4;

bool fillJournal(QSqlDatabase db) {
    QSqlQuery q(db);
    // A negative size is in KiB, so this allows about 400 MB of pages in memory while filling.
    q.exec(QStringLiteral("PRAGMA cache_size = -400000"));
    QList<qint64> accounts;
    q.exec(QStringLiteral("SELECT id FROM accounts WHERE is_parent = 0 ORDER BY id"));
    while (q.next()) accounts.append(q.value(0).toLongLong());
    // Two accounts are the least that lets neighbouring lines differ. With fewer, the transaction
    // is not even begun, and the database error printed may then be empty.
    if (accounts.size() < 2 || !db.transaction()) {
        std::fprintf(stderr, "no accounts or no transaction: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                 "reference_id, total_debit, total_credit, is_posted, created_by) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number) VALUES (?, ?, ?, ?, ?, ?)"));
    const QStringList types{QStringLiteral("manual"), QStringLiteral("sales_invoice"),
                            QStringLiteral("purchase_invoice"), QStringLiteral("receipt_voucher")};
    for (int e = 1; e <= kEntries; ++e) {
        // Amounts cycle from 10 to 509: entry 1 gets 11, entry 499 gets 509 and entry 500 gets 10.
        const double amount = 10.0 + e % 500;
        // Binding by position replaces the previous entry's values, so all eight places are set in
        // every round. Six digits are enough for the last number, JE-100000.
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e, 6, 10, QLatin1Char('0')));
        // The dates cycle through 700 days from 2024-01-01 to 2025-11-30, so ids and dates do not
        // run in the same order.
        entry.bindValue(1, QDate(2024, 1, 1).addDays(e % 700).toString(Qt::ISODate));
        entry.bindValue(2, QStringLiteral("قيد رقم %1").arg(e));
        // The remainder picks the type in turn: entry 1 is a sales_invoice and entry 4 is manual
        // again.
        entry.bindValue(3, types.at(e % types.size()));
        entry.bindValue(4, e);
        // Two of the four lines carry the amount as debit and two as credit, so each side adds up
        // to twice the amount. Entry 1 has 11 + 11 = 22 on both sides.
        entry.bindValue(5, amount * 2);
        entry.bindValue(6, amount * 2);
        // Every tenth entry is left unposted.
        entry.bindValue(7, e % 10 ? 1 : 0);
        if (!entry.exec()) return false;
        // The lines need the id of their entry, so it is read right after the insert.
        const qint64 entryId = entry.lastInsertId().toLongLong();
        for (int n = 1; n <= kLinesPerEntry; ++n) {
            line.bindValue(0, entryId);
            // Neighbouring lines take neighbouring accounts, wrapping around at the end of the
            // list; entry 1 starts from positions 8, 9, 10 and 11.
            line.bindValue(1, accounts.at((e * 7 + n) % accounts.size()));
            line.bindValue(2, n <= 2 ? amount : 0.0);
            line.bindValue(3, n <= 2 ? 0.0 : amount);
            line.bindValue(4, QStringLiteral("سطر %1").arg(n));
            line.bindValue(5, n);
            if (!line.exec()) return false;
        }
    }
    if (!db.commit()) return false;
    q.exec(QStringLiteral("PRAGMA cache_size = -2000"));  // measured with the default cache
    return true;
}

void BM_Register_Ours(benchmark::State& state) {
    const LocalAccountsData data;
    for (auto _ : state) {
        const QList<JournalEntryModel> entries = data.getJournalRegister();
        if (entries.size() != kEntries) state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(entries.constFirst());
    }
}

// The same entries and lines in one joined query, every value read once.
void BM_Register_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // An entry's columns come back once for each of its lines. The inner join would leave out
        // an entry without lines, but the fill gives every entry four; the left join keeps a line
        // even if its account is missing.
        q.exec(QStringLiteral("SELECT je.*, l.*, a.code, a.name_ar, a.name_en FROM journal_entries je "
                              "JOIN journal_entry_lines l ON l.journal_entry_id = je.id "
                              "LEFT JOIN accounts a ON a.id = l.account_id ORDER BY je.id DESC, l.line_number"));
        const int columns = q.record().count();
        qint64 rows = 0;
        while (q.next()) {
            // Reading each value makes Qt convert it, and DoNotOptimize keeps those reads from
            // being dropped.
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        // Widened before multiplying, to match the 64-bit row counter. The expected figure is
        // 400,000.
        if (rows != qint64(kEntries) * kLinesPerEntry) state.SkipWithError("wrong line count");
    }
}

// At least two seconds of measuring gives these long reads more iterations to average over.
BENCHMARK(BM_Register_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Register_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    // The open check comes first, so nothing is filled on a closed connection, and either failure
    // ends the program with code 1.
    if (!startBenchmarks(&argc, argv, [] { return SqliteService::db().isOpen() && fillJournal(SqliteService::db()); },
                         "the journal"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("journal_register", "BM_Register_Ours", "BM_Register_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
