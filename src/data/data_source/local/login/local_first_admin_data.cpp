/*
 * Tells whether the user table is empty and writes the first administrator into it. createAdmin
 * goes from the cheap refusals to the database work: open handle, usable password, hash, then one
 * unit of work that looks at the table again and inserts. Failures come back as nullopt or Error,
 * with the reason in the optional error text.
 */
#include "data/data_source/local/login/local_first_admin_data.h"

#include "core/functions/password_hash.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/model/managers_model.h"

#include <QSqlQuery>

namespace {

void setError(QString* out, const QString& why) {
    if (out) *out = why;
}

// The fallback text keeps the caller from getting a failure with an empty reason.
QString openError() {
    const QString why = SqliteService::lastError();
    return why.isEmpty() ? QStringLiteral("the local database could not be opened") : why;
}

}  // namespace

// Callers must keep nullopt apart from false: an unreadable database is not an empty one.
std::optional<bool> LocalFirstAdminData::hasAnyUser(QString* error) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        setError(error, openError());
        return std::nullopt;
    }
    QSqlQuery q(db);
    // EXISTS gives one row even for an empty table, so a missing row here means an error, not "no
    // users".
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM myadmin)")) || !q.next()) {
        setError(error, q.lastError().text());
        return std::nullopt;
    }
    return q.value(0).toInt() != 0;
}

LocalFirstAdminData::Result LocalFirstAdminData::createAdmin(const QString& userName, const QString& name,
                                                             const QString& password, QString* error) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        setError(error, openError());
        return Result::Error;
    }
    if (password.trimmed().isEmpty()) {
        // The sign-in trims what is typed: a blank password could never be matched.
        setError(error, QStringLiteral("a blank password is refused"));
        return Result::Error;
    }
    // Hashed before the unit of work opens, so no transaction is held during the hashing.
    const QString hash = PasswordHash::hash(password);
    if (hash.isEmpty()) {
        setError(error, QStringLiteral("the password could not be hashed"));
        return Result::Error;
    }
    UnitOfWork tx(db);
    if (!tx.isOpen()) {
        setError(error, tx.lastError());
        return Result::Error;
    }
    QSqlQuery q(db);
    // Asked again inside the unit, because an earlier answer from hasAnyUser may be out of date by
    // now; the check and the insert belong to one transaction.
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM myadmin)")) || !q.next()) {
        setError(error, q.lastError().text());
        return Result::Error;
    }
    // Nothing has been written yet, so leaving without a commit loses nothing; error is left
    // untouched because this is not a failure.
    if (q.value(0).toInt() != 0) return Result::AlreadyHasUsers;

    // Every local flag except the credit-limit override, which administrators
    // pass by their type.
    QStringList flags = ManagersModel::localFlagKeys();
    flags.removeAll(QStringLiteral("can_override_credit_limit"));
    // The two texts must grow in step. Only the first three columns are bound; the type, the
    // active mark and the flags are literals, so a flag adds its name to one text and ", 1" to the
    // other without changing the bound values.
    QString columns = QStringLiteral("user_name, name, password, user_type, is_active");
    QString marks = QStringLiteral("?, ?, ?, 'admin', 1");
    for (const QString& f : flags) {
        columns += QStringLiteral(", ") + f;  // fixed names from the model, never input
        marks += QStringLiteral(", 1");
    }
    QSqlQuery ins(db);
    try {
        SqlRunner::runForward(ins, QStringLiteral("INSERT INTO myadmin (") + columns + QStringLiteral(") VALUES (") + marks +
                                       QLatin1Char(')'),
                              {userName, name.isEmpty() ? QStringLiteral("المدير") : name, hash});
    } catch (const SqlRunner::Error&) {
        // The reason is read from the statement itself, which is why ins is declared outside the
        // try.
        setError(error, ins.lastError().text());
        return Result::Error;
    }
    // The administrator exists only once this succeeds; a failed commit is reported as Error,
    // never as Created.
    if (!tx.commit()) {
        setError(error, tx.lastError());
        return Result::Error;
    }
    return Result::Created;
}
