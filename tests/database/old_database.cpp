/*
 * Writes database files in old schema shapes and gives tests small helpers to query and change
 * them. build() picks a frozen SQL text, splits it into statements, adds undo steps for the
 * versions in between, and runs it all in one transaction that also stamps the version. The
 * path-based helpers that use SQL each open a connection of their own through withConnection() and
 * close it again, so no connection is left holding the file between calls. Failures are reported
 * as test failures, not returned.
 */
#include "old_database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace OldDatabase {

namespace {

// The shapes that releases at versions 12, 15 and 20 left behind, kept as
// text of their own and never derived from today's schema code.
const char kSchemaV12[] =
#include "fixtures/schema_v12.sql"
    ;
const char kSchemaV15[] =
#include "fixtures/schema_v15.sql"
    ;
const char kSchemaV20[] =
#include "fixtures/schema_v20.sql"
    ;

// The frozen text's statements: each ends with ";" at the end of a line;
// comment lines are dropped.
QStringList statementsOf(const char* text) {
    // Splitting goes by line and knows no SQL: a ";" in mid-line does not split, while one at the
    // end of a line always does. A statement in the fixtures must therefore hold no inner line
    // that ends in ";".
    QStringList out;
    QString current;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--"))) continue;
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            out.append(current.trimmed());
            current.clear();
        }
    }
    // Keeps a last statement that has no closing ";".
    if (!current.trimmed().isEmpty()) out.append(current.trimmed());
    return out;
}

// Versions between the frozen ones: the version-20 text with the later steps
// undone, newest first. (Undoing step 17 leaves a gap in the account ids
// where 5900 was; nothing reads those ids.)
QStringList undoneDownTo(int version) {
    // The steps add up: 20 undoes nothing, 18 gives the two tax_inclusive drops and the account
    // update, and 16 gives all seven statements.
    QStringList undo;
    if (version < 20)
        undo << QStringLiteral("ALTER TABLE sales_invoices DROP COLUMN tax_inclusive")
             << QStringLiteral("ALTER TABLE purchases_invoices DROP COLUMN tax_inclusive");
    if (version < 19) undo << QStringLiteral("UPDATE accounts SET is_parent = 1 WHERE code = '1112'");
    if (version < 18)
        undo << QStringLiteral("ALTER TABLE customers_payments DROP COLUMN under_account")
             << QStringLiteral("ALTER TABLE supplier_payments DROP COLUMN under_account");
    if (version < 17)
        undo << QStringLiteral("DROP TABLE customer_write_offs") << QStringLiteral("DELETE FROM accounts WHERE code = '5900'");
    return undo;
}

template <typename Body>
void withConnection(const QString& path, Body body) {
    // A fresh name for each call keeps connections apart in Qt's global list, where adding a name
    // twice replaces the earlier connection.
    const QString name = QStringLiteral("old_db_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

void run(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    // A failed assert leaves only this function; the caller goes on to its next statement, with
    // the test already marked as failed.
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void build(const QString& path, int version, const std::function<void(QSqlDatabase&)>& adjust) {
    QStringList statements;
    // A version below 12 gets the version-12 tables but is still stamped with the number asked
    // for. Versions 13, 14 and those above 20 fall through to the failure below, and no file is
    // made.
    if (version <= 12) {
        statements = statementsOf(kSchemaV12);
    } else if (version == 15) {
        statements = statementsOf(kSchemaV15);
    } else if (version >= 16 && version <= 20) {
        statements = statementsOf(kSchemaV20) + undoneDownTo(version);
    } else {
        ADD_FAILURE() << "no old shape kept for version " << version;
        return;
    }
    withConnection(path, [&](QSqlDatabase& db) {
        run(db, QStringLiteral("BEGIN"));
        for (const QString& sql : statements) run(db, sql);
        if (adjust) adjust(db);
        run(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
        run(db, QStringLiteral("COMMIT"));
    });
}

void exec(const QString& path, const QString& sql, const QVariantList& values) {
    withConnection(path, [&](QSqlDatabase& db) { run(db, sql, values); });
}

QVariant scalar(const QString& path, const QString& sql, const QVariantList& values) {
    // Stays invalid when the query gives no row. The result leaves through a captured variable
    // because the ASSERT macros work only in functions that return void.
    QVariant result;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        if (q.next()) result = q.value(0);
    });
    return result;
}

QStringList columns(const QString& path, const QString& table) {
    QStringList names;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")));
        q.addBindValue(table);
        ASSERT_TRUE(q.exec());
        while (q.next()) names.append(q.value(0).toString());
    });
    return names;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened and an empty file both give an empty array.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace OldDatabase
