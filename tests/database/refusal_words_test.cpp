// A write refused because the account it names is missing from the chart
// tells the user which account, in the interface's language, on every way a
// store runs its statements; SQLite's own words stay for the other refusals.
#include "database_test.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"

#include <functional>

namespace {

class RefusalWords : public DatabaseTest {};

// Hands back the text of the SqlRunner::Error the write throws; an exception of another type
// passes through. A write that succeeds gives "(no refusal)", which holds none of the expected
// words, so it fails the test's positive checks.
QString refusalOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const SqlRunner::Error& e) {
        return e.message();
    }
    return QStringLiteral("(no refusal)");
}

}  // namespace

TEST_F(RefusalWords, AWriteNamingAMissingAccountSaysWhichAccount) {
    ASSERT_TRUE(SqliteService::db().isOpen());
    const QSqlDatabase db = SqliteService::db();
    ASSERT_TRUE(tryExec("INSERT INTO journal_entries (entry_number, entry_date, description, total_debit, total_credit) "
                        "VALUES ('JE-1', '2026-03-01', 'd', 0, 0)"));
    const qint64 entry = scalar("SELECT MAX(id) FROM journal_entries").toLongLong();
    const QString insert = QStringLiteral(
        "INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) VALUES (?, ?, ?, 0, 1)");
    const QString update = QStringLiteral("UPDATE journal_entry_lines SET debit = ?, account_id = ? WHERE id = ?");
    const qint64 cash = scalar("SELECT id FROM accounts WHERE code = '1111'").toLongLong();
    // One valid line goes in first: it shows the insert works with a real account, gives the
    // update a row to change, and is the single line counted at the end.
    SqlRunner::exec(db, insert, {entry, cash, 5});
    const qint64 line = scalar("SELECT MAX(id) FROM journal_entry_lines").toLongLong();
    SqlStatementCache cache;
    // The lambdas capture by reference, so the cache, the ids and the SQL texts must outlive the
    // loop. Each write runs once per language, so the cache meets the same statement again after a
    // refusal.
    const struct {
        const char* runner;
        std::function<void()> write;
    } writes[] = {
        {"a one-off write", [&] { SqlRunner::exec(db, insert, {entry, 987654, 5}); }},
        {"a kept statement", [&] { cache.run(db, insert, {entry, 987654, 5}); }},
        {"a batch", [&] { SqlRunner::Batch(db, insert).run({entry, 987654, 5}); }},
        {"an update", [&] { SqlRunner::exec(db, update, {7, 987654, line}); }},
    };
    // The English words include the account number; the Arabic fragment does not, so the loop
    // checks the number separately for Arabic.
    const struct {
        const char* language;
        const char* words;
    } languages[] = {{"en", "Account #987654 is not in the chart of accounts"}, {"ar", "غير موجود في دليل الحسابات"}};
    for (const auto& l : languages) {
        setLanguage(l.language);
        for (const auto& w : writes) {
            SCOPED_TRACE(std::string(l.language) + " " + w.runner);
            const QString said = refusalOf(w.write);
            EXPECT_TRUE(said.contains(QString::fromUtf8(l.words))) << said.toStdString();
            EXPECT_FALSE(said.contains("FOREIGN KEY")) << said.toStdString();
            if (QLatin1String(l.language) == QLatin1String("ar")) {
                EXPECT_TRUE(said.contains("987654")) << said.toStdString();
            }
        }
    }
    // Another missing record keeps SQLite's words.
    setLanguage("en");
    // The number is the same but now stands for the journal entry, while the account is real, so
    // the refusal must not blame an account.
    EXPECT_TRUE(refusalOf([&] { SqlRunner::exec(db, insert, {987654, cash, 5}); }).contains("FOREIGN KEY"));
    // Eight refused writes in the loop (four ways, two languages) and the one above added no line.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entry_lines").toInt(), 1);
}
