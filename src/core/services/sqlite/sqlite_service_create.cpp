// Creation of a new local database: tables, indexes and seed rows, all inside
// the exclusive transaction that SqliteService opened.

#include "core/services/sqlite_service.h"

#include "core/services/sqlite/local_schema.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite/sql_runner.h"

#include <QDate>
#include <QHash>

using SqlRunner::console;

namespace {

QString utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// A null parent lookup gives NULL, which is what a root wants.
QVariant optionalText(const char* text) { return text ? QVariant(QString::fromUtf8(text)) : QVariant(); }

}  // namespace

// Each step relies on the one before it: indexes need their tables, and the base permissions must
// go in before the chart step adds the accounting ones, because _seedPermissions does nothing once
// the table has a row. Swapping the two would leave out the base permissions and all the role
// grants.
void SqliteService::_onCreate(QSqlDatabase& db, int version) {
    Q_UNUSED(version)
    console(QStringLiteral("🔨 إنشاء جداول قاعدة البيانات..."));
    try {
        for (const QString& table : LocalSchema::creationOrder()) {
            SqlRunner::exec(db, LocalSchema::createTableSql(table));
            // The settings row goes in during the loop, right after the table named by
            // kSettingsRowAfter, so zatca_settings must stand no later than that table in the
            // creation order.
            if (table == QLatin1String(LocalSchema::kSettingsRowAfter)) {
                SqlRunner::exec(db, QStringLiteral("INSERT INTO zatca_settings (country, isActive, icvCounter) VALUES (?, ?, ?)"),
                                {QStringLiteral("SA"), 0, 0});
            }
        }
        _createIndexes(db);
        _seedPermissions(db);
        _seedChartAndPeriods(db);
        console(QStringLiteral("✅ تم إنشاء دليل الحسابات بنجاح"));
        console(QStringLiteral("✅ تم إنشاء جميع الجداول بنجاح"));
    } catch (const SqlRunner::Error& e) {
        console(QStringLiteral("❌ خطأ في إنشاء الجداول: ") + e.message());
        console(QStringLiteral("Stack trace: ") + e.statement());
        // Rethrows the same object, so the code that opened the transaction learns of the failure
        // and still has the message and the statement.
        throw;
    }
}

void SqliteService::_createIndexes(QSqlDatabase& db) {
    console(QStringLiteral("🔨 إنشاء الفهارس..."));
    for (const LocalSchema::IndexDef& index : LocalSchema::indexes()) SqlRunner::exec(db, LocalSchema::createIndexSql(index));
    console(QStringLiteral("✅ تم إنشاء الفهارس بنجاح"));
}

void SqliteService::_seedPermissions(QSqlDatabase& db) {
    if (SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM permissions")).toLongLong() > 0) return;
    // OR IGNORE passes over a row that breaks a uniqueness rule and carries on with the rest.
    SqlRunner::Batch insert(db, QStringLiteral("INSERT OR IGNORE INTO permissions "
                                               "(permission_code, permission_name_ar, permission_name_en, module) "
                                               "VALUES (?, ?, ?, ?)"));
    for (const LocalSeeds::Permission& p : LocalSeeds::basePermissions())
        insert.run({utf8(p.code), utf8(p.nameAr), utf8(p.nameEn), utf8(p.module)});
    // Must follow the inserts, because the grants are built from the ids read back from the table.
    _seedRolePermissions(db);
}

// Turns a grant into the eight values of the insert. The flags are picked by name because
// RoleFlags declares them in another order; a swapped pair would raise no error and would simply
// store the wrong rights.
QVariantList SqliteService::_rp(int roleId, qint64 permissionId, const LocalSeeds::RoleFlags& flags) {
    // Column order of the insert below: create, read, update, delete, approve, post.
    return {roleId, permissionId, flags.c, flags.r, flags.u, flags.d, flags.a, flags.p};
}

void SqliteService::_seedRolePermissions(QSqlDatabase& db) {
    QHash<QString, qint64> idByCode;
    QList<qint64> idsInOrder;
    {
        // The inner block destroys the query before the inserts begin, so no read of permissions
        // stays open while role_permissions is written.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // This query bypasses the SqlRunner helpers, so its failure is wrapped in an Error by
        // hand; otherwise creation would go on with no grants at all.
        if (!q.exec(QStringLiteral("SELECT id, permission_code FROM permissions ORDER BY id")))
            throw SqlRunner::Error(SqlRunner::describe(q.lastError()), q.lastQuery());
        while (q.next()) {
            idByCode.insert(q.value(1).toString(), q.value(0).toLongLong());
            idsInOrder.append(q.value(0).toLongLong());
        }
    }

    SqlRunner::Batch insert(db, QStringLiteral("INSERT OR IGNORE INTO role_permissions "
                                               "(role_id, permission_id, can_create, can_read, can_update, can_delete, "
                                               "can_approve, can_post) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    constexpr LocalSeeds::RoleFlags kEverything{.a = 1, .c = 1, .d = 1, .p = 1, .r = 1, .u = 1};
    // Role 1 gets every right on each permission stored so far, whatever roleGrants lists. It goes
    // first, so where the table allows one row per role and permission, a later grant for role 1
    // is ignored and cannot narrow it.
    for (qint64 id : idsInOrder) insert.run(_rp(1, id, kEverything));
    for (const LocalSeeds::RoleGrant& g : LocalSeeds::roleGrants()) {
        const auto it = idByCode.constFind(utf8(g.permissionCode));
        // A grant whose code is not in the table is skipped without a message, so a misspelt code
        // shows only as a missing right.
        if (it == idByCode.constEnd()) continue;
        insert.run(_rp(g.role, it.value(), g.flags));
    }
}

void SqliteService::_seedChartAndPeriods(QSqlDatabase& db) {
    SqlRunner::Batch types(db, QStringLiteral("INSERT INTO account_types (code, name_ar, name_en, nature, sort_order) "
                                              "VALUES (?, ?, ?, ?, ?)"));
    for (const LocalSeeds::AccountType& t : LocalSeeds::accountTypes())
        types.run({utf8(t.code), utf8(t.nameAr), utf8(t.nameEn), utf8(t.nature), t.sortOrder});

    // Turns the parent's code into its id at the moment of the insert. A parent must therefore
    // come before its children in the seed list: a child placed first would find no row, get a
    // NULL parent and become a root without any error.
    const QString parentById = QStringLiteral("(SELECT id FROM accounts WHERE code = ?)");
    // Leaves is_system, allow_manual_entry, is_active and description to the table's column
    // defaults; the statement below sets all four itself.
    SqlRunner::Batch plain(db, QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, "
                                              "account_type, account_nature, is_parent) VALUES (?, ?, ?, ") +
                                   parentById + QStringLiteral(", ?, ?, ?, ?)"));
    SqlRunner::Batch spelled(db, QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, "
                                                "account_type, account_nature, is_parent, is_system, "
                                                "allow_manual_entry, is_active, description) VALUES (?, ?, ?, ") +
                                     parentById + QStringLiteral(", ?, ?, ?, ?, ?, 0, 1, ?)"));
    for (const LocalSeeds::Account& a : LocalSeeds::accounts()) {
        // These eight values serve both statements, in the order of their marks. The longer one
        // takes two more, is_system and description; the 0 and 1 between them are literals and use
        // up no value, which makes ten.
        QVariantList row{utf8(a.code), utf8(a.nameAr), utf8(a.nameEn), optionalText(a.parentCode),
                         a.level,      utf8(a.type),   utf8(a.nature), a.isParent};
        if (a.explicitFlags) {
            row << a.isSystem << optionalText(a.description);
            spelled.run(row);
        } else {
            plain.run(row);
        }
    }

    // The parent is found as for accounts, so here too a parent must be listed before its
    // children.
    SqlRunner::Batch centers(db, QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en, parent_id, level) "
                                                "VALUES (?, ?, ?, (SELECT id FROM cost_centers WHERE code = ?), ?)"));
    for (const LocalSeeds::CostCenter& c : LocalSeeds::costCenters())
        centers.run({utf8(c.code), utf8(c.nameAr), utf8(c.nameEn), optionalText(c.parentCode), c.level});

    SqlRunner::Batch periods(db, QStringLiteral("INSERT INTO accounting_periods (period_name, period_type, start_date, "
                                                "end_date, fiscal_year, period_number, status) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    const QStringList& months = LocalSeeds::periodMonthNames();
    // n is both the calendar month and the period number, while the names are indexed from 0. The
    // list can hold at most twelve names, since a thirteenth would give an invalid date.
    for (int n = 1; n <= months.size(); ++n) {
        const QDate first(LocalSeeds::kPeriodsYear, n, 1);
        // Stepping to the next month and back a day finds the month's length without a table: 1
        // February goes to 1 March and back to the 28th or 29th, and 1 December passes through 1
        // January to the 31st.
        const QDate last = first.addMonths(1).addDays(-1);
        periods.run({months.at(n - 1) + QLatin1Char(' ') + QString::number(LocalSeeds::kPeriodsYear),
                     QStringLiteral("monthly"), first.toString(Qt::ISODate), last.toString(Qt::ISODate),
                     LocalSeeds::kPeriodsYear, n, QStringLiteral("open")});
    }

    // A plain INSERT, unlike the one for the base permissions: a row that breaks a constraint
    // throws and ends the creation instead of being passed over.
    SqlRunner::Batch permissions(db, QStringLiteral("INSERT INTO permissions (permission_code, permission_name_ar, "
                                                    "permission_name_en, module) VALUES (?, ?, ?, ?)"));
    for (const LocalSeeds::Permission& p : LocalSeeds::accountingPermissions())
        permissions.run({utf8(p.code), utf8(p.nameAr), utf8(p.nameEn), utf8(p.module)});
}
