/*
 * Reads and writes the rows of the local users, checking two rules before a write: a user name
 * belongs to one row, and an active administrator has to remain. Each operation takes the shared
 * connection through openDb(), runs its checks as separate queries and only then changes the
 * table. The writes answer with one int: a positive number is a new id or a row count, zero means
 * no row changed, and the negative constants tell a refusal from a database error. A check that
 * cannot be answered ends the call, so no write follows it.
 */
#include "data/data_source/local/managers_data/local_managers_data.h"
#include "data/data_source/local/local_row_columns.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include "core/services/sqlite_service.h"
#include "data/model/managers_model.h"

#include <QSqlQuery>

namespace {

QSqlDatabase openDb() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return {};
    return db;
}

// Whether another row holds the name; nullopt on a database error.
std::optional<bool> nameTaken(QSqlDatabase& db, const QString& userName, const QVariant& exceptId) {
    // A null exceptId, passed by an add, makes the second condition true for every row; an edit
    // passes its own id, so a row keeping its name does not collide with itself.
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db, QStringLiteral("SELECT 1 FROM myadmin WHERE user_name = ? AND (? IS NULL OR id <> ?) LIMIT 1"),
        {userName, exceptId, exceptId});
    if (!q) return std::nullopt;
    return q->next();
}

// A flag may be text, a number or a bool: the text forms 1 and true count as on, anything else, an
// empty value included, as off.
bool on(const QVariant& v) { return v.toString() == QLatin1String("1") || v.toString() == QLatin1String("true"); }

}  // namespace

const QStringList& LocalManagersData::writableColumns() {
    static const QStringList cols = [] {
        QStringList c = {QStringLiteral("user_name"), QStringLiteral("name"), QStringLiteral("password"),
                         QStringLiteral("user_type"), QStringLiteral("is_active")};
        c += ManagersModel::localFlagKeys();
        return c;
    }();
    return cols;
}

std::optional<QList<QVariantMap>> LocalManagersData::getData() const {
    QSqlDatabase db = openDb();
    if (!db.isValid()) return std::nullopt;
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(db, QStringLiteral("SELECT * FROM myadmin"));
    if (!q) return std::nullopt;
    return SqlRunner::rows(*q);
}

int LocalManagersData::addData(const QVariantMap& row) const {
    QSqlDatabase db = openDb();
    if (!db.isValid()) return kDbError;
    const std::optional<bool> taken = nameTaken(db, row.value(QStringLiteral("user_name")).toString(), QVariant());
    if (!taken) return kDbError;
    if (*taken) return kNameTaken;
    const LocalRowColumns written = LocalRowColumns::of(row, writableColumns());
    const std::optional<QSqlQuery> q =
        SqlRunner::tryForwardQuery(db, written.insertSql(QStringLiteral("myadmin")), written.values);
    if (!q) return kDbError;
    return q->lastInsertId().toInt();
}

std::optional<bool> LocalManagersData::isLastActiveAdmin(const QString& id) {
    QSqlDatabase db = openDb();
    if (!db.isValid()) return std::nullopt;
    // The first count is 1 when this id is an active administrator, the second counts all of them.
    // With two active ones the answer is 1 and 2, so false; an unknown or inactive id gives 0
    // first, also false.
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db,
        QStringLiteral("SELECT (SELECT COUNT(*) FROM myadmin WHERE id = ? AND user_type = 'admin' AND is_active = 1), "
                       "(SELECT COUNT(*) FROM myadmin WHERE user_type = 'admin' AND is_active = 1)"),
        {id});
    if (!q || !q->next()) return std::nullopt;
    return q->value(0).toInt() == 1 && q->value(1).toInt() == 1;
}

int LocalManagersData::editData(const QVariantMap& row) const {
    QSqlDatabase db = openDb();
    if (!db.isValid()) return kDbError;
    const QString id = row.value(QStringLiteral("id")).toString();
    if (row.contains(QStringLiteral("user_name"))) {
        const std::optional<bool> taken = nameTaken(db, row.value(QStringLiteral("user_name")).toString(), id);
        if (!taken) return kDbError;
        if (*taken) return kNameTaken;
    }
    // An absent key leaves its column as it is, so only a type other than administrator or an
    // is_active that is off needs the last-administrator check.
    const bool demotes = (row.contains(QStringLiteral("user_type")) &&
                          row.value(QStringLiteral("user_type")).toString() != ManagersModel::kAdmin) ||
                         (row.contains(QStringLiteral("is_active")) && !on(row.value(QStringLiteral("is_active"))));
    if (demotes) {
        const std::optional<bool> last = isLastActiveAdmin(id);
        if (!last) return kDbError;
        if (*last) return kLastAdmin;
    }
    const LocalRowColumns written = LocalRowColumns::of(row, writableColumns());
    // With no writable key there would be nothing between SET and WHERE, which is not valid SQL.
    if (written.columns.isEmpty()) return 0;
    // The id is bound last because its placeholder follows those of the assignments.
    const std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db, QStringLiteral("UPDATE myadmin SET %1 WHERE id = ?").arg(written.assignments().join(QStringLiteral(", "))),
        written.values + QVariantList{id});
    if (!q) return kDbError;
    return q->numRowsAffected();
}

int LocalManagersData::deleteData(const QString& id) const {
    QSqlDatabase db = openDb();
    if (!db.isValid()) return kDbError;
    const std::optional<bool> last = isLastActiveAdmin(id);
    if (!last) return kDbError;
    if (*last) return kLastAdmin;
    const std::optional<QSqlQuery> q =
        SqlRunner::tryForwardQuery(db, QStringLiteral("UPDATE myadmin SET is_active = 0 WHERE id = ?"), {id});
    if (!q) return kDbError;
    return q->numRowsAffected();
}
