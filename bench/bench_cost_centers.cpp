// The cost-center tree at 5,000 centers on five levels, over a journal of
// 1,000,000 lines of which 100,000 carry a center (or the database given
// with --db FILE). Prints:
//   ratio cost_centers_tree: opening the tree (the controller's load and
//     build) against bare SQL reading the same rows into a bare parent map;
//   ratio cost_centers_search: one search keystroke's rebuild against a bare
//     pass over the loaded list;
//   ratio cost_centers_delete_checks: the delete's checks on a center that
//     journal lines name against bare EXISTS queries.

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Index is the tree level: 10 roots down to 3,000 deepest centers, 5,000 in all. Each level is
// larger than the one above, so the filled tree has its leaves on the last level only. fill() also
// uses the last size as its modulus.
constexpr int kLevelSizes[] = {10, 90, 400, 1500, 3000};
constexpr int kJournalLines = 1000000;
// Lower case on purpose of the match: the codes are upper case, so only a case-insensitive search
// finds them. In the filled database it hits CC-4-0000 to CC-4-0099, 100 centers.
const QString kSearch = QStringLiteral("cc-4-00");

// Set once in main, after the database is open and before the benchmarks run; both delete
// benchmarks read it.
qint64 g_usedCenter = 0;

// Writes the tree level by level, because a child needs the id its parent got on insert. Returns
// false at the first insert that fails.
bool fillCenters(const QSqlDatabase& db) {
    QSqlQuery add(db);
    add.prepare(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en, parent_id, level, is_active) "
                               "VALUES (?, ?, ?, ?, ?, ?)"));
    QList<qint64> previous;
    for (int level = 0; level < 5; ++level) {
        QList<qint64> ids;
        for (int i = 0; i < kLevelSizes[level]; ++i) {
            // The four-digit padding makes text order equal number order within a level, which
            // ORDER BY code relies on: level 1, i = 7 gives CC-1-0007.
            const QString code = QStringLiteral("CC-%1-%2").arg(level).arg(i, 4, 10, QLatin1Char('0'));
            add.bindValue(0, code);
            add.bindValue(1, QStringLiteral("مركز ") + code);
            add.bindValue(2, QStringLiteral("Center ") + code);
            // Roots get NULL. Below them parents are taken in turn: the 90 centers of level 1 give
            // each of the 10 roots 9 children, and the 3,000 of level 4 give each parent 2.
            add.bindValue(3, previous.isEmpty() ? QVariant() : QVariant(previous[i % previous.size()]));
            add.bindValue(4, level);
            // Inactive at i = 0, 11, 22 and so on, so every level holds at least one inactive
            // center.
            add.bindValue(5, i % 11 == 0 ? 0 : 1);
            if (!BenchFill::run(add)) return false;
            ids.append(add.lastInsertId().toLongLong());
        }
        previous = ids;
    }
    return true;
}

// Centers go in before the journal lines are pointed at them, and one commit closes the whole
// fill.
bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    db.transaction();
    const BenchFill::Journal j{kJournalLines, QStringLiteral("manual"), QStringLiteral("Entry %1"), 100, 1,
                               {"1111", "4100", "1111", "4100"}, {100, 0, 0, 0}, {0, 100, 0, 0}};
    if (!fillCenters(db)) {
        std::fprintf(stderr, "centers not written\n");
        return false;
    }
    if (!BenchFill::fillJournal(db, j)) {
        std::fprintf(stderr, "journal not written\n");
        return false;
    }
    // Every tenth line carries one of the deepest centers (their ids run on
    // from the first one).
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MIN(id) FROM cost_centers WHERE code LIKE 'CC-4-%'")) || !q.next()) return false;
    const qint64 first = q.value(0).toLongLong();
    QSqlQuery set(db);
    set.prepare(QStringLiteral("UPDATE journal_entry_lines SET cost_center_id = ? + (id / 10) % ? WHERE id % 10 = 0"));
    set.addBindValue(first);
    set.addBindValue(kLevelSizes[4]);
    if (!BenchFill::run(set)) return false;
    return db.commit();
}

// The least work that still yields a tree: read the rows in code order and group child ids by
// parent.
void BM_CostCentersTree_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.exec(QStringLiteral("SELECT * FROM cost_centers ORDER BY code"));
        // Column positions are looked up once, so the row loop pays only for reading values.
        const int columns = q.record().count();
        const int id = q.record().indexOf(QStringLiteral("id"));
        const int parent = q.record().indexOf(QStringLiteral("parent_id"));
        QHash<qint64, QList<qint64>> children;
        while (q.next()) {
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            // A NULL parent converts to 0, so the roots gather under key 0. The filled tree ends
            // with 2,001 keys: that one and the 2,000 centers that have children.
            children[q.value(parent).toLongLong()].append(q.value(id).toLongLong());
        }
        benchmark::DoNotOptimize(children.size());
    }
}

// The controller is built inside the loop, so each round pays for a fresh load and build.
void BM_CostCentersTree_Ours(benchmark::State& state) {
    for (auto _ : state) {
        CostCentersViewControllerImp c(std::make_unique<LocalCostCentersStore>());
        c.getData();
        benchmark::DoNotOptimize(c.rootCostCenters().size());
    }
}

void BM_CostCentersSearch_Bare(benchmark::State& state) {
    CostCentersViewControllerImp c(std::make_unique<LocalCostCentersStore>());
    c.getData();
    // A reference into the controller, which must outlive the loop. Loading happens before the
    // timing starts.
    const QList<CostCenterModel>& list = c.costCenters();
    for (auto _ : state) {
        int n = 0;
        for (const CostCenterModel& m : list)
            if (m.code.contains(kSearch, Qt::CaseInsensitive) || m.name_ar.contains(kSearch, Qt::CaseInsensitive) ||
                m.name_en.value_or(QString()).contains(kSearch, Qt::CaseInsensitive))
                ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_CostCentersSearch_Ours(benchmark::State& state) {
    CostCentersViewControllerImp c(std::make_unique<LocalCostCentersStore>());
    c.getData();
    for (auto _ : state) {
        c.search(kSearch);
        benchmark::DoNotOptimize(c.rootCostCenters().size());
    }
}

// Asks all three questions whatever the earlier ones answered, and prepares each anew, so
// preparation is part of the time.
void BM_CostCentersDeleteChecks_Bare(benchmark::State& state) {
    const QVariant id = g_usedCenter;
    for (auto _ : state) {
        int found = 0;
        for (const char* sql : {"SELECT EXISTS(SELECT 1 FROM cost_centers WHERE parent_id = ?)",
                                "SELECT EXISTS(SELECT 1 FROM journal_entry_lines WHERE cost_center_id = ?)",
                                "SELECT EXISTS(SELECT 1 FROM journal_entry_cost_centers WHERE cost_center_id = ?)"}) {
            QSqlQuery q(SqliteService::db());
            q.prepare(QString::fromLatin1(sql));
            q.addBindValue(id);
            q.exec();
            if (q.next()) found += q.value(0).toInt();
        }
        benchmark::DoNotOptimize(found);
    }
}

// Expects a refusal in every round. A delete that returns normally has removed the center the
// later rounds need, so it is reported as an error. Other exception types are not caught here.
void BM_CostCentersDeleteChecks_Ours(benchmark::State& state) {
    const QString id = QString::number(g_usedCenter);
    for (auto _ : state) {
        try {
            LocalCostCentersData().deleteData(id);
            state.SkipWithError("the center was deleted");
        } catch (const CostCenterRefusal& r) {
            benchmark::DoNotOptimize(r.what());
        }
    }
}

// main passes these function names as text to printRatio, so a rename must be made in both places.
BENCHMARK(BM_CostCentersTree_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostCentersTree_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostCentersSearch_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CostCentersSearch_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CostCentersDeleteChecks_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CostCentersDeleteChecks_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString dbFile = takeDbArgument(argc, argv);
    const auto open = [&dbFile] { return BenchFill::openOrFill(dbFile, fill); };
    if (!startBenchmarks(&argc, argv, open, "the cost centers")) return 1;
    // A leaf that journal lines name: the checks run to the journal's question.
    QSqlQuery q(SqliteService::db());
    // Picked by its relations and not by its code, so it also works on a database given with --db.
    q.exec(QStringLiteral("SELECT c.id FROM cost_centers c WHERE NOT EXISTS (SELECT 1 FROM cost_centers k WHERE k.parent_id = c.id) "
                          "AND EXISTS (SELECT 1 FROM journal_entry_lines l WHERE l.cost_center_id = c.id) LIMIT 1"));
    if (!q.next()) {
        std::fprintf(stderr, "no leaf center named by a journal line\n");
        return 1;
    }
    g_usedCenter = q.value(0).toLongLong();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("cost_centers_tree", "BM_CostCentersTree_Ours", "BM_CostCentersTree_Bare");
    reporter.printRatio("cost_centers_search", "BM_CostCentersSearch_Ours", "BM_CostCentersSearch_Bare");
    reporter.printRatio("cost_centers_delete_checks", "BM_CostCentersDeleteChecks_Ours", "BM_CostCentersDeleteChecks_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
