#include "core/services/data_migration/migration_writer.h"

#include "core/functions/kill_points.h"
#include "core/services/data_migration/migration_json.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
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
    try {
        const QStringList names = SqlRunner::tableColumns(db, table);
        return QSet<QString>(names.cbegin(), names.cend());
    } catch (const SqlRunner::Error&) {
        return {};
    }
}

bool foreignKeysOn(const QSqlDatabase& db) {
    try {
        return SqlRunner::scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt() == 1;
    } catch (const SqlRunner::Error&) {
        return false;
    }
}

void setForeignKeys(const QSqlDatabase& db, bool on) {
    SqlRunner::tryExec(db, on ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

// The INSERT of one shape of row (the set of its written keys), prepared
// once and reused while the next rows have the same keys.
struct RowShape {
    QStringList keys;  // as they come in the JSON object (sorted)
    QList<int> writtenKeyIndex;
    std::unique_ptr<SqlRunner::Batch> insert;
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
            try {
                SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(quoted(t.name)));
            } catch (const SqlRunner::Error& e) {
                out.errors.append(t.name + QStringLiteral(": ") + e.message());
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
                    shape.insert.reset();
                    const QString sql =
                        names.isEmpty() ? QStringLiteral("INSERT OR REPLACE INTO %1 DEFAULT VALUES").arg(quoted(t.name))
                                        : QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                              .arg(quoted(t.name), names.join(QLatin1Char(',')),
                                                   marks.join(QLatin1Char(',')));
                    try {
                        shape.insert = std::make_unique<SqlRunner::Batch>(db, sql);
                    } catch (const SqlRunner::Error& e) {
                        failure = QStringLiteral("row %1: %2").arg(r + 1).arg(e.message());
                        break;
                    }
                }
                QVariantList values;
                for (const int i : shape.writtenKeyIndex) values.append(MigrationJson::toSqlite(row.value(keys[i])));
                try {
                    shape.insert->run(values);
                } catch (const SqlRunner::Error& e) {
                    failure = QStringLiteral("row %1: %2").arg(r + 1).arg(e.message());
                }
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
            QHash<QString, int> broken;
            QStringList order;
            try {
                QSqlQuery check = SqlRunner::forwardQuery(db, QStringLiteral("PRAGMA foreign_key_check"));
                while (check.next()) {
                    const QString child = check.value(0).toString();
                    const QString parent = check.value(2).toString();
                    if (!written.contains(child) && !written.contains(parent)) continue;
                    if (!broken.contains(child)) order.append(child);
                    broken[child] += 1;
                }
            } catch (const SqlRunner::Error& e) {
                out.errors.append(QStringLiteral("database: ") + e.message());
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
