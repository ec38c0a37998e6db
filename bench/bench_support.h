#pragma once

// Shared by the benchmark programs; header-only because every .cpp in this
// folder becomes a program of its own.

#include <benchmark/benchmark.h>

#include "core/functions/app_clock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <cstdio>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// The database service reports its progress on the standard output; keep it
// out of the benchmark's table while this object lives.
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
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

// The program's resident memory in kB (-1 when unknown).
inline long residentKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Runs one statement of a bare baseline with its values. The first failure
// ends the benchmark with the driver's message: a baseline whose writes fail
// unseen times less work than ours and flatters the ratio.
inline bool bareExec(benchmark::State& state, QSqlQuery& q, const QVariantList& values = {}) {
    for (qsizetype i = 0; i < values.size(); ++i) q.bindValue(int(i), values.at(i));
    if (q.exec()) return true;
    if (!state.error_occurred())
        state.SkipWithError(qPrintable(QStringLiteral("bare statement failed: ") + q.lastError().text() +
                                             QStringLiteral(" (") + q.lastQuery().left(80) + QLatin1Char(')')));
    return false;
}

// A text typed into an item search (a till's, a purchase entry's) and its
// answer shown: the events run until the browser shows that text's answer.
template <class Browser>
void searchAnswered(Browser& browser, const QString& text) {
    browser.setSearchQuery(text);
    while (browser.shownSearch() != text) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A private data folder (LOCALAPPDATA) for the run, given back on exit.
class BenchDataFolder {
public:
    BenchDataFolder() : m_old(qgetenv("LOCALAPPDATA")) { qputenv("LOCALAPPDATA", m_dir.path().toUtf8()); }
    ~BenchDataFolder() { qputenv("LOCALAPPDATA", m_old); }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Keeps each benchmark's real time per iteration, so that a program can print
// its "ratio <target>: X" lines (ours / bare) once every run has ended.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // The time of a benchmark by name; run names may carry their settings
    // ("BM_x/min_time:2.000"). -1 when it did not run.
    double time(const std::string& name) const {
        for (const auto& [key, value] : times)
            if (key == name || key.rfind(name + "/min_time", 0) == 0) return value;
        return -1.0;
    }
    double ratio(const std::string& ours, const std::string& bare) const {
        const double o = time(ours);
        const double b = time(bare);
        if (o < 0 || b <= 0) return -1;
        return o / b;
    }
    void printRatio(const char* target, const std::string& ours, const std::string& bare) const {
        std::printf("ratio %s: %.3f\n", target, ratio(ours, bare));
    }
    std::map<std::string, double> times;
};

// The ratio reporter keeping the fastest run of a benchmark, by function
// name: a benchmark repeated (Repetitions) or registered in rounds counts
// its best, since disk waits and the other processes on a shared machine
// make single runs jumpy.
class BestRunReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime();
            const auto it = times.find(name);
            if (it == times.end() || t < it->second) times[name] = t;
        }
    }
};

// Takes "<flag> FILE" out of the arguments, so the rest can go to Google
// Benchmark; empty when absent.
inline QString takeFileArgument(int& argc, char** argv, const char* flag) {
    QString file;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0 && i + 1 < argc) {
            file = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    return file;
}

// Whether the flag was given; taken out of the arguments either way, so the
// rest can go to Google Benchmark.
inline bool takeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) {
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    return false;
}

// "--db FILE": a database to measure instead of generated rows.
inline QString takeDbArgument(int& argc, char** argv) { return takeFileArgument(argc, argv, "--db"); }

// Every benchmark runs on one fixed day, mid-month and mid-year, so that its
// data and its filters ("today", "this month") find the same rows on any day
// it is run: on 1 January a "this month" of the real clock held nothing.
inline void moveClockToTheBenchDay() { AppClock::moveTo(QDateTime(QDate(2026, 6, 15), QTime(10, 0))); }

// The start of every benchmark program: Google Benchmark's arguments, the
// bench day's clock, then fill() with the database service's chatter kept off the table. False,
// with a line on stderr naming what, when either fails.
// beforeFill, when given, runs between the two (benchmarks that need no
// database and are measured on a heap its fill has not churned yet).
inline bool startBenchmarks(int* argc, char** argv, const std::function<bool()>& fill, const char* what,
                            const std::function<void()>& beforeFill = {}) {
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) return false;
    moveClockToTheBenchDay();
    if (beforeFill) beforeFill();
    bool ok = false;
    {
        QuietStdout quiet;
        ok = fill();
    }
    if (!ok) std::fprintf(stderr, "could not fill %s\n", what);
    return ok;
}
