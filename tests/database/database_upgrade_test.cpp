/*
 * Builds database files in the shape of earlier schema versions, lets SqliteService::db() upgrade
 * them to version 21 and checks what became of schema and data. An upgrade runs along one path:
 * buildOld() writes a file with known rows, the next db() call opens and upgrades it, and queries
 * on the open handle inspect the result. The file must exist before that call, because db()
 * creates a new database where there is none. Refused upgrades are inspected through the
 * OldDatabase helpers instead, as no handle is open then.
 */
#include "database_test.h"

#include "old_database.h"

#include "core/services/error_log_service.h"

#include <QMap>
#include <QSqlDatabase>

namespace {

// Adds the old-file builder and the two checks that the upgrade tests share. expectRowsKept() has
// to run before expectCurrentShape(), which inserts a second journal entry and would make the
// exact comparison of journal_entries fail.
class DatabaseUpgradeTest : public DatabaseTest {
protected:
    // Some business rows in every old file: they must all survive.
    static void addRows(QSqlDatabase& db, int version) {
        using OldDatabase::run;
        // The inserts name just columns that the old shapes already have, so one set serves
        // versions 10 to 20. Columns added by later steps, such as credit_limit, are left to their
        // defaults.
        run(db, QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                               "district, city, postal_code, additional_number, email, balance) "
                               "VALUES ('عميل', 'a', '1', 't', 'b', 's', 'd', 'c', 'p', 'n', 'e', 250.5)"));
        run(db, QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email) VALUES ('مورد', 'a', '2', 't', 'e')"));
        // Child rows refer to their parents by the literal id 1, the id of the first row in each
        // parent table. Another customer, supplier or journal entry inserted ahead of these would
        // shift the links.
        run(db, QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (1, 1, 100)"));
        run(db, QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                               "selected_payment_method, selected_network_or_cash_payment) "
                               "VALUES ('1', 100, 15, 0, 115, 'cash', 'cash_payment')"));
        run(db, QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                               "final_amount, selected_payment_method) VALUES ('1', 50, 0, 0, 50, 'deferred')"));
        // Journals from before step 16 accept 'sale', unlike 'customer_write_off'. The totals
        // match the sales invoice: 100 + 15 tax - 0 discount = 115, posted below as a debit on
        // account 4 and a credit on account 24.
        run(db, QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                               "reference_id, total_debit, total_credit, is_posted, created_by) "
                               "VALUES ('JE-000001', '2025-12-31', 'بيع', 'sale', 1, 115, 115, 1, 7)"));
        run(db, QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) "
                               "VALUES (1, 4, 115, 0, 1), (1, 24, 0, 115, 2)"));
        Q_UNUSED(version)
    }

    static QString path() { return SqliteService::databasePath(); }

    void buildOld(int version, const std::function<void(QSqlDatabase&)>& more = {}) {
        makeFolder();
        OldDatabase::build(path(), version, [&](QSqlDatabase& db) {
            addRows(db, version);
            if (more) more(db);
        });
    }

    // The rows of addRows, read back after the upgrade.
    void expectRowsKept() {
        EXPECT_EQ(rows(QStringLiteral("SELECT name, balance FROM customers")),
                  (QList<QVariantList>{{QStringLiteral("عميل"), 250.5}}));
        EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM supplier")).toString(), QStringLiteral("مورد"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT paid_amount FROM customers_payments")).toDouble(), 100.0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT final_amount FROM sales_invoices")).toDouble(), 115.0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT selected_payment_method FROM purchases_invoices")).toString(),
                  QStringLiteral("deferred"));
        // The id is compared too: the journal lines point at entry 1, so the rebuild has to carry
        // ids over rather than assign new ones.
        EXPECT_EQ(rows(QStringLiteral("SELECT id, entry_number, entry_date, description, reference_type, reference_id, "
                                      "total_debit, is_posted, created_by FROM journal_entries")),
                  (QList<QVariantList>{{1, QStringLiteral("JE-000001"), QStringLiteral("2025-12-31"), QStringLiteral("بيع"),
                                        QStringLiteral("sale"), 1, 115.0, 1, 7}}));
        EXPECT_EQ(rows(QStringLiteral("SELECT journal_entry_id, account_id, debit, credit FROM journal_entry_lines ORDER BY id")),
                  (QList<QVariantList>{{1, 4, 115.0, 0.0}, {1, 24, 0.0, 115.0}}));
    }

    // Everything the steps up to 21 add, on the open handle.
    void expectCurrentShape() {
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
        // Enforcement is a setting of the connection and is not stored in the file, so it is read
        // on the handle that the upgrade hands back.
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        const QList<std::pair<const char*, const char*>> added = {
            {"customers", "credit_limit"},         {"customers", "opening_balance"},
            {"myadmin", "can_override_credit_limit"}, {"supplier", "opening_balance"},
            {"customers_payments", "under_account"}, {"supplier_payments", "under_account"},
            {"sales_invoices", "tax_inclusive"},   {"purchases_invoices", "tax_inclusive"},
            {"purchases_invoices", "journal_posted"},
        };
        for (const auto& [table, column] : added) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?"),
                             {QString::fromLatin1(table), QString::fromLatin1(column)})
                          .toInt(),
                      1)
                << table << "." << column;
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'customer_write_offs'")).toInt(), 1);
        // The LEFT JOIN keeps the account in the result even if its parent is missing; the parent
        // code then reads as null and the comparison shows the wrong link instead of an empty
        // list.
        EXPECT_EQ(rows(QStringLiteral("SELECT a.name_ar, a.name_en, p.code, a.level, a.account_type, a.account_nature, "
                                      "a.is_parent, a.is_system, a.allow_manual_entry, a.is_active FROM accounts a "
                                      "LEFT JOIN accounts p ON p.id = a.parent_id WHERE a.code = '5900'")),
                  (QList<QVariantList>{{QStringLiteral("ديون معدومة"), QStringLiteral("Bad Debts"), QStringLiteral("5000"), 1,
                                        QStringLiteral("expense"), QStringLiteral("debit"), 0, 1, 0, 1}}));
        EXPECT_EQ(scalar(QStringLiteral("SELECT is_parent FROM accounts WHERE code = '1112'")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE is_system = 1")).toInt(), 44);
        // The rebuilt journal accepts any reference kind and keeps its indexes.
        EXPECT_TRUE(tryExec(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, reference_type) "
                                           "VALUES ('JE-000002', '2026-01-01', 'customer_write_off')")));
        // SQLite drops a table's indexes together with the table, so replacing journal_entries
        // means creating its indexes again.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                        "'journal_entries' AND name IN ('idx_journal_entries_date', "
                                        "'idx_journal_entries_reference')"))
                      .toInt(),
                  2);
        // Lists rows whose parent is missing, including any written while enforcement was off.
        EXPECT_TRUE(rows(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
    }
};

// Proves the starting point for the other tests: if an old file already accepted
// 'customer_write_off', the similar insert in expectCurrentShape() would succeed without step 16
// and prove nothing.
TEST_F(DatabaseUpgradeTest, OldFileBelowSixteenReallyRefusesOtherReferenceKinds) {
    // The fixture's old shape must be the one step 16 exists for.
    makeFolder();
    OldDatabase::build(path(), 15);
    EXPECT_EQ(OldDatabase::scalar(path(), QStringLiteral("PRAGMA user_version")).toInt(), 15);
    const QString name = QStringLiteral("probe");
    {
        // A separate connection leaves the file at version 15, whereas SqliteService::db() would
        // upgrade it first. The enclosing block ends the lifetime of the handle and the query
        // before removeDatabase(), which Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, reference_type) "
                                           "VALUES ('x', '2026-01-01', 'customer_write_off')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Files left by versions 12, 15 and 20 come up to 21 with every row kept.
TEST_F(DatabaseUpgradeTest, OlderVersionsComeUpToTheCurrentShapeWithTheirRows) {
    // The versions lie on both sides of two steps: 15 still needs the journal rebuild of step 16
    // and 16 does not, while 19 still needs the tax column of step 20 and 20 does not.
    for (const int version : {12, 15, 16, 19, 20}) {
        SCOPED_TRACE(version);
        // With a handle still open, db() would return it and never look at the new file, and
        // Windows would not let the old file be deleted. In the first round nothing is open yet,
        // which close() accepts.
        SqliteService::close();
        QFile::remove(path());
        buildOld(version);
        ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
        expectRowsKept();
        expectCurrentShape();
    }
}

// Old files come from frozen text, so a column or index that a new database
// gains without an upgrade step shows up here as a difference.
TEST_F(DatabaseUpgradeTest, UpgradedFilesMatchANewDatabaseColumnForColumn) {
    // Column order may differ (upgrades append), so each table is compared as a sorted list.
    const auto shapeOfOpenFile = [this] {
        // Maps each table to text lines for its columns, foreign keys and indexes. A column
        // declared opening_balance REAL NOT NULL DEFAULT 0 becomes "column opening_balance REAL
        // notnull=1 default=0 pk=0".
        QMap<QString, QStringList> shape;
        // In LIKE an underscore matches any single character, so the ext_ pattern escapes it;
        // unescaped, it would also leave out a table named, say, extra. The doubled backslash in
        // C++ reaches SQLite as one.
        for (const QString& table : names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                         "name NOT LIKE 'sqlite_%' AND name NOT LIKE 'ext\\_%' ESCAPE '\\'"))) {
            QStringList items;
            for (const QVariantList& c : rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                                             "pragma_table_info(?)"),
                                              {table}))
                items.append(QStringLiteral("column %1 %2 notnull=%3 default=%4 pk=%5")
                                 .arg(c[0].toString(), c[1].toString(), c[2].toString(), c[3].toString(), c[4].toString()));
            for (const QVariantList& f : rows(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_delete FROM "
                                                             "pragma_foreign_key_list(?)"),
                                              {table}))
                items.append(QStringLiteral("foreign key %1 -> %2.%3 on delete %4")
                                 .arg(f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString()));
            // names() takes no bind values, so the table name is put into the text. Indexes that
            // SQLite makes itself for UNIQUE and PRIMARY KEY have names starting with sqlite_ and
            // are skipped.
            for (const QString& index : names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                             "tbl_name = '%1' AND name NOT LIKE 'sqlite_%'")
                                                  .arg(table)))
                items.append(QStringLiteral("index ") + index);
            items.sort();
            shape.insert(table, items);
        }
        return shape;
    };
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    const QMap<QString, QStringList> fresh = shapeOfOpenFile();
    // Guards the reference itself, since comparing files with each other cannot show a table that
    // both sides lack. Adding a table to the schema means changing this number and the 73 in the
    // test for missing tables.
    ASSERT_EQ(fresh.size(), 73);

    for (const int version : {12, 15, 16, 19, 20}) {
        SCOPED_TRACE(version);
        SqliteService::close();
        QFile::remove(path());
        buildOld(version);
        ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
        const QMap<QString, QStringList> upgraded = shapeOfOpenFile();
        // The key lists catch a table that exists only in the upgraded file, which the loop over
        // fresh would pass over. For a table the upgrade lacks, value() gives an empty list, so
        // that fails as well.
        EXPECT_EQ(upgraded.keys(), fresh.keys());
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) EXPECT_EQ(upgraded.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(DatabaseUpgradeTest, AddedColumnsComeAfterTheExistingOnesAndTakeTheirDefaults) {
    buildOld(12);
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    const QStringList columns = names(QStringLiteral("SELECT name FROM pragma_table_info('customers')"));
    ASSERT_GE(columns.size(), 3);
    // ALTER TABLE ADD COLUMN appends, so the tail also shows the order of the steps: credit_limit
    // was added before opening_balance, and both follow the old table's last column, date.
    EXPECT_EQ(columns.mid(columns.size() - 3),
              (QStringList{QStringLiteral("date"), QStringLiteral("credit_limit"), QStringLiteral("opening_balance")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT credit_limit, opening_balance FROM customers")), (QList<QVariantList>{{0.0, 0.0}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT under_account FROM customers_payments")).toInt(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT tax_inclusive, journal_posted FROM purchases_invoices")),
              (QList<QVariantList>{{0, 0}}));
}

// A step that meets its own column must leave the stored values alone: the credit limit of 900
// would read 0 if the column were made again. Likewise account 5900 keeps the name 'Old' and is
// not inserted a second time.
TEST_F(DatabaseUpgradeTest, ColumnsThatAlreadyExistAreSkippedSilently) {
    // A version-12 file that already carries the columns of steps 13, 15 and 18.
    buildOld(12, [](QSqlDatabase& db) {
        OldDatabase::run(db, QStringLiteral("ALTER TABLE customers ADD COLUMN credit_limit REAL DEFAULT 0"));
        OldDatabase::run(db, QStringLiteral("ALTER TABLE supplier ADD COLUMN opening_balance REAL NOT NULL DEFAULT 0"));
        OldDatabase::run(db, QStringLiteral("ALTER TABLE customers_payments ADD COLUMN under_account INTEGER NOT NULL DEFAULT 0"));
        OldDatabase::run(db, QStringLiteral("UPDATE customers SET credit_limit = 900"));
        // An older release already had the bad-debt account.
        OldDatabase::run(db, QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, account_type, account_nature) "
                                            "VALUES ('5900', 'قديم', 'Old', 'expense', 'debit')"));
    });
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT credit_limit FROM customers")).toDouble(), 900.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name_en FROM accounts WHERE code = '5900'")).toString(), QStringLiteral("Old"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE code = '5900'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
}

TEST_F(DatabaseUpgradeTest, RebuildingTheJournalDoesNotCascadeIntoItsLines) {
    buildOld(15, [](QSqlDatabase& db) {
        OldDatabase::run(db, QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en) VALUES ('CC-1', 'م', 'C')"));
        OldDatabase::run(db, QStringLiteral("INSERT INTO journal_entry_cost_centers (journal_entry_line_id, cost_center_id, "
                                            "amount) VALUES (1, 1, 115)"));
    });
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_cost_centers")).toInt(), 1);
    EXPECT_TRUE(rows(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
    // The lines still belong to the rebuilt entry, which now cascades as before.
    ASSERT_TRUE(tryExec(QStringLiteral("DELETE FROM journal_entries WHERE id = 1")));
    // Zero shows both that the lines' foreign key names the rebuilt table and that enforcement is
    // on; without either, the two lines would remain.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines")).toInt(), 0);
}

// Tables and indexes that a new database has but an old file lacks hold no
// data yet: the upgrade makes them, so every screen finds what it expects.
TEST_F(DatabaseUpgradeTest, TablesAndIndexesMissingFromAnOldFileAreMade) {
    buildOld(12, [](QSqlDatabase& db) {
        // DROP TABLE takes the table's indexes with it, so the index total further down covers any
        // that belonged to these two tables as well as idx_sales_user, which is dropped on its
        // own.
        OldDatabase::run(db, QStringLiteral("DROP TABLE expenses"));
        OldDatabase::run(db, QStringLiteral("DROP TABLE audit_log"));
        OldDatabase::run(db, QStringLiteral("DROP INDEX idx_sales_user"));
    });
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    expectRowsKept();
    expectCurrentShape();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                     "AND name NOT LIKE 'ext\\_%' ESCAPE '\\'"))
                  .toInt(),
              73);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' "
                       "AND name NOT LIKE 'ext\\_%' ESCAPE '\\'"))
                  .toInt(),
              63);
    EXPECT_TRUE(tryExec(QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, "
                                       "expense_category, expense_date) VALUES ('إيجار', 'شهر', '1000', 'rent', '2026-01-01')")));
}

// A step that fails leaves the file exactly as it was: former version, former
// tables, former rows, former bytes.
TEST_F(DatabaseUpgradeTest, AFailingStepRollsTheWholeUpgradeBack) {
    // spoil runs after the rows are in and puts the obstacle into the file. expectedInError is the
    // part of the message that ties the failure to that obstacle, so a failure for another reason
    // does not pass.
    struct Case {
        const char* what;
        int version;
        std::function<void(QSqlDatabase&)> spoil;
        const char* expectedInError;
    };
    // The first case starts at 12 and fails at step 16, so earlier steps have already changed the
    // file inside the upgrade and must be undone; the second starts right at the rebuild.
    const QList<Case> cases = {
        {"a table in the way of the journal rebuild", 12,
         [](QSqlDatabase& db) { OldDatabase::run(db, QStringLiteral("CREATE TABLE journal_entries_new (x INTEGER)")); },
         "journal_entries_new"},
        {"a journal with an unexpected column", 15,
         [](QSqlDatabase& db) { OldDatabase::run(db, QStringLiteral("ALTER TABLE journal_entries ADD COLUMN branch TEXT")); },
         "journal_entries"},
        {"a tax column that step 20 must add", 19,
         [](QSqlDatabase& db) {
             // Unlike the columns of steps 13, 15 and 18, an existing tax_inclusive is not
             // skipped: step 20 fails on it.
             OldDatabase::run(db, QStringLiteral("ALTER TABLE sales_invoices ADD COLUMN tax_inclusive INTEGER NOT NULL DEFAULT 0"));
         },
         "tax_inclusive"},
        {"a file too old to have the item barcode", 10,
         [](QSqlDatabase& db) { OldDatabase::run(db, QStringLiteral("ALTER TABLE items DROP COLUMN barcode")); },
         "items.barcode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqliteService::close();
        QFile::remove(path());
        buildOld(c.version, c.spoil);
        // Taken after the file is built and before db() touches it. An empty snapshot could match
        // an equally empty result later, so it is ruled out next.
        const QByteArray before = OldDatabase::fileBytes(path());
        ASSERT_FALSE(before.isEmpty());

        EXPECT_FALSE(SqliteService::db().isValid());
        EXPECT_TRUE(SqliteService::lastError().contains(QLatin1String(c.expectedInError)))
            << SqliteService::lastError().toStdString();
        EXPECT_FALSE(SqliteService::isOpen());

        EXPECT_EQ(OldDatabase::fileBytes(path()), before);
        EXPECT_EQ(OldDatabase::scalar(path(), QStringLiteral("PRAGMA user_version")).toInt(), c.version);
        EXPECT_FALSE(OldDatabase::columns(path(), QStringLiteral("purchases_invoices")).contains(QStringLiteral("journal_posted")));
        EXPECT_EQ(OldDatabase::scalar(path(), QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines")).toInt(), 2);
        // Steps that ran before the failure are undone as well.
        if (c.version < 13) {
            // Files from version 13 on have credit_limit from the start, so its absence is checked
            // just for the cases at 12 and 10.
            EXPECT_FALSE(OldDatabase::columns(path(), QStringLiteral("customers")).contains(QStringLiteral("credit_limit")));
        }
    }
}

TEST_F(DatabaseUpgradeTest, AFileFromANewerProgramIsRefusedAndLeftUntouched) {
    buildOld(20, [](QSqlDatabase& db) {
        // Something this program does not know about.
        OldDatabase::run(db, QStringLiteral("CREATE TABLE loyalty_points (id INTEGER PRIMARY KEY, points INTEGER)"));
        // A completed upgrade ends with 44 system accounts, so clearing the flag works as a
        // marker: account repairs made before the version check would raise the count above the 0
        // expected below.
        OldDatabase::run(db, QStringLiteral("UPDATE accounts SET is_system = 0"));
    });
    OldDatabase::exec(path(), QStringLiteral("PRAGMA user_version = 22"));
    const QByteArray before = OldDatabase::fileBytes(path());

    // The second round shows that a refusal leaves no half-open state behind: db() gives the same
    // answer again and the file stays unchanged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(SqliteService::db().isValid());
        EXPECT_FALSE(SqliteService::isOpen());
        const QString error = SqliteService::lastError();
        EXPECT_TRUE(error.contains(QLatin1String("22"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String("newer"))) << error.toStdString();
        EXPECT_EQ(OldDatabase::fileBytes(path()), before);
    }
    EXPECT_EQ(OldDatabase::scalar(path(), QStringLiteral("PRAGMA user_version")).toInt(), 22);
    EXPECT_EQ(OldDatabase::scalar(path(), QStringLiteral("SELECT COUNT(*) FROM accounts WHERE is_system = 1")).toInt(), 0);

    // The refusal must also reach the error log, with the service name and the version found, and
    // not just lastError().
    const QStringList logged = ErrorLogService::getEntries();
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_TRUE(logged.first().contains(QLatin1String("(SqliteService)")));
    EXPECT_TRUE(logged.first().contains(QLatin1String("schema version 22")));
}

}  // namespace
