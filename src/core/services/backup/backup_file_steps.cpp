#include "core/services/backup/backup_file_steps.h"

#include "core/functions/kill_points.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/worker_threads.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace BackupFileSteps {

void passPoint(const char* name) {
    KillPoints::pass(KillPoints::Store::Backup, name);
}

bool syncPath(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}


QString rawError(sqlite3* h) { return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite"); }

// A file whose pages were found sound (no damage) must also be a NAVO
// database of a schema this program can open. Empty when it passes.
QString soundAndOurs(const QString& path, const QString& damage) {
    return damage.isEmpty() ? DatabaseFileCheck::notOurs(path) : damage;
}

// Checks a SQLite file: sound to the depth asked (Full: every page and
// index), and a NAVO database this program can open.
QString checkSqliteFile(const QString& path, DatabaseFileCheck::Depth depth) {
    return soundAndOurs(path, DatabaseFileCheck::damage(path, depth));
}

bool run(sqlite3* h, const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Opens a connection to `path` for this thread (read-only unless asked).
QString openRaw(const QString& path, RawDb& db, int flags) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db.h, flags, nullptr) != SQLITE_OK) return rawError(db.h);
    sqlite3_busy_timeout(db.h, 5000);
    return {};
}

// Starts a read transaction on each of the readers at the same commit: the
// writer's lock is held for that instant, so no commit falls between them.
// False when a writer keeps the lock longer than a moment (the readers are
// then left as they were).
bool readTogether(const QString& path, std::initializer_list<sqlite3*> readers) {
    RawDb pin;
    if (!openRaw(path, pin, SQLITE_OPEN_READWRITE).isEmpty()) return false;
    sqlite3_busy_timeout(pin.h, 250);
    if (!run(pin.h, "BEGIN IMMEDIATE")) return false;
    bool started = true;
    for (sqlite3* r : readers)
        started = started && run(r, "BEGIN") && run(r, "SELECT 1 FROM sqlite_master LIMIT 1");
    run(pin.h, "ROLLBACK");
    if (!started)
        for (sqlite3* r : readers) run(r, "ROLLBACK");
    return started;
}

// A copy of the database file through SQLite's online backup, into a new
// file, and the structural check that proves it can be restored (empty when
// both went well). The check reads the source's pages on a thread of its
// own, in a read transaction at the commit the copy is made from: the pages
// checked are the pages copied, and the backup waits for the longer of the
// two instead of their sum. While a writer holds the books the copy is made
// first and checked after.
QString copyChecked(const QString& from, const QString& to) {
    RawDb src, dst, check;
    QString error = openRaw(from, src);
    if (error.isEmpty()) error = openRaw(from, check);
    if (!error.isEmpty()) return error;
    if (!BackupSecurityService::writePrivateFile(to, {})) return QStringLiteral("cannot write ") + to;
    if (!(error = openRaw(to, dst, SQLITE_OPEN_READWRITE)).isEmpty()) return error;
    QString damage;
    WorkerThreads::LongLived checker;
    const bool together = readTogether(from, {src.h, check.h});
    if (together)
        checker.start([&] { damage = DatabaseFileCheck::damageOf(check.h, DatabaseFileCheck::Depth::Quick); });
    sqlite3_backup* b = sqlite3_backup_init(dst.h, "main", src.h, "main");
    int rc = SQLITE_ERROR;
    if (b) {
        do {
            rc = sqlite3_backup_step(b, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) QThread::msleep(20);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        sqlite3_backup_finish(b);
    }
    checker.join();
    if (together) {
        run(src.h, "COMMIT");
        run(check.h, "COMMIT");
    }
    if (rc != SQLITE_DONE) return rawError(dst.h);
    // The copy is a standalone file: no log beside it.
    sqlite3_exec(dst.h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    dst.close();
    if (!together) return checkSqliteFile(to, DatabaseFileCheck::Depth::Quick);
    return soundAndOurs(to, damage);
}

// Copies a file in 64 KiB chunks owner-only and flushes it to the disk.
QString copyDurably(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return out.errorString();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray buf(BackupSecurityService::kChunk, Qt::Uninitialized);
    while (true) {
        const qint64 n = in.read(buf.data(), buf.size());
        if (n < 0) return in.errorString();
        if (n == 0) break;
        if (out.write(buf.constData(), n) != n) return out.errorString();
    }
    if (!out.flush()) return out.errorString();
    if (::fsync(out.handle()) != 0) return QStringLiteral("fsync");
    return {};
}

// The restore's failure texts, in the interface's language.
QString missingText() { return translateDatabase("ملف النسخة الاحتياطية غير موجود", "The backup file does not exist"); }
QString unknownKindText() { return translateDatabase("نوع ملف غير معروف", "Unknown file type"); }
QString cutText() {
    return translateDatabase("ملف النسخة الاحتياطية أقصر مما يقوله سجلّه: نُسخ أو نُزّل جزء منه فقط. انسخه كاملاً مرة أخرى من "
                             "حيث حُفظ",
                             "The backup file is shorter than its record says: only part of it was copied or downloaded. "
                             "Copy it again whole from where it was kept");
}
QString invalidText() { return translateDatabase("النسخة غير صحيحة: ", "Invalid backup: "); }

}  // namespace BackupFileSteps
