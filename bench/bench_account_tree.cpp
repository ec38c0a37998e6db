// The chart-of-accounts tree at 5,000 accounts: the local tree controller's
// load (rows read, turned into records, filtered and built into the tree)
// beside a bare read of the same rows, then one search keystroke. Prints
// "ratio account_tree: X" (ours / bare) and "ratio account_tree_search: X"
// (a keystroke against the same bare read). The Rows, Records and
// FilterBuild runs show where the load's time goes.

#include "controller/accounts/account_tree.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "data/data_source/local/accounts/local_accounts_store.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

// The fill adds 50 + 50 * 99 = 5,000 accounts below the five top ones. Since p % 5 picks the top,
// each top gets ten of the 50 parents, so the tree is equally wide under every top.
constexpr int kTreeParents = 50;
constexpr int kTreeChildren = 99;  // 50 + 50 * 99 + the seeded chart: about 5,000 accounts

// Read with the same index as kTreeTypes, so both arrays keep five entries in the same order. The
// codes must already be in the accounts table: a missing one makes fillChart() return false.
const char* const kTreeTops[] = {"1000", "2000", "3000", "4000", "5000"};
const char* const kTreeTypes[] = {"asset", "liability", "equity", "revenue", "expense"};

// The rows go in under one transaction, committed after the last insert, which spares a disk sync
// for each of the 5,000 rows. Parents go in before their children, since a child row needs its
// parent's id.
bool fillChart() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    db.transaction();
    QSqlQuery top(db);
    QSqlQuery add(db);
    // Prepared once and bound again for each row. exec() sets the bind position back to the start,
    // so the next nine addBindValue() calls fill the same nine placeholders; the two value lists
    // below must keep this column order.
    add.prepare(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                               "is_parent, is_active, current_balance) VALUES (?, ?, ?, ?, ?, ?, 'debit', ?, ?, ?)"));
    for (int p = 0; p < kTreeParents; ++p) {
        const int t = p % 5;
        top.prepare(QStringLiteral("SELECT id FROM accounts WHERE code = ?"));
        top.addBindValue(QString::fromLatin1(kTreeTops[t]));
        if (!top.exec() || !top.next()) return false;
        const qint64 topId = top.value(0).toLongLong();
        // The number is padded to three digits: p = 7 gives t = 2 and the code "3000-007". Since p
        // differs for each parent, no code comes twice.
        const QString parentCode = QStringLiteral("%1-%2").arg(QLatin1String(kTreeTops[t])).arg(p, 3, 10, QLatin1Char('0'));
        for (const QVariant& v : QVariantList{parentCode, QStringLiteral("مجموعة ") + parentCode, QStringLiteral("Group ") + parentCode,
                                              topId, 1, QString::fromLatin1(kTreeTypes[t]), 1, 1, 0})
            add.addBindValue(v);
        if (!add.exec()) return false;
        // Read before the children reuse this query, because their inserts would replace the last
        // id.
        const qint64 parentId = add.lastInsertId().toLongLong();
        for (int c = 0; c < kTreeChildren; ++c) {
            // Two digits are enough for c from 0 to 98: the second child of "3000-007" is
            // "3000-007-01".
            const QString code = QStringLiteral("%1-%2").arg(parentCode).arg(c, 2, 10, QLatin1Char('0'));
            // Children are level 2 and not parents. Those with c divisible by 7 are inactive, 15
            // of each 99, so the filters meet both kinds. The balance grows with c: c = 4 gives
            // 5.0.
            for (const QVariant& v : QVariantList{code, QStringLiteral("حساب ") + code, QStringLiteral("Account ") + code, parentId, 2,
                                                  QString::fromLatin1(kTreeTypes[t]), 0, c % 7 == 0 ? 0 : 1, c * 1.25})
                add.addBindValue(v);
            if (!add.exec()) return false;
        }
    }
    return db.commit();
}

// The divisor of both printed ratios: the plain cost of stepping through the table and fetching
// each column, with no maps or records made.
void BM_AccountTree_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.exec(QStringLiteral("SELECT * FROM accounts ORDER BY code"));
        const int columns = q.record().count();
        int n = 0;
        while (q.next()) {
            // Without this the values would be unused and the compiler could drop work that the
            // benchmark means to time.
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

// The controller and its store are made anew in each pass, so no pass can profit from rows an
// earlier one has loaded. The size is read right after getData(), with no event loop run between
// them.
void BM_AccountTree_Ours(benchmark::State& state) {
    for (auto _ : state) {
        AccountsTreeController c(std::make_unique<LocalAccountsStore>());
        c.getData();
        benchmark::DoNotOptimize(c.rootAccounts().size());
    }
}

// Where the time goes: the data source's rows, then the records made of them.
void BM_AccountTree_Rows(benchmark::State& state) {
    for (auto _ : state) {
        const QVariantList rows = LocalAccountsData().getData();
        benchmark::DoNotOptimize(rows.size());
    }
}

// Repeats the row read of BM_AccountTree_Rows, so the cost of the records alone is this time less
// that one.
void BM_AccountTree_Records(benchmark::State& state) {
    for (auto _ : state) {
        const QVariantList rows = LocalAccountsData().getData();
        QList<AccountModel> records;
        records.reserve(rows.size());
        for (const QVariant& r : rows) records.append(AccountModel::fromJson(r.toMap()));
        benchmark::DoNotOptimize(records.size());
    }
}

// Rows and records are made once before the clock starts, which leaves filtering and tree building
// as the timed work. build() takes both the full records and the filtered ones.
void BM_AccountTree_FilterBuild(benchmark::State& state) {
    const QVariantList rows = LocalAccountsData().getData();
    QList<AccountModel> records;
    for (const QVariant& r : rows) records.append(AccountModel::fromJson(r.toMap()));
    for (auto _ : state) {
        const QList<AccountModel> f = AccountTree::applyFilters(records, AccountFilters{});
        const QList<AccountModel> roots = AccountTree::build(records, f, false);
        benchmark::DoNotOptimize(roots.size());
    }
}

// The load stays outside the timed loop, so each pass measures one search on a tree that is
// already there.
void BM_AccountTree_Search(benchmark::State& state) {
    AccountsTreeController c(std::make_unique<LocalAccountsStore>());
    c.getData();
    for (auto _ : state) {
        // Among the filled codes this fragment is in a child such as "1000-000-01", and also in
        // the ten parents numbered 010 to 019 and, through the shared prefix, in their children.
        c.search(QStringLiteral("-01"));
        benchmark::DoNotOptimize(c.rootAccounts().size());
    }
}

BENCHMARK(BM_AccountTree_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountTree_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountTree_Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountTree_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountTree_FilterBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountTree_Search)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, fillChart, "the chart of accounts")) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions letter for letter, since the reporter is given
    // nothing but these strings to find the two times.
    reporter.printRatio("account_tree", "BM_AccountTree_Ours", "BM_AccountTree_Bare");
    reporter.printRatio("account_tree_search", "BM_AccountTree_Search", "BM_AccountTree_Bare");
    // Closed while the data folder object is still in scope.
    SqliteService::close();
    return 0;
}
