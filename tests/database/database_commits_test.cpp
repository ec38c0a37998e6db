// How many commits, and which statements, an open costs: a new file is
// written in one commit (one set of syncs), and a file already at the current
// version is only read. Watched through SQLite's own hooks on the service's
// connection.

#include "database_test.h"

#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/shared/invoice_register_rules.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/sales/register_time_sql.h"

#include <QSqlDriver>
#include <QSqlResult>

#include <sqlite3.h>

namespace {

// Counts the commits and keeps the text of every statement run on the
// service's connection from the moment it is opened.
class ConnectionWatch {
public:
    ConnectionWatch() {
        SqliteService::setConnectionHookForTesting([this](const QSqlDatabase& db) { attach(db); });
    }
    ~ConnectionWatch() {
        SqliteService::setConnectionHookForTesting({});
        if (m_handle) {
            sqlite3_commit_hook(m_handle, nullptr, nullptr);
            sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
        }
    }
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    int commits = 0;
    QStringList statements;

    // Statements that change the file or its schema.
    QStringList writes() const {
        QStringList out;
        for (const QString& s : statements) {
            const QString t = s.trimmed().toUpper();
            for (const char* verb : {"CREATE", "INSERT", "UPDATE", "DELETE", "DROP", "ALTER", "BEGIN", "SAVEPOINT"})
                if (t.startsWith(QLatin1String(verb))) out.append(s);
            if (t.startsWith(QLatin1String("PRAGMA USER_VERSION ="))) out.append(s);
        }
        return out;
    }

private:
    void attach(const QSqlDatabase& db) {
        const QVariant v = db.driver()->handle();
        ASSERT_STREQ(v.typeName(), "sqlite3*");
        m_handle = *static_cast<sqlite3* const*>(v.constData());
        ASSERT_NE(m_handle, nullptr);
        sqlite3_commit_hook(
            m_handle,
            [](void* self) {
                ++static_cast<ConnectionWatch*>(self)->commits;
                return 0;
            },
            this);
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* stmt, void*) {
                if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)))
                    static_cast<ConnectionWatch*>(self)->statements.append(QString::fromUtf8(sql));
                return 0;
            },
            this);
    }

    sqlite3* m_handle = nullptr;
};

class DatabaseCommitsTest : public DatabaseTest {};

TEST_F(DatabaseCommitsTest, NewFileIsWrittenWholeInOneCommit) {
    ConnectionWatch watch;
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();

    // The content in one commit; the second is the switch to the write-ahead
    // log, which rewrites only the file's header once the content is in.
    EXPECT_EQ(watch.commits, 2);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Everything that commit holds: version, tables, seeds, additions, marks.
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), SqliteService::kVersion);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM permissions")).toInt(), 45);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE is_system = 1")).toInt(), 44);
    EXPECT_TRUE(SchemaAdditions::allPresent(SqliteService::db()));
}

TEST_F(DatabaseCommitsTest, CurrentFileIsOnlyReadWhenOpened) {
    ASSERT_TRUE(SqliteService::db().isValid());
    SqliteService::close();

    ConnectionWatch watch;
    ASSERT_TRUE(SqliteService::db().isValid());
    EXPECT_EQ(watch.commits, 0);
    EXPECT_EQ(watch.writes(), QStringList()) << watch.statements.join(QStringLiteral("\n")).toStdString();
    // The additions were checked in one read of the schema.
    int schemaReads = 0;
    for (const QString& s : watch.statements)
        if (s.contains(QLatin1String("sqlite_master"))) ++schemaReads;
    EXPECT_EQ(schemaReads, 1) << watch.statements.join(QStringLiteral("\n")).toStdString();
}

TEST_F(DatabaseCommitsTest, ACurrentFileMissingWhatTheOpenKeepsIsMendedInOneCommit) {
    ASSERT_TRUE(SqliteService::db().isValid());
    ASSERT_TRUE(tryExec(QStringLiteral("DROP INDEX ext_idx_items_barcode")));
    ASSERT_TRUE(tryExec(QStringLiteral("DROP TRIGGER ext_trg_daily_totals_line_insert")));
    ASSERT_TRUE(tryExec(QStringLiteral("UPDATE accounts SET is_system = 0 WHERE code = '1112'")));
    SqliteService::close();

    ConnectionWatch watch;
    ASSERT_TRUE(SqliteService::db().isValid());
    // The additions in one commit, the account's mark in another.
    EXPECT_EQ(watch.commits, 2);
    EXPECT_TRUE(SchemaAdditions::allPresent(SqliteService::db()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT is_system FROM accounts WHERE code = '1112'")).toInt(), 1);
}

// A search and a date filter give the connection their SQL functions each
// time they run. Defining a function the connection already has would expire
// every statement it has prepared (the till's among them), so that each one
// compiled again at its next run.
TEST_F(DatabaseCommitsTest, ASearchOrADateFilterLeavesWhatTheConnectionPreparedAsItIs) {
    QSqlDatabase db = SqliteService::db();
    ASSERT_TRUE(db.isValid());
    QSqlQuery kept(db);
    ASSERT_TRUE(kept.prepare(QStringLiteral("SELECT COUNT(*) FROM items WHERE id > ?")));
    kept.addBindValue(0);
    ASSERT_TRUE(kept.exec());
    kept.finish();
    const QVariant handle = kept.result()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3_stmt*");
    sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());

    const RegisterTimeSql::Reader wall = [](QStringView at) { return InvoiceRegisterRules::wallMs(at); };
    const QDate day(2026, 1, 1);
    const RegisterTimeSql::Bounds thatDay{InvoiceRegisterRules::wallMs(QDateTime(day.addDays(-1), QTime(0, 0))),
                                          InvoiceRegisterRules::wallMs(QDateTime(day.addDays(1), QTime(0, 0))),
                                          day.addDays(-1), day.addDays(1)};
    for (int pass = 0; pass < 3; ++pass) {
        QStringList where;
        QVariantList values;
        appendTextContains(db, where, values, {QStringLiteral("name_ar"), QStringLiteral("name_en")},
                           QStringLiteral("Dates"));
        RegisterTimeSql::appendBounds(db, where, values, QStringLiteral("created_at"), "navo_sale_wall_ms", wall, thatDay);
        ClosedPeriodGuard::install(db);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT '' AS name_ar, 'Dates' AS name_en, "
                                        "'2026-01-01T00:00:00' AS created_at) WHERE ") +
                             where.join(QStringLiteral(" AND ")),
                         values)
                      .toInt(),
                  1)
            << "the functions answer";
    }
    kept.addBindValue(0);
    ASSERT_TRUE(kept.exec());
    EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0), 0) << "times compiled again";
}

}  // namespace
