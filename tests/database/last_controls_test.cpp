// The words a refused write or a refused backup gives the user, in both
// languages: what happened and what to do, never SQLite's own words.

#include "core/services/backup/backup_manager.h"
#include "core/services/sqlite/sql_runner.h"
#include "database/database_test.h"

#include <QFile>
#include <QSqlError>

#include <functional>

namespace {

class LastControls : public DatabaseTest {
protected:
    void TearDown() override {
        // The manager is one shared instance that outlives the fixture, so it is reset after each
        // test, before the base class tears down its own part.
        BackupManager::instance().resetForTesting();
        DatabaseTest::TearDown();
    }
};

TEST_F(LastControls, ARefusedWriteOrBackupIsToldInTheUsersWordsInBothLanguages) {
    ASSERT_TRUE(SqliteService::db().isValid());
    // Gives back a callable and not a finished text, so that describe() runs only after the loop
    // has set the language. The second QSqlError argument is the database's text and the last is
    // its native code, which puts SQLite's own words within reach of the message.
    const auto refusedWrite = [](const char* native, const char* sqliteText) {
        return [native, sqliteText] {
            return SqlRunner::describe(QSqlError(QStringLiteral("Unable to fetch row"), QString::fromLatin1(sqliteText),
                                                 QSqlError::StatementError, QString::fromLatin1(native)));
        };
    };
    // A compressed backup of the books, cut to half of what its record says.
    const BackupResult made = BackupManager::answerInline(
        [](const auto& c, auto d) { BackupManager::instance().createEnhancedBackup(true, false, QString(), c, std::move(d)); });
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    const QString cut = made.data.toString();
    {
        QFile f(cut);
        // resize() works on the path without opening the file first. The assert matters because a
        // backup left whole would give no cut-short refusal to look at.
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const auto cutBackup = [cut] { return BackupManager::instance().restoreRefusal(cut); };
    struct Case {
        const char* name;
        std::function<QString()> words;
        const char* lang;
        QStringList said;
        QStringList notSaid;
    };
    const QStringList busyEn{"Another program is writing to the data file", "nothing was saved", "try again"};
    const QStringList busyAr{"برنامج آخر يكتب في ملف البيانات", "فلم يُحفظ شيء", "أعد المحاولة"};
    const QStringList sqliteWords{"database is locked", "database table is locked"};
    // 517 is 5 + 2 * 256, SQLite's extended code for a busy snapshot, so it must get the same
    // wording as plain 5. Code 6, a locked table, is told in those words too.
    const Case cases[] = {
        {"another program holds the write lock", refusedWrite("5", "database is locked"), "en", busyEn, sqliteWords},
        {"another program holds the write lock", refusedWrite("5", "database is locked"), "ar", busyAr, sqliteWords},
        {"a snapshot the write could not take", refusedWrite("517", "database is locked"), "en", busyEn, sqliteWords},
        {"a table another connection holds", refusedWrite("6", "database table is locked"), "ar", busyAr, sqliteWords},
        {"a backup cut short", cutBackup, "en", {"shorter than its record says", "Copy it again whole"}, {"ends before its end"}},
        {"a backup cut short", cutBackup, "ar", {"أقصر مما يقوله سجلّه", "انسخه كاملاً"}, {"ينتهي قبل نهايته"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.lang + ")");
        setLanguage(QString::fromLatin1(c.lang));
        const QString said = c.words();
        for (const QString& w : c.said) EXPECT_TRUE(said.contains(w)) << said.toStdString();
        // A message that gave the right advice but also quoted one of these phrases would pass the
        // check above and fail here.
        for (const QString& w : c.notSaid) EXPECT_FALSE(said.contains(w)) << said.toStdString();
    }
}

}  // namespace
