// Bringing an older local database up to the current version. Runs inside the
// exclusive transaction that SqliteService opened, with foreign keys off: any
// failure that is not marked as tolerated rolls the whole upgrade back and the
// file stays at its former version.

#include "core/services/sqlite_service.h"

#include "core/services/sqlite/local_schema.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSet>

using SqlRunner::console;

namespace {

// A statement whose failure is expected on some files (typically: the column is
// already there). It runs under a savepoint of its own so that a failure leaves
// nothing half done, and the upgrade goes on.
void tolerated(const QSqlDatabase& db, const QString& sql) {
    SqlRunner::exec(db, QStringLiteral("SAVEPOINT upgrade_statement"));
    if (!SqlRunner::tryExec(db, sql)) SqlRunner::exec(db, QStringLiteral("ROLLBACK TO upgrade_statement"));
    SqlRunner::exec(db, QStringLiteral("RELEASE upgrade_statement"));
}

// Version 16: journal_entries loses the CHECK on reference_type. SQLite cannot
// drop a CHECK, so the table is rebuilt. The copy names its columns rather than
// relying on their order, and refuses a table whose columns are not exactly the
// expected ones instead of losing or shuffling data.
void rebuildJournalEntries(const QSqlDatabase& db) {
    const QString table = QStringLiteral("journal_entries");
    const QStringList expected = LocalSchema::columnNames(table);
    const QStringList found = SqlRunner::tableColumns(db, table);
    if (QSet<QString>(found.cbegin(), found.cend()) != QSet<QString>(expected.cbegin(), expected.cend()) ||
        found.size() != expected.size()) {
        throw SqlRunner::Error(QStringLiteral("journal_entries cannot be rebuilt: its columns are [%1], expected [%2]")
                                   .arg(found.join(QStringLiteral(", ")), expected.join(QStringLiteral(", "))));
    }
    const QString columns = expected.join(QStringLiteral(", "));
    SqlRunner::exec(db, LocalSchema::createTableSql(table, QStringLiteral("journal_entries_new")));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO journal_entries_new (%1) SELECT %1 FROM journal_entries").arg(columns));
    SqlRunner::exec(db, QStringLiteral("DROP TABLE journal_entries"));
    SqlRunner::exec(db, QStringLiteral("ALTER TABLE journal_entries_new RENAME TO journal_entries"));
    for (const LocalSchema::IndexDef& index : LocalSchema::indexes()) {
        if (QLatin1String(index.table) == table) SqlRunner::exec(db, LocalSchema::createIndexSql(index));
    }
}

// Version 17: bad-debt write-offs and their account.
void addWriteOffs(const QSqlDatabase& db) {
    const QString table = QStringLiteral("customer_write_offs");
    if (!SqlRunner::tableExists(db, table)) SqlRunner::exec(db, LocalSchema::createTableSql(table));
    const QVariant parent =
        SqlRunner::scalar(db, QStringLiteral("SELECT id FROM accounts WHERE code = ? LIMIT 1"), {QStringLiteral("5000")});
    SqlRunner::exec(db,
                    QStringLiteral("INSERT OR IGNORE INTO accounts (code, name_ar, name_en, parent_id, level, account_type, "
                                   "account_nature, is_parent, is_system, allow_manual_entry, is_active) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("5900"), QStringLiteral("ديون معدومة"), QStringLiteral("Bad Debts"),
                     parent.isValid() ? parent : QVariant(), 1, QStringLiteral("expense"), QStringLiteral("debit"), 0, 1, 0, 1});
}

struct UpgradeStep {
    int version;  // runs when the stored version is below this
    void (*run)(const QSqlDatabase& db);
};

const QList<UpgradeStep>& upgradeSteps() {
    static const QList<UpgradeStep> steps = {
        {13,
         [](const QSqlDatabase& db) {
             tolerated(db, QStringLiteral("ALTER TABLE customers ADD COLUMN credit_limit REAL DEFAULT 0"));
         }},
        {14,
         [](const QSqlDatabase& db) {
             tolerated(db, QStringLiteral("ALTER TABLE myadmin ADD COLUMN can_override_credit_limit BOOLEAN NOT NULL DEFAULT 0"));
         }},
        {15,
         [](const QSqlDatabase& db) {
             tolerated(db, QStringLiteral("ALTER TABLE customers ADD COLUMN opening_balance REAL NOT NULL DEFAULT 0"));
             tolerated(db, QStringLiteral("ALTER TABLE supplier ADD COLUMN opening_balance REAL NOT NULL DEFAULT 0"));
         }},
        {16, rebuildJournalEntries},
        {17, addWriteOffs},
        {18,
         [](const QSqlDatabase& db) {
             tolerated(db, QStringLiteral("ALTER TABLE customers_payments ADD COLUMN under_account INTEGER NOT NULL DEFAULT 0"));
             tolerated(db, QStringLiteral("ALTER TABLE supplier_payments ADD COLUMN under_account INTEGER NOT NULL DEFAULT 0"));
         }},
        {19,
         [](const QSqlDatabase& db) {
             SqlRunner::exec(db, QStringLiteral("UPDATE accounts SET is_parent = 0 WHERE code = ?"), {QStringLiteral("1112")});
         }},
        {20,
         [](const QSqlDatabase& db) {
             SqlRunner::exec(db, QStringLiteral("ALTER TABLE sales_invoices ADD COLUMN tax_inclusive INTEGER NOT NULL DEFAULT 0"));
             SqlRunner::exec(db, QStringLiteral("ALTER TABLE purchases_invoices ADD COLUMN tax_inclusive INTEGER NOT NULL DEFAULT 0"));
         }},
        {21,
         [](const QSqlDatabase& db) {
             tolerated(db, QStringLiteral("ALTER TABLE purchases_invoices ADD COLUMN journal_posted INTEGER NOT NULL DEFAULT 0"));
         }},
    };
    return steps;
}

}  // namespace

void SqliteService::_onUpgrade(QSqlDatabase& db, int oldVersion, int newVersion) {
    console(QStringLiteral("⬆️ ترقية قاعدة البيانات من ") + QString::number(oldVersion) + QStringLiteral(" إلى ") +
            QString::number(newVersion));
    for (const UpgradeStep& step : upgradeSteps()) {
        if (step.version > oldVersion && step.version <= newVersion) step.run(db);
    }
    _completeUpgradedShape(db, oldVersion);
}

// No steps exist for changes before version 13, and a table that only the
// creation step knows would be missing from an upgraded file. A missing table
// holds no data, so it is created as a new database has it, and every index a
// new database has is made where it is missing. A missing column is another
// matter: its rows cannot be guessed, and labelling such a file as current
// would only move the failure to some later screen. Refuse it here, while the
// transaction can still put everything back.
void SqliteService::_completeUpgradedShape(QSqlDatabase& db, int oldVersion) {
    QStringList missing;
    for (const QString& table : LocalSchema::creationOrder()) {
        const QStringList present = SqlRunner::tableColumns(db, table);
        if (present.isEmpty()) {
            SqlRunner::exec(db, LocalSchema::createTableSql(table));
            continue;
        }
        for (const QString& column : LocalSchema::columnNames(table)) {
            if (!present.contains(column)) missing.append(table + QLatin1Char('.') + column);
        }
    }
    if (!missing.isEmpty()) {
        throw SqlRunner::Error(QStringLiteral("the database at version %1 cannot be upgraded: it lacks %2")
                                   .arg(oldVersion)
                                   .arg(missing.join(QStringLiteral(", "))));
    }
    for (const LocalSchema::IndexDef& index : LocalSchema::indexes())
        SqlRunner::exec(db, LocalSchema::createIndexSql(index).replace(QStringLiteral("CREATE INDEX "),
                                                                      QStringLiteral("CREATE INDEX IF NOT EXISTS ")));
}
