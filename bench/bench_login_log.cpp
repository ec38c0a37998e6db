// The local login log over 200,000 rows: opening the screen (a page, the
// count and the statistics) and one keystroke in its search field, each
// beside the same SQL run bare on the same file in the same run. Prints
// "ratio <target>: X" (ours / bare) for each target.

#include "core/functions/app_clock.h"
#include "controller/login_log/login_log_controller.h"
#include "data/data_source/local/auth_data/local_login_log_store.h"
#include "core/services/sqlite_service.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Rows are 173 seconds apart, so 200,000 of them span 34,599,827 seconds, a little over 400 days.
// As fill() starts 400 days back, the last rows lie about 11 hours after the start of the run, and
// today's count has rows to find.
constexpr int kRows = 200000;
// Both search benchmarks use this text. Seeded names run from user0 to user996 and 270 of those
// 997 contain a 7, so the filter keeps roughly 27% of the table.
const QString kKeystroke = QStringLiteral("7");

bool fill() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    // The two arrays are read with the same index k = i % 5, so their entries must stay paired:
    // three successes without a reason, then one failed and one locked row with theirs.
    static const char* statuses[] = {"success", "success", "success", "failed", "locked"};
    static const char* reasons[] = {nullptr, nullptr, nullptr, "wrong_password", "too_many_attempts"};
    const QDateTime start = AppClock::now().addDays(-400);
    // One transaction holds all the inserts. Without it SQLite would commit every row on its own,
    // and seeding would take far longer.
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO login_log (user_id, username, login_status, session_id, login_date, "
                             "failure_reason) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kRows; ++i) {
        const int k = i % 5;
        const QDateTime at = start.addSecs(qint64(i) * 173);
        // Values are bound by position, so these calls must follow the column list. An empty
        // QVariant is stored as NULL: failed and locked rows get no user id and no session.
        q.addBindValue(k < 3 ? QVariant(i % 40) : QVariant());
        q.addBindValue(QStringLiteral("user%1").arg(i % 997));
        q.addBindValue(QString::fromLatin1(statuses[k]));
        q.addBindValue(k < 3 ? QVariant(QStringLiteral("sess_%1").arg(at.toMSecsSinceEpoch())) : QVariant());
        // Year-first text sorts in time order, which the ORDER BY and the date range in bareLoad()
        // rely on.
        q.addBindValue(at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
        q.addBindValue(reasons[k] ? QVariant(QString::fromLatin1(reasons[k])) : QVariant());
        if (!q.exec()) return false;
    }
    return db.commit();
}

// The statements a load runs, by hand: no records, no controller.
void bareLoad(const QString& search) {
    QSqlDatabase db = SqliteService::db();
    QString where;
    QVariantList values;
    // An empty search adds neither a clause nor a value, so the number of placeholders and of
    // bound values stays equal.
    if (!search.isEmpty()) {
        where = QStringLiteral(" WHERE username LIKE ?");
        values << QLatin1Char('%') + search + QLatin1Char('%');
    }
    QSqlQuery page(db);
    page.setForwardOnly(true);
    page.prepare(QStringLiteral("SELECT * FROM login_log") + where +
                 QStringLiteral(" ORDER BY login_date DESC LIMIT ? OFFSET ?"));
    // The search value comes before the limit and offset because its placeholder stands first in
    // the joined SQL.
    for (const QVariant& v : values) page.addBindValue(v);
    page.addBindValue(30);
    page.addBindValue(0);
    page.exec();
    // SQLite produces rows as they are stepped, so exec() alone would leave out most of the cost;
    // the cells are read to include it.
    const int columns = 10;
    while (page.next())
        for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(page.value(i));

    QSqlQuery count(db);
    count.setForwardOnly(true);
    count.prepare(QStringLiteral("SELECT COUNT(*) as c FROM login_log") + where);
    for (const QVariant& v : values) count.addBindValue(v);
    count.exec();
    if (count.next()) benchmark::DoNotOptimize(count.value(0));

    const QDate today = AppClock::today();
    const QString from = today.toString(QStringLiteral("yyyy-MM-dd"));
    QSqlQuery stats(db);
    stats.setForwardOnly(true);
    stats.prepare(QStringLiteral("SELECT COALESCE(SUM(login_status = 'success'), 0), COALESCE(SUM(login_status = 'failed'), 0), "
                                 "COALESCE(SUM(login_status = 'locked'), 0), "
                                 "(SELECT COUNT(*) FROM login_log WHERE login_date >= ? AND login_date < ? "
                                 "AND DATE(login_date) = ?) FROM login_log"));
    // The date range is half open, from today up to but not including tomorrow. A bare date sorts
    // before the same date with a time, so midnight is included.
    stats.addBindValue(from);
    stats.addBindValue(today.addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
    stats.addBindValue(from);
    stats.exec();
    if (stats.next())
        for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(stats.value(i));
}

void BM_Load_Ours(benchmark::State& state) {
    LoginLogController c{std::make_unique<LocalLoginLogStore>()};
    for (auto _ : state) {
        c.loadData();
        // The size check matches the LIMIT 30 of the bare page, so both sides fetch the same
        // amount.
        if (c.statusRequest() != StatusRequest::success || c.logs().size() != 30) state.SkipWithError("load failed");
    }
}

void BM_Load_Bare(benchmark::State& state) {
    for (auto _ : state) bareLoad({});
}

void BM_Search_Ours(benchmark::State& state) {
    LoginLogController c{std::make_unique<LocalLoginLogStore>()};
    for (auto _ : state) {
        // The field is emptied off the clock, so an iteration times only the keystroke and its
        // load.
        state.PauseTiming();
        c.searchController()->clear();
        state.ResumeTiming();
        c.applySearch(kKeystroke);  // the field reports the keystroke, the screen loads
        if (c.statusRequest() != StatusRequest::success) state.SkipWithError("search failed");
    }
}

void BM_Search_Bare(benchmark::State& state) {
    for (auto _ : state) bareLoad(kKeystroke);
}

BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

// The folder is declared before the database is filled and outlives the close() at the end. Ratios
// can be printed only after both benchmarks of a pair have run, and the name strings must match
// the registered functions.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, fill, "the login log")) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("search", "BM_Search_Ours", "BM_Search_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
