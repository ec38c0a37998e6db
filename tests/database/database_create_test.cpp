#include "database_test.h"

#include "core/services/sqlite/local_schema.h"

#include <QSet>

namespace {

using Strings = QSet<QString>;

Strings toSet(const QStringList& list) { return Strings(list.cbegin(), list.cend()); }

class DatabaseCreateTest : public DatabaseTest {};

TEST_F(DatabaseCreateTest, NewFileHasTheWholeSchemaAtVersion21AndNoBusinessRows) {
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dbPath()));
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);

    const QStringList tables =
        names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                             "AND name NOT LIKE 'ext\\_%' ESCAPE '\\'"));
    EXPECT_EQ(tables.size(), 73);
    EXPECT_EQ(toSet(tables), toSet(LocalSchema::creationOrder()));

    const QStringList indexes =
        names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' "
                       "AND name NOT LIKE 'ext\\_%' ESCAPE '\\'"));
    EXPECT_EQ(indexes.size(), 63);
    for (const char* name : {"idx_sales_invoices_created_at", "idx_zatca_queue_priority", "idx_journal_entries_reference",
                             "idx_approval_log_record", "idx_login_log_date"})
        EXPECT_TRUE(indexes.contains(QLatin1String(name))) << name;
    // The queue index sorts by priority, highest first.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'idx_zatca_queue_priority'"))
                    .toString()
                    .contains(QLatin1String("priority DESC, createdAt")));

    for (const char* table : {"myadmin", "company_info", "customers", "supplier", "items", "treasuries", "banks",
                              "journal_entries", "sales_invoices"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), 0) << table;
}

TEST_F(DatabaseCreateTest, SeedsExactlyTheFixedRows) {
    ASSERT_TRUE(SqliteService::db().isValid());
    const QList<std::pair<const char*, int>> counts = {
        {"permissions", 45}, {"role_permissions", 40}, {"account_types", 5},    {"accounts", 44},
        {"cost_centers", 12}, {"accounting_periods", 12}, {"zatca_settings", 1},
    };
    for (const auto& [table, expected] : counts)
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), expected) << table;

    // Every seeded account is a system account once the database is open,
    // including the 36 written with is_system 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE is_system = 1")).toInt(), 44);

    const QList<std::pair<const char*, const char*>> parents = {
        {"1131", "1130"}, {"7100", "4000"}, {"1221", "1200"}, {"1231", "1200"}, {"1241", "1200"},
        {"5900", "5000"}, {"1111", "1110"}, {"3300", "3000"},
    };
    for (const auto& [child, parent] : parents) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT p.code FROM accounts c JOIN accounts p ON p.id = c.parent_id WHERE c.code = ?"),
                         {QString::fromLatin1(child)})
                      .toString(),
                  QLatin1String(parent))
            << child;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE parent_id IS NULL AND level = 0")).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(level) FROM accounts")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM accounts WHERE code = '1231'")).toString(),
              QStringLiteral("حساب مقابل للأصل"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT description FROM accounts WHERE code = '5900'")).isNull());
    EXPECT_EQ(rows(QStringLiteral("SELECT account_type, account_nature, is_parent, name_en FROM accounts WHERE code = '4110'")),
              (QList<QVariantList>{{QStringLiteral("revenue"), QStringLiteral("debit"), 0, QStringLiteral("Sales Returns")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT is_parent FROM accounts WHERE code = '1112'")).toInt(), 0);

    EXPECT_EQ(rows(QStringLiteral("SELECT country, isActive, icvCounter, environment FROM zatca_settings")),
              (QList<QVariantList>{{QStringLiteral("SA"), 0, 0, QStringLiteral("production")}}));

    EXPECT_EQ(rows(QStringLiteral("SELECT p.code, c.level FROM cost_centers c JOIN cost_centers p ON p.id = c.parent_id "
                                  "WHERE c.code = 'CC-303'")),
              (QList<QVariantList>{{QStringLiteral("CC-300"), 1}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT code, nature, sort_order FROM account_types ORDER BY id")).value(4),
              (QVariantList{QStringLiteral("expense"), QStringLiteral("debit"), 5}));
}

TEST_F(DatabaseCreateTest, PeriodsAreTheMonthsOf2026) {
    ASSERT_TRUE(SqliteService::db().isValid());
    struct Case {
        int number;
        const char* name;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {1, "يناير 2026", "2026-01-01", "2026-01-31"},
        {2, "فبراير 2026", "2026-02-01", "2026-02-28"},
        {4, "أبريل 2026", "2026-04-01", "2026-04-30"},
        {12, "ديسمبر 2026", "2026-12-01", "2026-12-31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows(QStringLiteral("SELECT period_name, period_type, start_date, end_date, fiscal_year, status "
                                      "FROM accounting_periods WHERE period_number = ?"),
                       {c.number}),
                  (QList<QVariantList>{{QString::fromUtf8(c.name), QStringLiteral("monthly"), QLatin1String(c.start),
                                        QLatin1String(c.end), 2026, QStringLiteral("open")}}))
            << c.number;
    }
}

TEST_F(DatabaseCreateTest, RoleGrantsCoverOnlyTheBasePermissions) {
    ASSERT_TRUE(SqliteService::db().isValid());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM role_permissions WHERE role_id = 1 AND can_create = 1 AND "
                                    "can_read = 1 AND can_update = 1 AND can_delete = 1 AND can_approve = 1 AND can_post = 1"))
                  .toInt(),
              17);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM role_permissions WHERE permission_id > 17")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(id) FROM permissions WHERE permission_code = 'discount_apply'")).toInt(), 17);
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM permissions WHERE permission_code = 'budget_delete'")).toInt(), 45);
    // Role 3 may delete invoices and nothing else on that permission.
    EXPECT_EQ(rows(QStringLiteral("SELECT can_create, can_read, can_update, can_delete, can_approve, can_post FROM "
                                  "role_permissions r JOIN permissions p ON p.id = r.permission_id "
                                  "WHERE r.role_id = 3 AND p.permission_code = 'invoice_delete'")),
              (QList<QVariantList>{{0, 0, 0, 1, 0, 0}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT can_read, can_update FROM role_permissions r JOIN permissions p ON "
                                  "p.id = r.permission_id WHERE r.role_id = 5 AND p.permission_code = 'stock_update'")),
              (QList<QVariantList>{{1, 1}}));
}

// The constraints that features rely on, exercised on a real file with
// foreign keys on. Each case prepares rows and then expects one statement to
// pass or to be refused.
TEST_F(DatabaseCreateTest, ConstraintsBehaveAsTheFeaturesExpect) {
    ASSERT_TRUE(SqliteService::db().isValid());
    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en) VALUES ('خزينة', 'Box')")));
    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number) VALUES ('ب', 'B', '1')")));
    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO bank_transactions (bank_id, transaction_type, amount) VALUES (1, 'in', 5)")));
    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                       "treasury_id, payment_from, payer_name) VALUES ('RV-000001', '2026-01-01', 5, 'cash', 1, "
                                       "'other', 'x')")));

    struct Case {
        const char* what;
        const char* sql;
        bool accepted;
    };
    const Case cases[] = {
        {"unknown user type", "INSERT INTO myadmin (user_name, name, password, user_type) VALUES ('a', 'a', 'h', 'boss')", false},
        {"user without type", "INSERT INTO myadmin (user_name, name, password) VALUES ('b', 'b', 'h')", true},
        {"second user name", "INSERT INTO myadmin (user_name, name, password) VALUES ('b', 'c', 'h')", false},
        {"account with children", "DELETE FROM accounts WHERE code = '1000'", false},
        {"account type outside the list", "INSERT INTO accounts (code, name_ar, name_en, account_type, account_nature) "
                                          "VALUES ('9', 'x', 'x', 'other', 'debit')", false},
        {"any journal reference", "INSERT INTO journal_entries (entry_number, entry_date, reference_type) "
                                  "VALUES ('JE-000001', '2026-01-01', 'anything at all')", true},
        {"bank with movements", "DELETE FROM banks WHERE id = 1", false},
        {"cash box of a voucher", "DELETE FROM treasuries WHERE id = 1", true},
        {"voucher kind", "INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, payment_from, "
                         "payer_name) VALUES ('RV-000002', '2026-01-01', 5, 'card', 'other', 'x')", false},
        {"purchase order state", "INSERT INTO purchase_orders (order_number, order_date, status) "
                                 "VALUES ('PO-000001', '2026-01-01', 'lost')", false},
        {"line of a missing invoice", "INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, unit_price, "
                                      "total_price, unit) VALUES (99, '1', 'x', 1, 1, 'u')", false},
    };
    for (const Case& c : cases) EXPECT_EQ(tryExec(QString::fromUtf8(c.sql)), c.accepted) << c.what;

    EXPECT_EQ(rows(QStringLiteral("SELECT user_type, can_update_stock, can_override_credit_limit, is_active FROM myadmin")),
              (QList<QVariantList>{{QStringLiteral("cashier"), 0, 0, 1}}));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT treasury_id FROM receipt_vouchers")).isNull());
    EXPECT_EQ(rows(QStringLiteral("SELECT currency, exchange_rate FROM receipt_vouchers")),
              (QList<QVariantList>{{QStringLiteral("SAR"), 1.0}}));

    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO categories (name_ar, name_en) VALUES ('ق', 'C')")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT printer_type FROM categories")).toString(), QStringLiteral("network"));

    // Removing a permission takes its grants with it.
    ASSERT_TRUE(tryExec(QStringLiteral("DELETE FROM permissions WHERE permission_code = 'prices_view'")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM role_permissions")).toInt(), 40 - 4);
}

TEST_F(DatabaseCreateTest, EveryOpenMarksTheSeededAccountsAsSystemAgain) {
    ASSERT_TRUE(SqliteService::db().isValid());
    ASSERT_TRUE(tryExec(QStringLiteral("UPDATE accounts SET is_system = 0 WHERE code IN ('1112', '5900')")));
    ASSERT_TRUE(tryExec(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, "
                                       "account_nature) VALUES ('1113', 'بنك', 'Bank', 3, 3, 'asset', 'debit')")));
    const quint64 opens = SqliteService::openCount();

    SqliteService::close();
    EXPECT_FALSE(SqliteService::isOpen());
    ASSERT_TRUE(SqliteService::db().isValid());

    EXPECT_EQ(SqliteService::openCount(), opens + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE is_system = 1")).toInt(), 44);
    EXPECT_EQ(scalar(QStringLiteral("SELECT is_system FROM accounts WHERE code = '1113'")).toInt(), 0);
    // Reopening an up-to-date file leaves the seeds alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM permissions")).toInt(), 45);
}

// The counts and sums the lists read from kept tallies, against the plain
// COUNT and SUM over the rows they stand for, after each write of a run of
// inserts, updates, INSERT OR REPLACE and deletes, and again once the file is
// reopened after a trigger went missing (the tally is counted afresh).
TEST_F(DatabaseCreateTest, KeptTalliesEqualPlainCountsAndSumsAfterEveryKindOfWrite) {
    // Rows of (key, count, sum) as one text, groups with no rows left out and
    // sums to four decimals (the order of additions differs).
    const auto text = [](const QString& keyCountSum) {
        return QStringLiteral("SELECT COALESCE(group_concat(quote(k) || ':' || n || ':' || printf('%.4f', round(s, 4) + 0.0), "
                              "';'), '') FROM (SELECT k, SUM(n) AS n, SUM(s) AS s FROM (%1) GROUP BY k HAVING SUM(n) <> 0 "
                              "ORDER BY k)")
            .arg(keyCountSum);
    };
    struct Tally {
        QString kept;   // k, n, s from the kept table
        QString plain;  // the same from the rows
    };
    struct Case {
        const char* name;
        QStringList writes;
        QList<Tally> tallies;
        QString dropped;  // a trigger taken away before the reopen
    };
    const QString sale = QStringLiteral(
        "INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, final_amount, "
        "selected_payment_method, selected_network_or_cash_payment) VALUES (%1, %2, %3, 0, 0, %3, '%4', 'cash_payment')");
    const QString replaceSale = QString(sale).replace(QStringLiteral("INSERT INTO"), QStringLiteral("INSERT OR REPLACE INTO"));
    const QString expense = QStringLiteral(
        "INSERT INTO expenses (id, expense_title, expense_description, expense_amount, expense_category, expense_date) "
        "VALUES (%1, 't', 'd', %2, '%3', '%4')");
    const QString order = QStringLiteral("INSERT INTO purchase_orders (id, order_number, order_date, status, final_amount) "
                                         "VALUES (%1, 'PO-%1', '2026-03-01', %2, %3)");
    const QString entry = QStringLiteral(
        "INSERT INTO journal_entries (id, entry_number, entry_date, reference_type, total_debit, total_credit, is_posted) "
        "VALUES (%1, 'JE-T%1', '%2', %3, %4, %4, %5)");
    const QList<Case> cases = {
        {"sales invoices",
         {sale.arg(1).arg(QStringLiteral("'7'")).arg(10.1).arg(QStringLiteral("deferred")),
          sale.arg(2).arg(QStringLiteral("'07'")).arg(20.2).arg(QStringLiteral("deferred")),
          sale.arg(3).arg(QStringLiteral("NULL")).arg(5).arg(QStringLiteral("deferred")),
          sale.arg(4).arg(QStringLiteral("'8'")).arg(30.3).arg(QStringLiteral("cash")),
          QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'deferred' WHERE id = 4"),
          QStringLiteral("UPDATE sales_invoices SET final_amount = 11.5 WHERE id = 1"),
          QStringLiteral("UPDATE sales_invoices SET customer_id = '9' WHERE id = 2"),
          QStringLiteral("UPDATE sales_invoices SET notes = 'n' WHERE id = 2"),
          replaceSale.arg(1).arg(QStringLiteral("'8'")).arg(2.25).arg(QStringLiteral("cash")),
          replaceSale.arg(3).arg(QStringLiteral("'9'")).arg(1.75).arg(QStringLiteral("deferred")),
          QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'cash' WHERE id = 2"),
          QStringLiteral("DELETE FROM sales_invoices WHERE id = 4"),
          QStringLiteral("DELETE FROM sales_invoices WHERE id = 1")},
         {{QStringLiteral("SELECT tally AS k, row_count AS n, 0 AS s FROM ext_sales_deferred_tally"),
           QStringLiteral("SELECT 1 AS k, 1 AS n, 0 AS s FROM sales_invoices WHERE selected_payment_method = 'deferred'")},
          {QStringLiteral("SELECT party_key AS k, invoice_count AS n, total AS s FROM ext_customer_deferred_totals"),
           QStringLiteral("SELECT CAST(customer_id AS INTEGER) AS k, 1 AS n, final_amount AS s FROM sales_invoices "
                          "WHERE selected_payment_method = 'deferred' AND customer_id IS NOT NULL")}},
         QStringLiteral("ext_trg_sales_invoices_deferred_update")},
        {"expenses",
         {expense.arg(1).arg(QStringLiteral("'12.5'")).arg(QStringLiteral("rent")).arg(QStringLiteral("2026-01-02")),
          expense.arg(2).arg(QStringLiteral("' 7.25 '")).arg(QStringLiteral("rent")).arg(QStringLiteral("2026-01-02")),
          expense.arg(3).arg(QStringLiteral("'abc'")).arg(QStringLiteral("food")).arg(QStringLiteral("2026-01-03")),
          expense.arg(4).arg(QStringLiteral("3")).arg(QStringLiteral("food")).arg(QStringLiteral("2026-01-03")),
          QStringLiteral("UPDATE expenses SET expense_amount = '4.5' WHERE id = 3"),
          QStringLiteral("UPDATE expenses SET expense_category = 'food' WHERE id = 1"),
          QStringLiteral("UPDATE expenses SET expense_date = '2026-02-01' WHERE id = 2"),
          QString(expense).replace(QStringLiteral("INSERT INTO"), QStringLiteral("INSERT OR REPLACE INTO"))
              .arg(4).arg(QStringLiteral("'9'")).arg(QStringLiteral("rent")).arg(QStringLiteral("2026-01-03")),
          QStringLiteral("DELETE FROM expenses WHERE id = 2")},
         {{QStringLiteral("SELECT expense_date || '|' || expense_category AS k, row_count AS n, amount AS s "
                          "FROM ext_expenses_list_totals"),
           QStringLiteral("SELECT expense_date || '|' || expense_category AS k, 1 AS n, CASE WHEN expense_amount = 'abc' "
                          "THEN 0 ELSE CAST(trim(expense_amount) AS REAL) END AS s FROM expenses")},
          {QStringLiteral("SELECT expense_category AS k, row_count AS n, amount AS s FROM ext_expense_category_totals"),
           QStringLiteral("SELECT expense_category AS k, 1 AS n, CASE WHEN expense_amount = 'abc' THEN 0 "
                          "ELSE CAST(trim(expense_amount) AS REAL) END AS s FROM expenses")}},
         QStringLiteral("ext_trg_expense_category_totals_delete")},
        {"purchase orders",
         {order.arg(1).arg(QStringLiteral("'draft'")).arg(100.1), order.arg(2).arg(QStringLiteral("'draft'")).arg(50),
          order.arg(3).arg(QStringLiteral("NULL")).arg(7), order.arg(4).arg(QStringLiteral("'sent'")).arg(0.1),
          QStringLiteral("UPDATE purchase_orders SET status = 'confirmed' WHERE id = 2"),
          QStringLiteral("UPDATE purchase_orders SET final_amount = NULL WHERE id = 1"),
          QStringLiteral("UPDATE purchase_orders SET status = 'received' WHERE id = 3"),
          QStringLiteral("INSERT OR REPLACE INTO purchase_orders (id, order_number, order_date, status, final_amount) "
                         "VALUES (4, 'PO-4', '2026-03-01', 'draft', 0.2)"),
          QStringLiteral("DELETE FROM purchase_orders WHERE id = 2")},
         {{QStringLiteral("SELECT tally AS k, row_count AS n, amount AS s FROM ext_purchase_orders_tally"),
           QStringLiteral("SELECT status AS k, 1 AS n, COALESCE(final_amount, 0) AS s FROM purchase_orders")}},
         QStringLiteral("ext_trg_purchase_orders_tally_insert")},
        {"login log",
         {QStringLiteral("INSERT INTO login_log (id, username, login_status) VALUES (1, 'a', 'success')"),
          QStringLiteral("INSERT INTO login_log (id, username, login_status) VALUES (2, 'a', 'failed')"),
          QStringLiteral("INSERT INTO login_log (id, username, login_status) VALUES (3, 'b', 'failed')"),
          QStringLiteral("UPDATE login_log SET login_status = 'locked' WHERE id = 3"),
          QStringLiteral("INSERT OR REPLACE INTO login_log (id, username, login_status) VALUES (1, 'a', 'logout')"),
          QStringLiteral("DELETE FROM login_log WHERE id = 2")},
         {{QStringLiteral("SELECT tally AS k, row_count AS n, 0 AS s FROM ext_login_status_counts"),
           QStringLiteral("SELECT login_status AS k, 1 AS n, 0 AS s FROM login_log")}},
         QStringLiteral("ext_trg_login_status_counts_replace")},
        {"journal entries",
         {entry.arg(901).arg(QStringLiteral("2026-04-01")).arg(QStringLiteral("'manual'")).arg(10.5).arg(0),
          entry.arg(902).arg(QStringLiteral("2026-04-01")).arg(QStringLiteral("'manual'")).arg(4).arg(0),
          entry.arg(903).arg(QStringLiteral("2026-04-02")).arg(QStringLiteral("NULL")).arg(2.5).arg(0),
          QStringLiteral("UPDATE journal_entries SET is_posted = 1 WHERE id = 902"),
          QStringLiteral("UPDATE journal_entries SET total_debit = 6, total_credit = 6 WHERE id = 901"),
          QStringLiteral("INSERT OR REPLACE INTO journal_entries (id, entry_number, entry_date, reference_type, "
                         "total_debit, total_credit, is_posted) VALUES (903, 'JE-T903', '2026-04-01', 'manual', 1, 1, 0)"),
          QStringLiteral("DELETE FROM journal_entries WHERE id = 902")},
         {{QStringLiteral("SELECT group_key AS k, entry_count AS n, debit + credit AS s FROM ext_journal_register_totals"),
           QStringLiteral("SELECT quote(entry_date) || '|' || quote(reference_type) || '|' || quote(is_posted) AS k, 1 AS n, "
                          "total_debit + total_credit AS s FROM journal_entries")}},
         QStringLiteral("ext_trg_journal_register_totals_update")},
    };
    ASSERT_TRUE(SqliteService::db().isValid());
    for (const Case& c : cases) {
        for (const QString& write : c.writes) {
            ASSERT_TRUE(tryExec(write)) << c.name << ": " << write.toStdString();
            for (const Tally& t : c.tallies)
                EXPECT_EQ(scalar(text(t.kept)).toString().toStdString(), scalar(text(t.plain)).toString().toStdString())
                    << c.name << " after " << write.toStdString();
        }
        ASSERT_TRUE(tryExec(QStringLiteral("DROP TRIGGER ") + c.dropped)) << c.name;
        SqliteService::close();
        ASSERT_TRUE(SqliteService::db().isValid());
        for (const Tally& t : c.tallies) {
            const std::string plain = scalar(text(t.plain)).toString().toStdString();
            EXPECT_FALSE(plain.empty()) << c.name;
            EXPECT_EQ(scalar(text(t.kept)).toString().toStdString(), plain) << c.name << " counted afresh";
        }
    }
}

}  // namespace
