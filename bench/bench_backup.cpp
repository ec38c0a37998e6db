// Local backups at shop scale: 1,000,000 journal lines (or the database
// given with --db FILE, measured on a copy). Four targets, each beside a
// bare baseline in the same run:
//   plain    a plain backup (online copy and, on a thread beside it, the
//            structural check of the pages copied; rename) beside a bare
//            sqlite3_backup_step(-1) into a file.
//   packed   compression and encryption of that copy (the key derived
//            beforehand) beside bare zlib and bare secretstream loops over
//            the same bytes.
//   restore  a restore's checks and swap beside a bare integrity_check plus
//            a file copy.
//   list     listing 1,000 backups and reading their sidecars beside a bare
//            folder listing reading the same sidecars.
// Prints "ratio <target>: X" (ours / bare).

#include "core/services/app_paths.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSqlQuery>

#include <sodium.h>
#include <sqlite3.h>
#include <zlib.h>

#include <cstdio>

#include <sys/stat.h>

namespace {

constexpr int kJournalLines = 1000000;
constexpr int kListed = 1000;
// The bare compression and encryption loops both read in pieces of 64 KB.
constexpr qint64 kChunk = 64 * 1024;

bool fillBackup() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    // Each entry has four lines, matched by position across the lists. It balances at 115: 115 on
    // account 1111 against 100 on 4100 and 15 on 2120, with nothing on 4150.
    const BenchFill::Journal journal{kJournalLines, QStringLiteral("manual"), QStringLiteral("قيد %1"), 115, 1,
                                     {"1111", "4100", "2120", "4150"}, {115, 0, 0, 0}, {0, 100, 15, 0}};
    if (!BenchFill::fillJournal(db, journal)) return false;
    return db.commit();
}

// Builds a path in the database's folder and creates nothing. Each benchmark reuses its own fixed
// names there, so repeated passes do not pile up files.
QString scratch(const QString& name) { return QDir(AppPaths::navoDbDir()).filePath(name); }

// The bare copy.
void bareBackup(const QString& to) {
    // Uses connections of its own, with the source opened read-only, so the copy does not go
    // through the service's connection.
    sqlite3 *src = nullptr, *dst = nullptr;
    sqlite3_open_v2(QFile::encodeName(SqliteService::databasePath()).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open(QFile::encodeName(to).constData(), &dst);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    // A page count of -1 copies the whole database in one call.
    sqlite3_backup_step(b, -1);
    // Must come before the two closes, since sqlite3_close() refuses a connection with an
    // unfinished backup.
    sqlite3_backup_finish(b);
    // A copy of a database in WAL mode is marked as WAL too. This sets it back to a rollback
    // journal, so that the copy stands as one file.
    sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(dst);
    sqlite3_close(src);
}

void BM_Plain_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const BackupResult r = BackupManager::answerInline(
            [](const auto& c, auto d) { BackupManager::instance().createBackup(c, std::move(d)); });
        if (!r.isSuccess) state.SkipWithError("backup failed");
        // Deleting the result is not part of a backup, so the clock stands still for it. It also
        // keeps finished backups from collecting, which would take up disk space and lengthen the
        // listing measured later.
        state.PauseTiming();
        QFile::remove(r.data.toString());
        state.ResumeTiming();
    }
}
void BM_Plain_Bare(benchmark::State& state) {
    // The copy is removed with the clock stopped, as ours is.
    const QString to = scratch("bare_copy.db");
    for (auto _ : state) {
        bareBackup(to);
        state.PauseTiming();
        QFile::remove(to);
        state.ResumeTiming();
    }
}

// Set by prepare() and read by the packing and restore benchmarks, so nothing may delete or move
// this file during the run.
QString g_copy;  // a plain copy of the database, the input of packing
double g_kdfMs = 0;

void BM_Packed_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Encryption reads the file that compression has just written, so the order is fixed, and
        // a failed compression skips the second step.
        if (!BackupSecurityService::compressFile(g_copy, g_copy + ".gz") ||
            !BackupSecurityService::instance().encryptFile(g_copy + ".gz", g_copy + ".gz.encrypted", QString()))
            state.SkipWithError("packing failed");
    }
}
void BM_Packed_Bare(benchmark::State& state) {
    // Made outside the timed loop, because the measured packing also works with a key that
    // prepare() has set up beforehand.
    unsigned char key[crypto_secretstream_xchacha20poly1305_KEYBYTES];
    crypto_secretstream_xchacha20poly1305_keygen(key);
    for (auto _ : state) {
        // zlib
        {
            QFile in(g_copy), out(scratch("bare.gz"));
            in.open(QIODevice::ReadOnly);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            z_stream zs{};
            // Window bits of 31 are 15 for the largest window plus 16 for a gzip header and
            // trailer; level 6 is zlib's usual setting.
            deflateInit2(&zs, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
            QByteArray ib(kChunk, Qt::Uninitialized), ob(kChunk, Qt::Uninitialized);
            int flush = Z_NO_FLUSH;
            do {
                const qint64 n = in.read(ib.data(), kChunk);
                // The last piece must be passed with Z_FINISH, or the stream would lack its end.
                // It is tested after the read, so the piece that reaches the end is itself the
                // final one.
                flush = in.atEnd() ? Z_FINISH : Z_NO_FLUSH;
                zs.next_in = reinterpret_cast<Bytef*>(ib.data());
                zs.avail_in = uInt(n);
                // A full output buffer means that zlib may hold more, so deflate() is called again
                // until it leaves room to spare.
                do {
                    zs.next_out = reinterpret_cast<Bytef*>(ob.data());
                    zs.avail_out = uInt(kChunk);
                    deflate(&zs, flush);
                    out.write(ob.constData(), kChunk - zs.avail_out);
                } while (zs.avail_out == 0);
            } while (flush != Z_FINISH);
            deflateEnd(&zs);
        }
        // secretstream
        {
            // The block above has ended, so its output file is closed and written out in full
            // before it is read here.
            QFile in(scratch("bare.gz")), out(scratch("bare.gz.enc"));
            in.open(QIODevice::ReadOnly);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            crypto_secretstream_xchacha20poly1305_state st;
            unsigned char header[crypto_secretstream_xchacha20poly1305_HEADERBYTES];
            crypto_secretstream_xchacha20poly1305_init_push(&st, header, key);
            // The header goes first in the file, because decryption cannot start without it.
            out.write(reinterpret_cast<const char*>(header), sizeof header);
            // Each sealed piece grows by 17 bytes, so 65,536 bytes in need 65,553 out.
            QByteArray ib(kChunk, Qt::Uninitialized), ob(kChunk + 17, Qt::Uninitialized);
            while (true) {
                const qint64 n = in.read(ib.data(), kChunk);
                // Known before the piece is sealed, since the last one has to carry the final tag
                // that marks the end of the stream.
                const bool last = in.atEnd();
                unsigned long long clen = 0;
                crypto_secretstream_xchacha20poly1305_push(&st, reinterpret_cast<unsigned char*>(ob.data()), &clen,
                                                           reinterpret_cast<const unsigned char*>(ib.constData()),
                                                           quint64(n), nullptr, 0,
                                                           last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
                out.write(ob.constData(), qint64(clen));
                if (last) break;
            }
        }
    }
}

// Each pass restores the same g_copy over the live database, so the restore has to leave that file
// in place for the next pass and for the bare run.
void BM_Restore_Ours(benchmark::State& state) {
    for (auto _ : state) {
        if (!BackupManager::answerInline([](const auto& c, auto d) {
                 BackupManager::instance().restoreBackup(g_copy, c, std::move(d));
             }).isSuccess) state.SkipWithError("restore failed");
        // Removes the "_before_restore_" files found beside the database with the clock stopped,
        // so that full-size copies do not collect from pass to pass.
        state.PauseTiming();
        const QDir dir(QFileInfo(SqliteService::databasePath()).absolutePath());
        for (const QString& f : dir.entryList({"*_before_restore_*.backup"})) QFile::remove(dir.filePath(f));
        state.ResumeTiming();
    }
}
void BM_Restore_Bare(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* h = nullptr;
        sqlite3_open_v2(QFile::encodeName(g_copy).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(h, "PRAGMA integrity_check", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        // QFile::copy does not overwrite, so without this each copy after the first would fail at
        // once and cost nothing.
        QFile::remove(scratch("bare_restore.db"));
        QFile::copy(g_copy, scratch("bare_restore.db"));
    }
}

void BM_List_Ours(benchmark::State& state) {
    for (auto _ : state) {
        int marked = 0;
        for (const BackupInfo& b : BackupManager::instance().getBackupsList())
            marked += BackupSecurityService::loadBackupMetadata(b.filePath) ? 1 : 0;
        // prepare() writes 1,000 backups with sidecars, and the count must match exactly: a
        // sidecar that does not load or an extra backup would both mean different work from the
        // bare run.
        if (marked != kListed) state.SkipWithError("listing short");
    }
}
// The list shows each backup's size and date, newest first, beside its
// sidecar's facts; a bare that read the sidecars alone did less than any
// list can. So the bare reads the same: each backup's size and time (one
// stat each), the order by time, and each sidecar parsed.
void BM_List_Bare(benchmark::State& state) {
    const QString dir = BackupManager::instance().getBackupDirectory();
    struct Found {
        qint64 ms;
        qint64 size;
        QString path;
    };
    for (auto _ : state) {
        QList<Found> found;
        for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files)) {
            // Sidecars lie in the same folder as the backups and must not be listed as backups
            // themselves.
            if (fi.fileName().endsWith(".meta")) continue;
            struct stat st {};
            if (::stat(QFile::encodeName(fi.filePath()).constData(), &st) != 0) continue;
            // The time is brought to whole milliseconds: 5 s and 250,000,000 ns become 5,250.
            found.append({qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, qint64(st.st_size), fi.filePath()});
        }
        // Newest first. Many of the files are written within the same moment, and a stable sort
        // keeps those with equal times in the folder's order.
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.ms > b.ms; });
        int marked = 0;
        for (const Found& b : found) {
            QFile f(b.path + QStringLiteral(".meta"));
            if (!f.open(QIODevice::ReadOnly)) continue;
            marked += QJsonDocument::fromJson(f.readAll()).isObject() ? 1 : 0;
        }
        benchmark::DoNotOptimize(marked);
    }
}

// Fixed counts keep the run short, since each pass of these handles the whole database. The
// listings are quick and leave the number of passes to the library.
BENCHMARK(BM_Plain_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(2);
BENCHMARK(BM_Plain_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(2);
BENCHMARK(BM_Packed_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);
BENCHMARK(BM_Packed_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);
BENCHMARK(BM_Restore_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(2);
BENCHMARK(BM_Restore_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(2);
BENCHMARK(BM_List_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_List_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Runs after the journal is filled and sets up what the benchmarks share: the plain copy, the
// password and its key, and the backups to be listed. Any false from here ends the program before
// a benchmark starts.
bool prepare() {
    SqliteService::db();
    const BackupResult r = BackupManager::answerInline(
            [](const auto& c, auto d) { BackupManager::instance().createBackup(c, std::move(d)); });
    if (!r.isSuccess) return false;
    g_copy = scratch("bench_copy.db");
    // QFile::rename does not replace an existing file, so an older copy has to go first.
    QFile::remove(g_copy);
    if (!QFile::rename(r.data.toString(), g_copy)) return false;
    // The key is derived once, when the password is set (Argon2id
    // MODERATE); backups encrypt under the stored key.
    QElapsedTimer kdf;
    kdf.start();
    if (!BackupSecurityService::instance().savePasswordHash(QStringLiteral("bench-password"))) return false;
    g_kdfMs = double(kdf.nsecsElapsed()) / 1e6;
    const QString dir = BackupManager::instance().getBackupDirectory();
    for (int i = 0; i < kListed; ++i) {
        // Counting from 1000 gives each name four digits, from 1000 to 1999.
        const QString p = QDir(dir).filePath(QStringLiteral("backup_sqlite_%1.db.gz").arg(1000 + i));
        // The files hold 200 filler bytes, the same size their sidecars state. They serve for
        // listing and are never restored here.
        BackupSecurityService::writePrivateFile(p, QByteArray(200, 'x'));
        BackupSecurityService::saveBackupMetadata(p, {{"hash", QString(64, 'a')}, {"version", "1.0.0"}, {"size", 200},
                                                      {"encrypted", false}, {"compressed", true},
                                                      {"db_type", "sqlite"}, {"created_at", "2026-01-01T00:00:00"}});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object is made, since that is when Qt picks its platform;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchDataFolder folder;
    // Moves the home folder into the benchmark's own data folder, so that anything looked up under
    // HOME stays out of the user's real one.
    qputenv("HOME", QDir(AppPaths::localAppData()).filePath("home").toUtf8());
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The settings service is registered before the fill and prepare(),
                             // so it is there when the backup services are first called.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             return BenchFill::openOrFill(given, fillBackup) && prepare();
                         },
                         "the journal"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("plain", "BM_Plain_Ours", "BM_Plain_Bare");
    reporter.printRatio("packed", "BM_Packed_Ours", "BM_Packed_Bare");
    reporter.printRatio("restore", "BM_Restore_Ours", "BM_Restore_Bare");
    reporter.printRatio("list", "BM_List_Ours", "BM_List_Bare");
    // Printed by itself because the packed ratio leaves the key derivation out.
    std::printf("key_derivation_moderate: %.1f ms\n", g_kdfMs);
    benchmark::Shutdown();
    // The registered services go before the database is closed, so none of them outlives the
    // connection.
    Services::reset();
    SqliteService::close();
    return 0;
}
