#pragma once

#include "core/services/sqlite/database_file_check.h"

#include <QString>

#include <initializer_list>

#include <sqlite3.h>

// The file work that backups and restores share: raw SQLite connections of
// the working thread, the check that a file is a sound NAVO database, the
// checked online copy and the flushed copy, the kill points of the backup
// store, and the restore's failure texts in the interface's language.
namespace BackupFileSteps {

void passPoint(const char* name);
// fsync of a file or a folder; false when it cannot be done.
bool syncPath(const QString& path);

struct RawDb {
    sqlite3* h = nullptr;
    RawDb() = default;
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    ~RawDb() { close(); }
    void close() {
        if (h) sqlite3_close_v2(h);
        h = nullptr;
    }
};

QString rawError(sqlite3* h);
// A file whose pages were found sound (damage empty) must also be a NAVO
// database of a schema this program can open. Empty when it passes.
QString soundAndOurs(const QString& path, const QString& damage);
// Checks a SQLite file: sound to the depth asked (Full: every page and
// index), and a NAVO database this program can open. Empty when it passes.
QString checkSqliteFile(const QString& path, DatabaseFileCheck::Depth depth);
bool run(sqlite3* h, const char* sql);
// Opens a connection to `path` for this thread (read-only unless asked).
QString openRaw(const QString& path, RawDb& db, int flags = SQLITE_OPEN_READONLY);
// Starts a read transaction on each of the readers at the same commit.
bool readTogether(const QString& path, std::initializer_list<sqlite3*> readers);
// SQLite's online backup of `from` into the new file `to`, with the
// structural check that proves it can be restored. Empty when both went well.
QString copyChecked(const QString& from, const QString& to);
// Copies a file in chunks owner-only and flushes it to the disk.
QString copyDurably(const QString& from, const QString& to);

QString missingText();
QString unknownKindText();
// A backup shorter than its record says (its sidecar's size, or the gzip
// stream's own end): copied or downloaded part-way.
QString cutText();
QString invalidText();

}  // namespace BackupFileSteps
