/*
 * Creates a full-text index beside a table, with triggers that carry later inserts, deletes and
 * updates into it. ensure checks the names, returns early if the index table exists, and otherwise
 * runs all the creation steps in one transaction. Failures return false, with a message where the
 * caller passed a place for it.
 */
#include "core/table/fts_trigram_index.h"

#include "core/table/sql_identifier.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

bool run(QSqlDatabase& db, const QString& sql, QString* error) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    if (error) *error = q.lastError().text();
    return false;
}

QString joined(const QString& prefix, const QStringList& columns) {
    QStringList out;
    for (const QString& c : columns) out.append(prefix + c);
    return out.join(QStringLiteral(", "));
}

}  // namespace

bool FtsTrigramIndex::ensure(QSqlDatabase db, const QString& table, const QString& keyColumn,
                             const QStringList& columns, QString* error) {
    if (columns.isEmpty()) {
        if (error) *error = QStringLiteral("no columns to index");
        return false;
    }
    // Names cannot be bound as SQL parameters and are pasted into the statements below, so each
    // must pass the identifier check first.
    for (const QString& n : QStringList{table, keyColumn} + columns) {
        if (!isSqlIdentifier(n)) {
            if (error) *error = QStringLiteral("not a plain SQL name: ") + n;
            return false;
        }
    }
    const QString fts = nameFor(table);
    QSqlQuery exists(db);
    exists.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    exists.addBindValue(fts);
    if (!exists.exec()) {
        if (error) *error = exists.lastError().text();
        return false;
    }
    // Only the name is looked up: an existing index keeps the columns it was created with,
    // whatever list is passed now.
    if (exists.next()) return true;

    const QString cols = columns.join(QStringLiteral(", "));
    const QString fresh = joined(QStringLiteral("new."), columns);
    // FTS5 keeps no copy of the texts here, so its 'delete' command must be given the old values
    // to find the trigrams to remove. For columns a and b this is "old.a, old.b".
    const QString stale = joined(QStringLiteral("old."), columns);
    // External content: the index keeps only its trigrams, the texts stay in the table.
    const QString drop = QStringLiteral("INSERT INTO %1(%1, rowid, %2) VALUES('delete', old.%3, %4);").arg(fts, cols, keyColumn, stale);
    const QString add = QStringLiteral("INSERT INTO %1(rowid, %2) VALUES(new.%3, %4);").arg(fts, cols, keyColumn, fresh);
    // An update removes the old texts before adding the new ones. The final 'rebuild' reads in the
    // rows that were there before the triggers.
    const QStringList steps{
        QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', content_rowid='%4', tokenize='trigram')")
            .arg(fts, cols, table, keyColumn),
        QStringLiteral("CREATE TRIGGER %1_ai AFTER INSERT ON %2 BEGIN %3 END").arg(fts, table, add),
        QStringLiteral("CREATE TRIGGER %1_ad AFTER DELETE ON %2 BEGIN %3 END").arg(fts, table, drop),
        QStringLiteral("CREATE TRIGGER %1_au AFTER UPDATE ON %2 BEGIN %3 %4 END").arg(fts, table, drop, add),
        QStringLiteral("INSERT INTO %1(%1) VALUES('rebuild')").arg(fts),
    };
    // All or nothing: a table left behind without its triggers would be found by the next call and
    // taken as finished.
    if (!db.transaction()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    for (const QString& sql : steps) {
        if (!run(db, sql, error)) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}
