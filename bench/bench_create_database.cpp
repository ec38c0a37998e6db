// Time to create a new local database: every table, index and seed row in one
// transaction, as the first start on a new machine does.

#include "core/services/sqlite_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>
#include <fcntl.h>

namespace {

// The service reports its progress on the standard output; keep it out of the
// benchmark's table while the timed code runs.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) {
            dup2(sink, STDOUT_FILENO);
            ::close(sink);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
        }
    }

private:
    int m_saved = -1;
};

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
