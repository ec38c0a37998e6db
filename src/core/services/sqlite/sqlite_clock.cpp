/*
 * Registers a copy of SQLite's default file layer whose two clock functions add AppClock's offset
 * to the platform's time. The offset is read on each call, so a later change reaches connections
 * that are already open.
 */
#include "core/services/sqlite/sqlite_clock.h"

#include "core/functions/app_clock.h"

#include <sqlite3.h>

#include <mutex>

namespace {

sqlite3_vfs g_clockVfs;
sqlite3_vfs* g_platformVfs = nullptr;

// Milliseconds since the Julian day's epoch, as SQLite counts them.
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    const int rc = g_platformVfs->xCurrentTimeInt64(g_platformVfs, out);
    *out += AppClock::offsetMSecs();
    return rc;
}

int currentTime(sqlite3_vfs* vfs, double* out) {
    sqlite3_int64 ms = 0;
    const int rc = currentTimeInt64(vfs, &ms);
    *out = double(ms) / 86400000.0;
    return rc;
}

}  // namespace

bool installSqliteClock() {
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        g_platformVfs = sqlite3_vfs_find(nullptr);
        // The 64-bit clock came with the second version of the file layer.
        if (!g_platformVfs || g_platformVfs->iVersion < 2 || !g_platformVfs->xCurrentTimeInt64) return;
        // The copy keeps the platform's other functions and data. It has static storage because
        // SQLite holds on to the pointer after registration.
        g_clockVfs = *g_platformVfs;
        g_clockVfs.zName = "navo-clock";
        g_clockVfs.pNext = nullptr;
        g_clockVfs.xCurrentTime = currentTime;
        g_clockVfs.xCurrentTimeInt64 = currentTimeInt64;
        installed = sqlite3_vfs_register(&g_clockVfs, 1) == SQLITE_OK;
    });
    return installed;
}
