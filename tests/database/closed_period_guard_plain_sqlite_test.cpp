#include "period_closing/periods_fixture.h"

#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// A connection of another SQLite program (a support tool, the shell): the
// plain library, nothing registered on it.
class PlainConnection {
public:
    explicit PlainConnection(const QString& path) {
        m_rc = sqlite3_open_v2(path.toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr);
        if (m_handle) sqlite3_busy_timeout(m_handle, 10000);
    }
    ~PlainConnection() { sqlite3_close_v2(m_handle); }
    bool opened() const { return m_rc == SQLITE_OK; }
    // Empty when the statement ran, else SQLite's words.
    QString exec(const QString& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString text = rc == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : sqlite3_errmsg(m_handle));
        sqlite3_free(error);
        return text;
    }

private:
    sqlite3* m_handle = nullptr;
    int m_rc = SQLITE_ERROR;
};

QString entryInsert(const QString& number, const QString& date) {
    return QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description) VALUES ('%1', '%2', "
                          "'support tool')")
        .arg(number, date);
}

QString lineInsert(const QString& number) {
    return QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) SELECT id, "
                          "(SELECT MIN(id) FROM accounts), 5, 0, 1 FROM journal_entries WHERE entry_number = '%1'")
        .arg(number);
}

}  // namespace

class AfterWeekOne : public PeriodsTest {};

// Another SQLite program writes the file as any SQLite file outside closed
// periods, and is refused with a readable code inside one (closed or locked);
// the program's own write is refused with the period named as it always was.
TEST_F(AfterWeekOne, AnotherSqliteProgramWritesOutsideClosedPeriodsAndIsRefusedInside) {
    PlainConnection tool(SqliteService::databasePath());
    ASSERT_TRUE(tool.opened());
    EXPECT_EQ(tool.exec(entryInsert("T-1", "2026-01-15")), QString());
    EXPECT_EQ(tool.exec(lineInsert("T-1")), QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM journal_entry_lines l JOIN journal_entries e ON e.id = l.journal_entry_id "
                    "WHERE e.entry_number = 'T-1'"),
              1);

    const qint64 january = periodId(2026, 1);
    const QVariantMap period = periodRow(january);
    // Closed behind this connection's back (before it named any period):
    // the code still reads as a refusal in the interface's words.
    setLanguage("en");
    run("UPDATE accounting_periods SET status = 'closed' WHERE id = ?", {january});
    try {
        SqlRunner::exec(db(), entryInsert("P-0", "2026-01-22"));
        ADD_FAILURE() << "written inside a closed period";
    } catch (const SqlRunner::Error& e) {
        EXPECT_EQ(e.message(), ClosedPeriodGuard::codeRefusalText());
        EXPECT_EQ(e.message(), "This change is refused: it is dated inside a closed or locked accounting period.");
    }
    for (const char* status : {"closed", "locked"}) {
        SCOPED_TRACE(status);
        run("UPDATE accounting_periods SET status = ? WHERE id = ?", {QString::fromLatin1(status), january});
        // As the next start finds the file.
        SqliteService::close();
        ASSERT_TRUE(db().isOpen());
        const QString refused = tool.exec(entryInsert(QStringLiteral("T-2-%1").arg(QLatin1String(status)), "2026-01-20"));
        EXPECT_TRUE(refused.contains("NAVO_CLOSED_PERIOD")) << refused.toStdString();
        const QString lineRefused = tool.exec(lineInsert("T-1"));
        EXPECT_TRUE(lineRefused.contains("NAVO_CLOSED_PERIOD")) << lineRefused.toStdString();
        // A day outside the period still goes through.
        EXPECT_EQ(tool.exec(entryInsert(QStringLiteral("T-3-%1").arg(QLatin1String(status)), "2026-02-02")), QString());

        for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
            setLanguage(lang);
            QSqlQuery own(db());
            ASSERT_TRUE(own.prepare(entryInsert(QStringLiteral("P-%1-%2").arg(QLatin1String(status), lang), "2026-01-21")));
            EXPECT_FALSE(own.exec());
            EXPECT_EQ(own.lastError().databaseText(),
                      ClosedPeriodGuard::refusalText(period.value("period_name").toString(),
                                                     period.value("start_date").toString(),
                                                     period.value("end_date").toString(), QString::fromLatin1(status)));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM journal_entries WHERE entry_date BETWEEN '2026-01-20' AND '2026-01-22'"), 0);
}

// A file written by the earlier program holds triggers that call a function
// only that program registered: once opened here, they are plain ones.
TEST_F(AfterWeekOne, TheUpgradeReplacesTriggersThatCallTheProgramsOwnFunction) {
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers()) {
        const int begin = t.body.indexOf(" BEGIN ");
        ASSERT_GT(begin, 0) << t.body.toStdString();
        const QString day = t.name.endsWith("_delete") ? "OLD" : "NEW";
        run(QStringLiteral("DROP TRIGGER %1").arg(t.name));
        run(QStringLiteral("CREATE TRIGGER %1 %2 BEGIN SELECT navo_refuse_in_closed_period(%3.rowid); END")
                .arg(t.name, t.body.left(begin), day));
    }
    SqliteService::close();
    {
        PlainConnection tool(SqliteService::databasePath());
        ASSERT_TRUE(tool.opened());
        ASSERT_TRUE(tool.exec(entryInsert("OLD-1", "2026-03-03")).contains("no such function")) << "the old file's fault";
    }

    ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND sql LIKE '%navo_refuse%'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'ext_trg_closed_period_%'"),
              int(ClosedPeriodGuard::triggers().size()));
    PlainConnection tool(SqliteService::databasePath());
    EXPECT_EQ(tool.exec(entryInsert("NEW-1", "2026-03-03")), QString());
    run("UPDATE accounting_periods SET status = 'closed' WHERE id = ?", {periodId(2026, 3)});
    SqliteService::close();
    ASSERT_TRUE(db().isOpen());
    EXPECT_TRUE(tool.exec(entryInsert("NEW-2", "2026-03-04")).contains("NAVO_CLOSED_PERIOD"));
    QSqlQuery own(db());
    ASSERT_TRUE(own.prepare(entryInsert("NEW-3", "2026-03-05")));
    EXPECT_FALSE(own.exec());
    EXPECT_TRUE(own.lastError().databaseText().contains(periodRow(periodId(2026, 3)).value("period_name").toString()))
        << own.lastError().databaseText().toStdString();
}
