#pragma once

#include "core/services/sqlite_service.h"

#include <QList>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

// The rows written (inserted, changed, deleted) on the service's connection
// while it lives, by table and row id, rolled back or not: what a screen's
// save tried to write.
class SqliteRowsWritten {
public:
    struct Row {
        QString table;
        qint64 rowId = 0;
        bool deleted = false;
    };
    SqliteRowsWritten() {
        const QVariant v = SqliteService::db().driver()->handle();
        m_handle = *static_cast<sqlite3* const*>(v.constData());
        sqlite3_update_hook(
            m_handle,
            [](void* self, int op, const char*, const char* table, sqlite3_int64 rowId) {
                static_cast<SqliteRowsWritten*>(self)->rows.append(
                    {QString::fromUtf8(table), qint64(rowId), op == SQLITE_DELETE});
            },
            this);
    }
    ~SqliteRowsWritten() { sqlite3_update_hook(m_handle, nullptr, nullptr); }
    SqliteRowsWritten(const SqliteRowsWritten&) = delete;
    SqliteRowsWritten& operator=(const SqliteRowsWritten&) = delete;
    QList<Row> rows;

private:
    sqlite3* m_handle = nullptr;
};
