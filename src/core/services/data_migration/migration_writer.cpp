#include "core/services/data_migration/migration_writer.h"

#include "core/functions/kill_points.h"
#include "core/services/data_migration/migration_json.h"
#include "core/services/sqlite/unit_of_work.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

void passPoint(const QString& name) { KillPoints::pass(KillPoints::Store::Migration, name); }

QString quoted(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QSet<QString> columnsOf(const QSqlDatabase& db, const QString& table) {
    QSet<QString> cols;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) return cols;
    while (q.next()) cols.insert(q.value(1).toString());
    return cols;
}

bool foreignKeysOn(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA foreign_keys")) && q.next() && q.value(0).toInt() == 1;
}

void setForeignKeys(const QSqlDatabase& db, bool on) {
    QSqlQuery q(db);
    q.exec(on ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

// The INSERT of one shape of row (the set of its written keys), prepared
// once and reused while the next rows have the same keys.
struct RowShape {
    QStringList keys;  // as they come in the JSON object (sorted)
    QList<int> writtenKeyIndex;
    std::unique_ptr<QSqlQuery> insert;
};

}  // namespace

MigrationWriter::Outcome MigrationWriter::write(const QSqlDatabase& db, const QList<Table>& tables) {
    Outcome out;
    if (UnitOfWork::isInsideUnit(db)) {
        out.errors.append(QStringLiteral("database: a transaction is already open"));
        return out;
    }
    const bool keysWereOn = foreignKeysOn(db);
    // Outside any transaction, or SQLite ignores it.
    setForeignKeys(db, false);
    if (foreignKeysOn(db)) {
        out.errors.append(QStringLiteral("database: foreign keys could not be switched off"));
        return out;
    }
    const auto restoreKeys = [&] {
        if (keysWereOn) setForeignKeys(db, true);
    };
    {
        UnitOfWork work(db);
        if (!work.isOpen()) {
            out.errors.append(QStringLiteral("database: ") + work.lastError());
            restoreKeys();
            return out;
        }
        QSet<QString> written;
        for (const Table& t : tables) {
            // No rows keep the local ones; no such local table takes none.
            if (t.rows.isEmpty()) continue;
            const QSet<QString> columns = columnsOf(db, t.name);
            if (columns.isEmpty()) continue;
            QSqlQuery del(db);
            if (!del.exec(QStringLiteral("DELETE FROM %1").arg(quoted(t.name)))) {
                out.errors.append(t.name + QStringLiteral(": ") + del.lastError().text());
                out.failedTables.append(t.name);
                break;
            }
            passPoint(QStringLiteral("table_cleared"));
            written.insert(t.name);
            RowShape shape;
            QString failure;
            for (qsizetype r = 0; r < t.rows.size() && failure.isEmpty(); ++r) {
                const QJsonValue v = t.rows.at(r);
                if (!v.isObject()) {
                    failure = QStringLiteral("row %1 is not an object").arg(r + 1);
                    break;
                }
                const QJsonObject row = v.toObject();
                const QStringList keys = row.keys();
                if (!shape.insert || keys != shape.keys) {
                    shape.keys = keys;
                    shape.writtenKeyIndex.clear();
                    QStringList names, marks;
                    for (int i = 0; i < keys.size(); ++i) {
                        if (keys[i] == QLatin1String("branch_id") || !columns.contains(keys[i])) continue;
                        shape.writtenKeyIndex.append(i);
                        names.append(quoted(keys[i]));
                        marks.append(QStringLiteral("?"));
                    }
                    shape.insert = std::make_unique<QSqlQuery>(db);
                    const QString sql =
                        names.isEmpty() ? QStringLiteral("INSERT OR REPLACE INTO %1 DEFAULT VALUES").arg(quoted(t.name))
                                        : QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                              .arg(quoted(t.name), names.join(QLatin1Char(',')),
                                                   marks.join(QLatin1Char(',')));
                    if (!shape.insert->prepare(sql)) {
                        failure = QStringLiteral("row %1: %2").arg(r + 1).arg(shape.insert->lastError().text());
                        break;
                    }
                }
                int bindAt = 0;
                for (const int i : shape.writtenKeyIndex)
                    shape.insert->bindValue(bindAt++, MigrationJson::toSqlite(row.value(keys[i])));
                if (!shape.insert->exec())
                    failure = QStringLiteral("row %1: %2").arg(r + 1).arg(shape.insert->lastError().text());
            }
            if (!failure.isEmpty()) {
                out.errors.append(t.name + QStringLiteral(": ") + failure);
                out.failedTables.append(t.name);
                break;
            }
            out.rowsWritten += t.rows.size();
            passPoint(QStringLiteral("rows_written"));
        }
        if (out.errors.isEmpty()) {
            // Broken references into or out of a written table undo the lot.
            QSqlQuery check(db);
            QHash<QString, int> broken;
            QStringList order;
            if (!check.exec(QStringLiteral("PRAGMA foreign_key_check"))) {
                out.errors.append(QStringLiteral("database: ") + check.lastError().text());
            } else {
                while (check.next()) {
                    const QString child = check.value(0).toString();
                    const QString parent = check.value(2).toString();
                    if (!written.contains(child) && !written.contains(parent)) continue;
                    if (!broken.contains(child)) order.append(child);
                    broken[child] += 1;
                }
            }
            for (const QString& table : order) {
                out.errors.append(QStringLiteral("%1: FOREIGN KEY constraint failed (%2 rows)").arg(table).arg(broken[table]));
                out.failedTables.append(table);
            }
        }
        if (out.errors.isEmpty()) {
            passPoint(QStringLiteral("before_commit"));
            if (!work.commit()) out.errors.append(QStringLiteral("database: ") + work.lastError());
        }
        if (!out.errors.isEmpty()) {
            work.rollback();
            out.rowsWritten = 0;
        }
    }
    restoreKeys();
    out.ok = out.errors.isEmpty();
    return out;
}
