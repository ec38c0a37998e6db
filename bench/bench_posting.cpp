// A cash sale posted through LocalJournalEntryHelper::createSalesInvoiceEntry
// on a journal of 1,000,000 lines, beside a bare SQLite transaction that
// writes the same rows (header, four lines, four account balances, the cash
// box and its movement row with the box's balance before and after) with
// statements prepared once. Numbering and the
// lookups must not read the whole journal for the two to stay close.
// Prints "ratio posting: X" (ours / bare).
//
//   bench_posting [--db FILE] [benchmark flags]
// With --db the journal is a copy of FILE (the file itself is not touched).

#include "core/services/sqlite_service.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kLinesPerEntry = 4;

qint64 idOf(const QSqlDatabase& db, const QString& code) { return BenchFill::accountId(db, code); }

// 250,000 posted entries of four lines each, numbered JE-000001 on.
bool fillJournal(const QSqlDatabase& db) {
    QSqlDatabase handle = db;
    handle.transaction();
    const BenchFill::Journal journal{1000000,
                                     QStringLiteral("sales_invoice"),
                                     QStringLiteral("فاتورة مبيعات رقم: %1"),
                                     115,
                                     1,
                                     {"1111", "4100", "2120", "4150"},
                                     {103.5, 0, 0, 11.5},
                                     {0, 100, 15, 0}};
    return BenchFill::fillJournal(db, journal) && handle.commit();
}

qint64 g_invoice = 0;

void BM_CashSale_Ours(benchmark::State& state) {
    for (auto _ : state) {
        try {
            LocalJournalEntryHelper::createSalesInvoiceEntry(std::nullopt, std::nullopt, QString::number(++g_invoice),
                                                             QStringLiteral("cash"), QStringLiteral("1"), 11.5, 100,
                                                             15, 103.5);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

// The same rows in one transaction, everything known beforehand.
void BM_CashSale_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const qint64 accounts[] = {idOf(db, "1111"), idOf(db, "4100"), idOf(db, "2120"), idOf(db, "4150")};
    QSqlQuery firstBox(QStringLiteral("SELECT id FROM treasuries ORDER BY id LIMIT 1"), db);
    const qint64 box = firstBox.next() ? firstBox.value(0).toLongLong() : 0;
    firstBox.finish();
    QSqlQuery top(QStringLiteral("SELECT MAX(id) FROM journal_entries"), db);
    qint64 number = top.next() ? top.value(0).toLongLong() + 1000000 : 1000000;
    // Left open, a read would hold the file's log from starting over.
    top.finish();
    QSqlQuery header(db), line(db), account(db), balance(db), cash(db), movement(db);
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, '2024-05-05', ?, 'sales_invoice', ?, 115, 115, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                "description, line_number, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    // The movement row holds the box's balance before and after, as ours.
    balance.prepare(QStringLiteral("SELECT current_balance FROM treasuries WHERE id = ?"));
    cash.prepare(QStringLiteral("UPDATE treasuries SET current_balance = ? WHERE id = ?"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                    "reference_type, reference_id, balance_before, balance_after, description, "
                                    "created_at) VALUES (?, 'in', ?, 'receipt_voucher', ?, ?, ?, ?, '2024-05-05T10:00:00')"));
    const double debit[] = {103.5, 0, 0, 11.5};
    const double credit[] = {0, 100, 15, 0};
    const double change[] = {103.5, 100, 15, 11.5};
    for (auto _ : state) {
        ++number;
        db.transaction();
        header.bindValue(0, QStringLiteral("BARE-%1").arg(number));
        header.bindValue(1, QStringLiteral("فاتورة مبيعات رقم: %1").arg(number));
        header.bindValue(2, number);
        bareExec(state, header);
        const qint64 id = header.lastInsertId().toLongLong();
        for (int l = 0; l < kLinesPerEntry; ++l) {
            line.bindValue(0, id);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, debit[l]);
            line.bindValue(3, credit[l]);
            line.bindValue(4, QStringLiteral("line"));
            line.bindValue(5, l + 1);
            bareExec(state, line);
            account.bindValue(0, change[l]);
            account.bindValue(1, accounts[l]);
            bareExec(state, account);
        }
        balance.bindValue(0, box);
        bareExec(state, balance);
        const double before = balance.next() ? balance.value(0).toDouble() : 0;
        balance.finish();
        cash.bindValue(0, before + 103.5);
        cash.bindValue(1, box);
        bareExec(state, cash);
        movement.bindValue(0, box);
        movement.bindValue(1, 103.5);
        movement.bindValue(2, number);
        movement.bindValue(3, before);
        movement.bindValue(4, before + 103.5);
        movement.bindValue(5, QStringLiteral("فاتورة مبيعات: %1").arg(number));
        bareExec(state, movement);
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// Each fsync costs what the disk and the other processes on the machine let
// it cost at that moment; the two run in turns, three rounds each, and the
// best round of each counts.
void registerRounds() {
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_CashSale_Bare", BM_CashSale_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
        benchmark::RegisterBenchmark("BM_CashSale_Ours", BM_CashSale_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             return BenchFill::openOrFill(given, [] { return fillJournal(SqliteService::db()); }) &&
                                    BenchFill::addDefaultCashBox(SqliteService::db(), 0);
                         },
                         "the journal"))
        return 1;
    registerRounds();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("posting", "BM_CashSale_Ours", "BM_CashSale_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
