#include "catalogue_fixture.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class UnitOfWorkTest : public CatalogueTest {};

TEST_F(UnitOfWorkTest, KeepsOnlyWhatIsCommittedAndNestsAsASavepoint) {
    const QSqlDatabase db = SqliteService::db();
    {
        UnitOfWork work(db);
        ASSERT_TRUE(work.isOpen());
        category("أ");
    }
    EXPECT_EQ(count("categories"), 0);

    {
        UnitOfWork outer(db);
        category("أ");
        {
            UnitOfWork inner(db);
            category("ب");
        }  // the inner unit alone is undone
        {
            UnitOfWork inner(db);
            category("ج");
            ASSERT_TRUE(inner.commit());
        }
        EXPECT_EQ(count("categories"), 2);
        ASSERT_TRUE(outer.commit());
        EXPECT_FALSE(outer.commit());  // once only
    }
    SqliteService::close();
    EXPECT_EQ(rows("SELECT name_ar FROM categories ORDER BY id"), (QList<QVariantList>{{"أ"}, {"ج"}}));

    // Inside a transaction begun without a unit, the unit is part of it.
    QSqlDatabase again = SqliteService::db();
    ASSERT_TRUE(again.transaction());
    {
        UnitOfWork inner(again);
        category("د");
        ASSERT_TRUE(inner.commit());
    }
    ASSERT_TRUE(again.rollback());
    EXPECT_EQ(count("categories"), 2);

    UnitOfWork closed{QSqlDatabase()};
    EXPECT_FALSE(closed.isOpen());
    EXPECT_FALSE(closed.commit());
    EXPECT_FALSE(closed.lastError().isEmpty());
}

// A sale's own units join it: none of them can keep or undo a part alone,
// and one undone leaves nothing of the sale however its caller goes on.
TEST_F(UnitOfWorkTest, InsideAnAllOrNothingUnitAnUndonePartUndoesTheWhole) {
    const QSqlDatabase db = SqliteService::db();
    {
        UnitOfWork sale(db, UnitOfWork::AllOrNothing{});
        ASSERT_TRUE(sale.isOpen());
        category("أ");
        {
            UnitOfWork part(db);
            ASSERT_TRUE(part.isOpen());
            EXPECT_TRUE(UnitOfWork::isInsideUnit(db));
            category("ب");
            ASSERT_TRUE(part.commit());
        }
        {
            UnitOfWork part(db);
            category("ج");
        }  // left without its commit
        EXPECT_EQ(count("categories"), 3) << "a part cannot take back its own rows alone";
        EXPECT_FALSE(sale.commit());
        EXPECT_FALSE(sale.lastError().isEmpty());
    }
    EXPECT_EQ(count("categories"), 0);
    EXPECT_FALSE(UnitOfWork::isInsideUnit(db));

    {
        UnitOfWork sale(db, UnitOfWork::AllOrNothing{});
        category("د");
        {
            UnitOfWork part(db);
            category("ه");
            ASSERT_TRUE(part.commit());
        }
        ASSERT_TRUE(sale.commit()) << sale.lastError().toStdString();
    }
    // Once it has ended, the next units nest as savepoints again.
    {
        UnitOfWork outer(db);
        category("و");
        {
            UnitOfWork inner(db);
            category("ز");
        }
        ASSERT_TRUE(outer.commit());
    }
    SqliteService::close();
    EXPECT_EQ(rows("SELECT name_ar FROM categories ORDER BY id"), (QList<QVariantList>{{"د"}, {"ه"}, {"و"}}));
}

// A kept statement binds its values in the order of its marks, whatever its
// text holds besides; a text that names its placeholders takes its values by
// position, and values that do not match the marks are refused, also when
// the statement ran before.
TEST_F(UnitOfWorkTest, KeptStatementsBindTheirValuesInTheOrderOfTheirMarks) {
    const QSqlDatabase db = SqliteService::db();
    SqlStatementCache statements;
    struct Case {
        const char* sql;
        QVariantList values;
        QVariantList row;
    };
    const QList<Case> cases = {
        {"SELECT ?, ?, ?", {1, QStringLiteral("ب"), 2.5}, {1, QStringLiteral("ب"), 2.5}},
        {"SELECT ? || '?', 'it''s ?' || ?, \"?\" FROM (SELECT 7 AS \"?\")", {QStringLiteral("a"), QStringLiteral("b")},
         {QStringLiteral("a?"), QStringLiteral("it's ?b"), 7}},
        {"SELECT ? /* or ? */, ? -- and ?\n", {1, 2}, {1, 2}},
        {"SELECT :second, :first", {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        for (int run = 0; run < 2; ++run) {
            QSqlQuery& q = statements.run(db, QString::fromUtf8(c.sql), c.values);
            ASSERT_TRUE(q.next());
            QVariantList row;
            for (int i = 0; i < c.row.size(); ++i) row.append(q.value(i));
            q.finish();
            EXPECT_EQ(row, c.row) << "run " << run;
        }
    }
    // Run again short of a value, it would take the one bound the last time.
    statements.run(db, QStringLiteral("SELECT ?, ?"), {1, 2}).finish();
    EXPECT_THROW(statements.run(db, QStringLiteral("SELECT ?, ?"), {3}), SqlRunner::Error);
    EXPECT_THROW(statements.run(db, QStringLiteral("SELECT ?"), {1, 2}), SqlRunner::Error);
}

// A kept statement's rows come as maps named by a reader kept with it, run
// after run, whatever the number of rows each run finds.
TEST_F(UnitOfWorkTest, KeptStatementsReadTheirRowsAsMapsRunAfterRun) {
    const QSqlDatabase db = SqliteService::db();
    SqlRunner::exec(db, QStringLiteral("CREATE TABLE kept_rows (a INTEGER, b TEXT)"));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO kept_rows (a, b) VALUES (1, 'x'), (2, 'y')"));
    SqlStatementCache statements;
    const QString sql = QStringLiteral("SELECT t.* FROM kept_rows t WHERE a >= ? ORDER BY a");
    const QVariantMap first{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    const QVariantMap second{{QStringLiteral("a"), 2}, {QStringLiteral("b"), QStringLiteral("y")}};
    EXPECT_EQ(statements.rows(db, sql, {1}), (QList<QVariantMap>{first, second}));
    EXPECT_EQ(statements.firstRow(db, sql, {2}), second);
    EXPECT_EQ(statements.firstRow(db, sql, {3}), std::nullopt);
    EXPECT_EQ(statements.rows(db, sql, {3}), QList<QVariantMap>{});
    EXPECT_EQ(statements.rows(db, sql, {2}), QList<QVariantMap>{second});
    // Each read leaves the statement finished: the table can be written at once.
    EXPECT_TRUE(SqlRunner::tryExec(db, QStringLiteral("DROP TABLE kept_rows")));
}

// A shift's closing marks again, in the same unit, thousands of documents it
// has just marked: SQLite copies every page the statement changes aside, here
// far more than it keeps in memory, and that copy must reach its temporary
// file whole or the whole unit is lost.
TEST_F(UnitOfWorkTest, AUnitRewritingMegabytesItHasJustChangedCommits) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE scratch_marks (id INTEGER PRIMARY KEY, mark INTEGER CHECK (mark >= 0), body TEXT)")));
    {
        UnitOfWork fill(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO scratch_marks (mark, body) VALUES (0, ?)")));
        const QString body(1000, QLatin1Char('x'));
        for (int i = 0; i < 12000; ++i) {
            q.bindValue(0, body);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(fill.commit());
    }
    {
        UnitOfWork work(db);
        for (int mark = 1; mark <= 2; ++mark)
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE scratch_marks SET mark = %1").arg(mark)))
                << "mark " << mark << ": " << q.lastError().text().toStdString();
        ASSERT_TRUE(work.commit()) << work.lastError().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("scratch_marks"), QStringLiteral("mark = 2")), 12000);
}

// The speed indexes come on top of the version-21 schema: made at every open
// when missing, never unique, the version left at 21.
TEST_F(UnitOfWorkTest, SchemaAdditionsAreMadeAtEveryOpenAndListedApart) {
    const QStringList names = SchemaAdditions::names();
    ASSERT_FALSE(names.isEmpty());
    const auto present = [] {
        QStringList out;
        for (const QVariantList& r :
             rows("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ext\\_%' ESCAPE '\\' ORDER BY name"))
            out.append(r[0].toString());
        return out;
    };
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(present(), sorted);
    for (const QString& n : names) {
        EXPECT_TRUE(n.startsWith(QLatin1String(SchemaAdditions::kPrefix))) << n.toStdString();
        EXPECT_EQ(scalar("SELECT \"unique\" FROM pragma_index_list((SELECT tbl_name FROM sqlite_master WHERE name = ?)) "
                         "WHERE name = ?",
                         {n, n})
                      .toInt(),
                  0)
            << n.toStdString();
    }
    // The lookups the carts and the scanner make use them.
    const QString unitsPlan =
        rows("EXPLAIN QUERY PLAN SELECT * FROM items_units WHERE items_id = ? ORDER BY id", {1}).last().last().toString();
    EXPECT_TRUE(unitsPlan.contains("ext_idx_items_units_items_id")) << unitsPlan.toStdString();
    const QString barcodePlan = rows("EXPLAIN QUERY PLAN SELECT id FROM items WHERE barcode = ?", {"1"}).last().last().toString();
    EXPECT_TRUE(barcodePlan.contains("ext_idx_items_barcode")) << barcodePlan.toStdString();

    // A version-21 file without them (another program's, an older copy) gains
    // them at the next open and stays at version 21.
    for (const QString& n : names) run(QStringLiteral("DROP INDEX ") + n);
    SqliteService::close();
    EXPECT_EQ(present(), sorted);
    EXPECT_EQ(scalar("PRAGMA user_version").toInt(), 21);
}

}  // namespace
