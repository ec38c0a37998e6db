// Start-up as a user meets it: build/bin/navo started as a process, on a
// fresh data folder (a first run: the database is created) and on a folder
// that already holds a current database (a normal day), beside a bare Qt
// Widgets program that shows one window of the splash's size and colour
// (bench/startup_bare). Seven runs of each, alternating, in one run of this
// program. Each program writes "first_paint_monotonic_ns: N" at its window's
// first paint (NAVO_REPORT_FIRST_PAINT); the time from starting the process
// to that stamp is compared by medians:
//   ratio first_paint_existing: median NAVO (current database) / median bare
//   ratio first_paint_new:      median NAVO (first run) / median bare
// The real xcb platform is used: on the display in DISPLAY, else on a private
// Xvfb (1366x768) when Xvfb is installed; offscreen only when neither is.
//
// With --db FILE it also starts NAVO on a copy of that file beside the
// current small one, alternating, and compares the time to the database's
// open (what the first screen waits for) by medians:
//   ratio startup_db: median on the copy of FILE / median on the small file
// A shop's decade must not make the first screen wait for it.
//
// Options: --runs N (7), --navo PATH, --bare PATH, --db FILE.

#include "core/services/sqlite_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const QByteArray kStampPrefix = "first_paint_monotonic_ns: ";
// NAVO's line once its database is open: the run is let go on to there, so
// that its disk writes do not fall into the next program's start.
const QByteArray kDatabaseReady = QStringLiteral("✅ تم تهيئة قاعدة البيانات بنجاح").toUtf8();

struct Display {
    QString platform = QStringLiteral("offscreen");
    QString display;
    QProcess* xvfb = nullptr;
};

Display openDisplay() {
    Display d;
    const QString given = qEnvironmentVariable("DISPLAY");
    if (!given.isEmpty()) {
        d.platform = QStringLiteral("xcb");
        d.display = given;
        return d;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return d;
    for (int n = 91; n < 140; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        auto* p = new QProcess;
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!p->waitForStarted(5000)) {
            delete p;
            return d;
        }
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        for (int i = 0; i < 100 && !QFileInfo::exists(socket) && p->state() == QProcess::Running; ++i) QThread::msleep(50);
        if (!QFileInfo::exists(socket)) {
            p->kill();
            p->waitForFinished(2000);
            delete p;
            continue;
        }
        d.platform = QStringLiteral("xcb");
        d.display = QStringLiteral(":%1").arg(n);
        d.xvfb = p;
        return d;
    }
    return d;
}

void closeDisplay(Display& d) {
    if (!d.xvfb) return;
    d.xvfb->terminate();
    if (!d.xvfb->waitForFinished(3000)) d.xvfb->kill();
    d.xvfb->waitForFinished(2000);
    delete d.xvfb;
    d.xvfb = nullptr;
}

// One start: milliseconds from starting the process to its first paint, or
// nullopt when it never painted.
// readyMs, when given: the milliseconds to the database's open (the step the
// first screen waits for), -1 when it never came.
std::optional<double> timeFirstPaint(const QString& program, const QString& dataFolder, const Display& display,
                                     bool waitForDatabase, double* readyMs = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LOCALAPPDATA"), dataFolder);
    env.insert(QStringLiteral("HOME"), dataFolder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dataFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), display.platform);
    if (!display.display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display.display);
    env.insert(QStringLiteral("NAVO_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dataFolder);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());

    const qint64 started = nowNs();
    p.start(program, {});
    if (!p.waitForStarted(10000)) return std::nullopt;
    std::optional<double> ms;
    bool databaseReady = !waitForDatabase;
    QByteArray pending;
    const qint64 deadline = started + 30'000'000'000LL;
    while ((!ms || !databaseReady) && nowNs() < deadline && p.state() == QProcess::Running) {
        if (!p.waitForReadyRead(200)) continue;
        pending += p.readAllStandardOutput();
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            if (line.startsWith(kStampPrefix)) {
                bool ok = false;
                const qint64 stamp = line.mid(kStampPrefix.size()).toLongLong(&ok);
                if (ok) ms = double(stamp - started) / 1e6;
            } else if (line.contains(kDatabaseReady)) {
                databaseReady = true;
                if (readyMs) *readyMs = double(nowNs() - started) / 1e6;
            }
        }
    }
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return ms;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString listOf(const std::vector<double>& v) {
    QStringList parts;
    for (double x : v) parts.append(QString::number(x, 'f', 1));
    return parts.join(QStringLiteral(" "));
}

// A data folder holding a current database, made by the program's own
// database service.
bool makeCurrentDatabase(const QString& folder) {
    const QByteArray old = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", folder.toUtf8());
    const bool ok = SqliteService::db().isValid();
    SqliteService::close();
    qputenv("LOCALAPPDATA", old);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    QString navo = QDir(here).filePath(QStringLiteral("../bin/navo"));
    QString bare = QDir(here).filePath(QStringLiteral("bench_startup_bare"));
    int runs = 7;
    QString dbFile;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs")) runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--navo")) navo = args.at(++i);
        else if (args.at(i) == QLatin1String("--bare")) bare = args.at(++i);
        else if (args.at(i) == QLatin1String("--db")) dbFile = args.at(++i);
    }
    for (const QString& p : {navo, bare})
        if (!QFileInfo(p).isExecutable()) {
            std::fprintf(stderr, "not found: %s\n", qPrintable(p));
            return 1;
        }

    QTemporaryDir existing;
    QTemporaryDir bareFolder;
    std::printf("preparing a current database...\n");
    std::fflush(stdout);
    if (!makeCurrentDatabase(existing.path())) {
        std::fprintf(stderr, "could not make the database: %s\n", qPrintable(SqliteService::lastError()));
        return 1;
    }
    Display display = openDisplay();
    std::printf("platform: %s %s\n", qPrintable(display.platform), qPrintable(display.display));

    std::vector<double> bareMs, existingMs, newMs;
    bool failed = false;
    for (int r = 0; r < runs && !failed; ++r) {
        // The order turns each round, so no program always follows another.
        for (int k = 0; k < 3; ++k) {
            const int which = (r + k) % 3;
            std::optional<double> ms;
            if (which == 0) {
                ms = timeFirstPaint(bare, bareFolder.path(), display, false);
                if (ms) bareMs.push_back(*ms);
            } else if (which == 1) {
                ms = timeFirstPaint(navo, existing.path(), display, true);
                if (ms) existingMs.push_back(*ms);
            } else {
                QTemporaryDir fresh;
                ms = timeFirstPaint(navo, fresh.path(), display, true);
                if (ms) newMs.push_back(*ms);
            }
            if (!ms) {
                std::fprintf(stderr, "%s never painted\n", which == 0 ? "the bare program" : "navo");
                failed = true;
                break;
            }
        }
    }
    std::vector<double> smallReadyMs, givenReadyMs;
    QTemporaryDir given;
    if (!failed && !dbFile.isEmpty()) {
        const QString folder = given.path() + QStringLiteral("/NavoDB");
        QDir().mkpath(folder);
        if (!QFile::copy(dbFile, folder + QLatin1Char('/') + QLatin1String(SqliteService::kFileName))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(dbFile));
            failed = true;
        }
        for (int r = 0; r < runs && !failed; ++r)
            for (int k = 0; k < 2 && !failed; ++k) {
                const bool onGiven = (r + k) % 2 == 1;
                double ready = -1;
                timeFirstPaint(navo, onGiven ? given.path() : existing.path(), display, true, &ready);
                if (ready < 0) {
                    std::fprintf(stderr, "navo never opened the database%s\n", onGiven ? " (the given file)" : "");
                    failed = true;
                }
                (onGiven ? givenReadyMs : smallReadyMs).push_back(ready);
            }
    }
    closeDisplay(display);
    if (failed) return 1;
    if (!dbFile.isEmpty()) {
        std::printf("database open, small file (ms):  %s  median %.1f\n", qPrintable(listOf(smallReadyMs)),
                    median(smallReadyMs));
        std::printf("database open, given file (ms):  %s  median %.1f\n", qPrintable(listOf(givenReadyMs)),
                    median(givenReadyMs));
        std::printf("ratio startup_db: %.3f\n", median(givenReadyMs) / median(smallReadyMs));
    }

    std::printf("bare first paint (ms):           %s  median %.1f\n", qPrintable(listOf(bareMs)), median(bareMs));
    std::printf("navo, current database (ms):     %s  median %.1f\n", qPrintable(listOf(existingMs)), median(existingMs));
    std::printf("navo, first run (ms):            %s  median %.1f\n", qPrintable(listOf(newMs)), median(newMs));
    std::printf("ratio first_paint_existing: %.3f\n", median(existingMs) / median(bareMs));
    std::printf("ratio first_paint_new: %.3f\n", median(newMs) / median(bareMs));
    return 0;
}
