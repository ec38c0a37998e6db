#pragma once

#include "core/services/sqlite_service.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// Counts the rows SQLite hands out on the service's connection while it
// lives: what a screen read to show itself.
class SqliteRowsRead {
public:
    SqliteRowsRead() {
        const QVariant v = SqliteService::db().driver()->handle();
        m_handle = *static_cast<sqlite3* const*>(v.constData());
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_ROW,
            [](unsigned, void* self, void*, void*) {
                ++static_cast<SqliteRowsRead*>(self)->rows;
                return 0;
            },
            this);
    }
    ~SqliteRowsRead() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    SqliteRowsRead(const SqliteRowsRead&) = delete;
    SqliteRowsRead& operator=(const SqliteRowsRead&) = delete;
    qint64 rows = 0;

private:
    sqlite3* m_handle = nullptr;
};
