// Time to create a new local database: every table, index and seed row in one
// transaction, as the first start on a new machine does.

#include "core/services/sqlite_service.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

void BM_CreateDatabase(benchmark::State& state) {
    const QByteArray oldLocal = qgetenv("LOCALAPPDATA");
    QuietStdout quiet;
    SqliteService::initializeFfi();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        qputenv("LOCALAPPDATA", dir.path().toUtf8());
        state.ResumeTiming();

        const bool ok = SqliteService::db().isValid();

        state.PauseTiming();
        SqliteService::close();
        if (!ok) {
            state.SkipWithError("the database could not be created");
            break;
        }
        state.ResumeTiming();
    }
    qputenv("LOCALAPPDATA", oldLocal);
}
BENCHMARK(BM_CreateDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The SQL driver is a plugin, and plugins need an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
