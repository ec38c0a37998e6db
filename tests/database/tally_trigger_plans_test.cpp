// Every trigger that keeps a tally beside the schema runs inside the writer's
// own statement, so its cost is paid by every save: it must reach the rows it
// touches by their keys, whatever the file holds. SQLite plans a trigger's
// statements with the touched row's values unknown, as bound parameters: the
// plan of each statement, its NEW and OLD values taken as parameters, is the
// plan the trigger runs. A plan that walks a table, or reads it through an
// index by a constant (every credit invoice by its payment method), grows
// with the years however few rows the save touches.

#include "database_test.h"

#include "core/services/sqlite/monthly_totals.h"
#include "core/services/sqlite/schema_additions.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

namespace {

// The triggers of every kept tally, from the code's own lists.
QStringList keptTallyTriggers() {
    QStringList out;
    for (const SchemaAdditions::AddedTable& t : SchemaAdditions::tables())
        for (const SchemaAdditions::AddedTrigger& trigger : t.triggers) out.append(trigger.name);
    out.append(SchemaAdditions::dailyTotalsTriggers());
    out.append(MonthlyTotals::triggers());
    return out;
}

// A trigger's condition (as a SELECT) and the statements of its body, with
// every NEW.x and OLD.x a parameter.
QStringList statementsOf(const QString& triggerSql) {
    static const QRegularExpression begin(QStringLiteral("\\bBEGIN\\b"));
    static const QRegularExpression when(QStringLiteral("\\bWHEN\\b"));
    static const QRegularExpression row(QStringLiteral("\\b(NEW|OLD)\\.\\w+"));
    const qsizetype at = triggerSql.indexOf(begin);
    if (at < 0) return {};
    const QString head = triggerSql.left(at);
    QString body = triggerSql.mid(at + 5).trimmed();
    if (body.endsWith(QLatin1String("END"))) body.chop(3);
    QStringList out;
    const qsizetype w = head.indexOf(when);
    if (w >= 0) out.append(QStringLiteral("SELECT ") + head.mid(w + 4));
    // Split where a statement is complete, so that no ';' inside a text ends one.
    QString current;
    for (const QString& piece : body.split(QLatin1Char(';'))) {
        current += piece + QLatin1Char(';');
        if (sqlite3_complete(current.toUtf8().constData())) {
            if (!current.trimmed().remove(QLatin1Char(';')).isEmpty()) out.append(current.trimmed());
            current.clear();
        }
    }
    for (QString& s : out) s.replace(row, QStringLiteral("?"));
    return out;
}

// The columns a plan's constraints "(a=? AND b>?)" hold equal to a value.
QStringList equalColumns(const QString& constraints) {
    static const QRegularExpression equality(QStringLiteral("(\\w+)=\\?"));
    QStringList out;
    for (auto m = equality.globalMatch(constraints); m.hasNext();) out.append(m.next().captured(1));
    return out;
}

// Whether one of them is a key of the touched rows: the row id, an id
// column (id, *_id), or a tally's key.
bool keyedBy(const QStringList& columns) {
    for (const QString& column : columns)
        if (column == QLatin1String("rowid") || column == QLatin1String("id") || column == QLatin1String("tally") ||
            column.endsWith(QLatin1String("_id")) || column.endsWith(QLatin1String("_key")))
            return true;
    return false;
}

// How many columns the primary key (or unique key) a search goes through
// has: that of the table `table` ("USING PRIMARY KEY", a table without row
// ids) or of the index `index` (SQLite's own, "sqlite_autoindex_..."); 0
// for any other index.
int keyWidth(const QString& table, const QString& index) {
    QSqlQuery q(SqliteService::db());
    if (index.isEmpty())
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk > 0"));
    else if (index.startsWith(QLatin1String("sqlite_autoindex_")))
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_index_info(?)"));
    else
        return 0;
    q.addBindValue(index.isEmpty() ? table : index);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// The plan's rows that do not go by the touched rows' keys: a walk of a
// stored table, a search that no key of theirs narrows, or one through part
// of a primary key (every row under its first columns).
QStringList unkeyedRowsOf(const QStringList& plan) {
    static const QRegularExpression subquery(QStringLiteral("^(MATERIALIZE|CO-ROUTINE) (\\w+)"));
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)"));
    static const QRegularExpression search(
        QStringLiteral("^SEARCH (\\w+) USING (?:(PRIMARY KEY)|(?:COVERING )?INDEX (\\w+)|.*) \\((.*)\\)"));
    QSet<QString> subqueries;
    QStringList out;
    for (const QString& detail : plan) {
        if (const auto m = subquery.match(detail); m.hasMatch()) subqueries.insert(m.captured(2));
        if (const auto m = scan.match(detail); m.hasMatch()) {
            if (detail != QLatin1String("SCAN CONSTANT ROW") && !subqueries.contains(m.captured(1))) out.append(detail);
            continue;
        }
        const auto s = search.match(detail);
        if (!s.hasMatch() || subqueries.contains(s.captured(1))) continue;
        const QStringList equal = equalColumns(s.captured(4));
        const int width = s.captured(2).isEmpty() && s.captured(3).isEmpty() ? 0 : keyWidth(s.captured(1), s.captured(3));
        if (!keyedBy(equal) || equal.size() < width) out.append(detail);
    }
    return out;
}

class TallyTriggerPlans : public DatabaseTest {};

// Each kept tally's trigger (all of them, listed from the code) is in the
// file, and each of its statements reads only by the keys of the rows it touches.
TEST_F(TallyTriggerPlans, EveryKeptTallyGoesByTheTouchedRowsKeys) {
    ASSERT_TRUE(SqliteService::db().isOpen());
    const QStringList triggers = keptTallyTriggers();
    ASSERT_FALSE(triggers.isEmpty());
    for (const QString& name : triggers) {
        const QString sql = scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {name})
                                .toString();
        ASSERT_FALSE(sql.isEmpty()) << name.toStdString() << " is not in the file";
        const QStringList statements = statementsOf(sql);
        EXPECT_FALSE(statements.isEmpty()) << name.toStdString();
        for (const QString& statement : statements) {
            QSqlQuery q(SqliteService::db());
            ASSERT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
                << name.toStdString() << ": " << q.lastError().text().toStdString() << "\n" << statement.toStdString();
            for (qsizetype i = statement.count(QLatin1Char('?')); i > 0; --i) q.addBindValue(QVariant());
            ASSERT_TRUE(q.exec()) << name.toStdString() << ": " << q.lastError().text().toStdString();
            QStringList plan;
            while (q.next()) plan.append(q.value(3).toString());
            EXPECT_EQ(unkeyedRowsOf(plan), QStringList())
                << name.toStdString() << "\n" << statement.toStdString() << "\n" << plan.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
