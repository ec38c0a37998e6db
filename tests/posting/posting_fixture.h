/*
 * Gives posting tests an open database, helpers that create accounts, cash boxes and banks, and
 * readers that turn the written rows into comparable values. A test usually builds its rows, runs
 * a posting, then reads back the entry, its lines and the movements. For a refused posting it can
 * take a snapshot before and after and compare the two, with failureOf() giving the message. The
 * helpers are static and work on the one connection of SqliteService, which SetUp checks and
 * TearDown closes.
 */
#pragma once

#include "core/services/error_log_service.h"
#include "core/services/sqlite_service.h"
#include "data/domain/posting/posting_error.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <optional>

// One journal line as the tests compare it: account code, debit, credit,
// text, line number and cost center (0 for none).
struct PostedLine {
    QString code;
    double debit = 0;
    double credit = 0;
    QString description;
    int number = 0;
    qint64 costCenter = 0;
    // Amounts are compared within 1e-9, because sums such as 0.1 + 0.2 are not exactly 0.3 in a
    // double; text, line number and cost center must match exactly.
    bool operator==(const PostedLine& o) const {
        return code == o.code && qAbs(debit - o.debit) < 1e-9 && qAbs(credit - o.credit) < 1e-9 &&
               description == o.description && number == o.number && costCenter == o.costCenter;
    }
};

// GoogleTest prints values through this operator, so a failed comparison shows the line's contents
// and not raw bytes. It is inline because the header may be included by several source files.
inline std::ostream& operator<<(std::ostream& os, const PostedLine& l) {
    return os << "{" << l.code.toStdString() << " Dr " << l.debit << " Cr " << l.credit << " \""
              << l.description.toStdString() << "\" #" << l.number << " cc " << l.costCenter << "}";
}

// One movement row of a cash box or bank.
struct PostedMovement {
    // Holds the transaction_type column just as it is stored.
    QString direction;
    double amount = 0;
    QString referenceType;
    qint64 referenceId = 0;
    double before = 0;
    double after = 0;
    QString description;
};

// What a posting may change; two snapshots equal means nothing was written.
struct LedgerSnapshot {
    qint64 entries = 0;
    qint64 lines = 0;
    qint64 movements = 0;
    double accountsTotal = 0;
    double liquidTotal = 0;
    // Counts must be equal and totals may differ by less than 1e-9. Counts alone would miss a
    // balance changed without a new row.
    bool operator==(const LedgerSnapshot& o) const {
        return entries == o.entries && lines == o.lines && movements == o.movements &&
               qAbs(accountsTotal - o.accountsTotal) < 1e-9 && qAbs(liquidTotal - o.liquidTotal) < 1e-9;
    }
};

inline std::ostream& operator<<(std::ostream& os, const LedgerSnapshot& s) {
    return os << "{entries " << s.entries << " lines " << s.lines << " movements " << s.movements << " accounts "
              << s.accountsTotal << " liquid " << s.liquidTotal << "}";
}

// The real database file of the test's LOCALAPPDATA with the seeded chart;
// cash boxes, banks and documents are made by each test.
class PostingTest : public NavoTest {
protected:
    // The error log path is reset after the base fixture has set up the test's surroundings. The
    // ASSERT stops the test with the database's own error text if the connection is not open.
    void SetUp() override {
        NavoTest::SetUp();
        ErrorLogService::resetPath();
        prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
    }
    // The connection is closed before the base fixture takes down the surroundings in which the
    // database file lives.
    void TearDown() override {
        SqliteService::close();
        NavoTest::TearDown();
    }

    static QSqlDatabase db() { return SqliteService::db(); }

    static QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return ShopSql::run(sql, values); }
    static QVariant scalar(const QString& sql, const QVariantList& values = {}) { return ShopSql::scalar(sql, values); }

    static qint64 accountId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM accounts WHERE code = ?"), {code}).toLongLong();
    }
    static double balanceOf(const QString& code) {
        return scalar(QStringLiteral("SELECT current_balance FROM accounts WHERE code = ?"), {code}).toDouble();
    }
    // The account is no longer found by its code (rows that name it stay).
    static void dropAccount(const QString& code) {
        // Only the code changes, for example 110 becomes gone-110. The id stays, so existing lines
        // still join to the account, and linesOf() then shows the new code.
        run(QStringLiteral("UPDATE accounts SET code = 'gone-' || code WHERE code = ?"), {code});
    }
    // A new account (for a cash box's or bank's own link).
    static qint64 addAccount(const QString& code, const QString& nature = QStringLiteral("debit")) {
        // The code doubles as both names. Level and type are fixed, so nature is the only
        // accounting property a test can vary.
        QSqlQuery q = run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, level, account_type, account_nature) "
                                         "VALUES (?, ?, ?, 3, 'asset', ?)"),
                          {code, code, code, nature});
        return q.lastInsertId().toLongLong();
    }

    static qint64 addTreasury(std::optional<qint64> accountId, double balance = 0, bool active = true,
                              bool isDefault = false) {
        // A missing account is bound as a typed null, which is stored as SQL NULL; binding 0 would
        // store a link to an account id 0 instead.
        QSqlQuery q = run(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, account_id, "
                                         "is_active, is_default) VALUES ('خزنة', 'Box', ?, ?, ?, ?)"),
                          {balance, accountId ? QVariant(*accountId) : QVariant(QMetaType(QMetaType::LongLong)),
                           active ? 1 : 0, isDefault ? 1 : 0});
        return q.lastInsertId().toLongLong();
    }
    static qint64 addBank(std::optional<qint64> accountId, double balance = 0) {
        // Counts on across tests in the same process, so each bank gets its own account number:
        // ACC-1, ACC-2 and so on. Don't rely on a particular number in a test.
        static int number = 0;
        QSqlQuery q = run(QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number, current_balance, "
                                         "account_id, is_active, is_default) VALUES ('بنك', 'Bank', ?, ?, ?, 1, 0)"),
                          {QStringLiteral("ACC-%1").arg(++number), balance,
                           accountId ? QVariant(*accountId) : QVariant(QMetaType(QMetaType::LongLong))});
        return q.lastInsertId().toLongLong();
    }
    static double treasuryBalance(qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM treasuries WHERE id = ?"), {id}).toDouble();
    }
    static double bankBalance(qint64 id) {
        return scalar(QStringLiteral("SELECT current_balance FROM banks WHERE id = ?"), {id}).toDouble();
    }

    // MAX over an empty table is NULL, which reads as 0 here. Take the id right after the posting
    // under test, as a later entry would replace it.
    static qint64 lastEntryId() { return scalar(QStringLiteral("SELECT MAX(id) FROM journal_entries")).toLongLong(); }
    // Gives the row as a map from column name to value, or an empty map if there is no entry with
    // that id.
    static QVariantMap entry(qint64 id) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM journal_entries WHERE id = ?"), {id});
        QVariantMap m;
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    static QList<PostedLine> linesOf(qint64 entryId) {
        // The inner join leaves out a line whose account row does not exist, so a short list can
        // also mean a bad account id. A NULL cost center is read as 0 to match PostedLine, and the
        // order by line number lets lists be compared position by position.
        QSqlQuery q = run(QStringLiteral("SELECT a.code, l.debit, l.credit, l.description, l.line_number, "
                                         "COALESCE(l.cost_center_id, 0) FROM journal_entry_lines l "
                                         "JOIN accounts a ON a.id = l.account_id WHERE l.journal_entry_id = ? "
                                         "ORDER BY l.line_number"),
                          {entryId});
        QList<PostedLine> out;
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toString(),
                        q.value(4).toInt(), q.value(5).toLongLong()});
        return out;
    }
    // The table name goes into the text because SQL placeholders stand for values, not names. Rows
    // come in id order, so the balances before and after can be followed from one movement to the
    // next.
    static QList<PostedMovement> movements(const QString& table) {
        // Table names come from the tests' own literals.
        QSqlQuery q = run(QStringLiteral("SELECT transaction_type, amount, reference_type, reference_id, balance_before, "
                                         "balance_after, description FROM %1 ORDER BY id")
                              .arg(table));
        QList<PostedMovement> out;
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString(), q.value(3).toLongLong(),
                        q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toString()});
        return out;
    }
    static LedgerSnapshot snapshot() {
        // The values must stay in the order of the struct's fields. TOTAL gives 0.0 on an empty
        // table where SUM gives NULL. ABS keeps opposite balances from cancelling: accounts going
        // from 0 to 100 and -100 raise the total by 200, not by 0. A transfer of 40 between two
        // boxes leaves the liquid total as it was, so the movement count is needed too.
        return {scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries")).toLongLong(),
                scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines")).toLongLong(),
                scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM treasury_transactions) + "
                                      "(SELECT COUNT(*) FROM bank_transactions)"))
                    .toLongLong(),
                scalar(QStringLiteral("SELECT TOTAL(ABS(current_balance)) FROM accounts")).toDouble(),
                scalar(QStringLiteral("SELECT (SELECT TOTAL(current_balance) FROM treasuries) + "
                                      "(SELECT TOTAL(current_balance) FROM banks)"))
                    .toDouble()};
    }
    // The error-log entry that names this text, or empty.
    static QString errorLogEntryWith(const QString& text) {
        // Returns the first match in the log's own order, so pass a text that only the wanted
        // entry contains.
        for (const QString& e : ErrorLogService::getEntries())
            if (e.contains(text)) return e;
        return {};
    }
    // Runs work and gives the PostingError's message, or "(no failure)".
    template <typename Work>
    static QString failureOf(Work work) {
        // Only a PostingError becomes text; another exception passes through and fails the test.
        // The fixed text for success lets one string comparison cover both results.
        try {
            work();
        } catch (const PostingError& e) {
            return e.message();
        }
        return QStringLiteral("(no failure)");
    }
};
