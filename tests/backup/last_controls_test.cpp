// A damaged file's way back through the start's own prompt: the backup it
// offers is one the restore takes, and the user may pick another from the
// list; a pick the restore refuses says why and gives the choice back.

#include "backup_fixture.h"

#include "app/damaged_database_prompt.h"
#include "app/startup.h"
#include "support/program_start.h"
#include "core/functions/app_clock.h"
#include "support/window_input.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

#include <unistd.h>

namespace {

template <typename W>
W* openTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<W*>(w); d && d->objectName() == name && d->isVisible()) return d;
    return nullptr;
}

class LastControls : public BackupTest {
protected:
    // A file of the backups folder made newer than `than` by `seconds`.
    static void newerBy(const QString& path, const QString& than, int seconds) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(than).lastModified().addSecs(seconds), QFileDevice::FileModificationTime));
    }
    // The books' file no longer a whole number of pages: the start's first
    // check finds it damaged before anything opens it.
    static QString damageTheBooks() {
        SqliteService::close();
        const QString path = SqliteService::databasePath();
        QFile f(path);
        if (!f.open(QIODevice::Append) || f.write(QByteArray(100, '\x5a')) != 100) return {};
        return path;
    }
    // The start on the damaged file, to its failure: the text it shows.
    QString startOnDamagedBooks() {
        Startup::Launch& launch = start.begin();
        if (!waitFor([&] { return start.failed || launch.isFinished(); }, 20000) || launch.damagedDatabase().isEmpty())
            return {};
        return start.shownOnFailure;
    }
    // The prompt main() shows for that text; exitCode is set when the user is through.
    QMessageBox* prompt(const QString& shown) {
        QMessageBox* box = DamagedDatabasePrompt::open(shown, [this](int code) { exitCode = code; });
        return WindowInput::ready(box) ? box : nullptr;
    }
    bool clickNamed(QMessageBox* box, const char* name) {
        auto* button = box ? box->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
        if (!button) return false;
        WindowInput::click(button);
        return true;
    }
    // Waits for the message box of that name and presses its OK.
    bool acknowledge(const char* name, QString* said = nullptr) {
        QMessageBox* box = nullptr;
        if (!waitFor([&] { return (box = openTopLevel<QMessageBox>(QString::fromLatin1(name))) != nullptr; }, 20000))
            return false;
        if (!WindowInput::ready(box)) return false;
        if (said) *said = box->text();
        WindowInput::click(box->button(QMessageBox::Ok));
        return true;
    }
    // In the list of backups, the row that names `path`, clicked; then OK.
    bool pickFromList(const QString& path, QString* chosenFirst = nullptr) {
        QInputDialog* list = nullptr;
        if (!waitFor([&] { return (list = openTopLevel<QInputDialog>("damagedDatabaseBackupChoice")) != nullptr; }))
            return false;
        if (!WindowInput::ready(list)) return false;
        if (chosenFirst) *chosenFirst = list->textValue();
        auto* view = list->findChild<QListView*>();
        if (!view) return false;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex at = view->model()->index(row, 0);
            if (!at.data().toString().contains(QFileInfo(path).fileName())) continue;
            WindowInput::clickInView(view, view->visualRect(at).center());
            WindowInput::click(list->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            return true;
        }
        return false;
    }

    ProgramStart start;
    int exitCode = -1;
};

// With the newest backup of the folder one the restore refuses (a newer
// program's, cut short, not a NAVO database) and an older whole one beside
// it, the damaged file's prompt names and restores the whole one.
TEST_F(LastControls, ADamagedFileIsOfferedTheNewestBackupTheRestoreTakes) {
    struct Case {
        const char* name;
        std::function<QString()> makeRefused;
    };
    const Case cases[] = {
        {"a newer program's",
         [this] {
             const QString path = folder() + "/backup_sqlite_newer.db";
             run("sqlite3", {path, "CREATE TABLE accounts(id); PRAGMA user_version = 999;"});
             return path;
         }},
        {"cut short",
         [this] {
             const QString path = createEnhancedBackup(true, false).data.toString();
             QFile f(path);
             const qint64 whole = f.size();
             return f.resize(whole / 2) ? path : QString();
         }},
        {"not a NAVO database",
         [this] {
             const QString path = folder() + "/backup_sqlite_foreign.db";
             run("sqlite3", {path, "CREATE TABLE foo(x); INSERT INTO foo VALUES (1);"});
             return path;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const BackupInfo& b : manager().getBackupsList()) manager().deleteBackup(b.filePath);
        const QString whole = createEnhancedBackup(false, false).data.toString();
        ASSERT_FALSE(whole.isEmpty());
        fakeNow += BackupManager::kRateLimitMs;
        const QString refused = c.makeRefused();
        ASSERT_FALSE(refused.isEmpty());
        newerBy(refused, whole, 60);
        ASSERT_EQ(manager().getBackupsList().value(0).filePath, refused) << "the refused one is the newest";
        seed(25);
        ASSERT_FALSE(damageTheBooks().isEmpty());

        const QString shown = startOnDamagedBooks();
        ASSERT_FALSE(shown.isEmpty()) << "the damaged file went unnoticed";
        EXPECT_TRUE(shown.contains(QFileInfo(whole).fileName())) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QFileInfo(refused).fileName())) << shown.toStdString();
        exitCode = -1;
        ASSERT_TRUE(clickNamed(prompt(shown), "restoreLatestBackup"));
        ASSERT_TRUE(acknowledge("damagedDatabaseRestored"));
        ASSERT_TRUE(waitFor([&] { return exitCode != -1; }));
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(probeRows(), 200);
        fakeNow += BackupManager::kRateLimitMs;
    }
}

// The prompt lists every local backup, the offered one chosen first. A pick
// the restore refuses says why and comes back to the prompt, where another
// pick restores its books.
TEST_F(LastControls, ABackupPickedFromTheListIsRestoredAndARefusedPickGivesTheChoiceBack) {
    const QString older = createEnhancedBackup(false, false).data.toString();
    ASSERT_FALSE(older.isEmpty());
    seed(10);
    fakeNow += BackupManager::kRateLimitMs;
    const QString newer = createEnhancedBackup(true, false).data.toString();
    ASSERT_FALSE(newer.isEmpty());
    newerBy(newer, older, 60);
    const QString newest = folder() + "/backup_sqlite_newer.db";
    run("sqlite3", {newest, "CREATE TABLE accounts(id); PRAGMA user_version = 999;"});
    newerBy(newest, older, 120);
    ASSERT_FALSE(damageTheBooks().isEmpty());

    const QString shown = startOnDamagedBooks();
    ASSERT_FALSE(shown.isEmpty()) << "the damaged file went unnoticed";
    EXPECT_TRUE(shown.contains(QFileInfo(newer).fileName())) << shown.toStdString();

    ASSERT_TRUE(clickNamed(prompt(shown), "chooseBackup"));
    QString chosenFirst;
    ASSERT_TRUE(pickFromList(newest, &chosenFirst));
    EXPECT_TRUE(chosenFirst.contains(QFileInfo(newer).fileName())) << chosenFirst.toStdString();
    QString why;
    ASSERT_TRUE(acknowledge("damagedDatabaseRestoreFailed", &why));
    EXPECT_TRUE(why.contains("قاعدة بيانات من إصدار أحدث من هذا البرنامج (الإصدار 999")) << why.toStdString();
    EXPECT_EQ(exitCode, -1) << "a refused pick ended the program";

    QMessageBox* again = nullptr;
    ASSERT_TRUE(waitFor([&] { return (again = openTopLevel<QMessageBox>("damagedDatabase")) != nullptr; }));
    ASSERT_TRUE(WindowInput::ready(again));
    ASSERT_TRUE(clickNamed(again, "chooseBackup"));
    ASSERT_TRUE(pickFromList(older));
    ASSERT_TRUE(acknowledge("damagedDatabaseRestored"));
    ASSERT_TRUE(waitFor([&] { return exitCode != -1; }));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(probeRows(), 200) << "the older backup's books";
    EXPECT_EQ(safetyCopies().size(), 1) << "the damaged file is kept beside the database";
}

}  // namespace

namespace {

// A restore killed after its safety copy leaves that name beside the books
// as a second name of the books themselves. A later restore that reads the
// same instant (a clock set back, a run moved to an instant, two restores
// in one millisecond) must not copy over it: the copy would empty the books
// through their other name. Here every name the restore could take, on the
// manager's clock and on the program's, is such a leftover.
TEST_F(LastControls, ARestoreNeverCopiesOverTheSafetyNameAKilledRestoreLeft) {
    const QString backup = backupThenFiftyMore();  // the live file: 250 rows; the backup: 200
    ASSERT_FALSE(backup.isEmpty());
    SqliteService::close();
    const QString books = SqliteService::databasePath();
    const auto leaveSafetyName = [&](qint64 ms) {
        const QString name = books + QStringLiteral("_before_restore_%1.backup").arg(ms);
        return ::link(QFile::encodeName(books).constData(), QFile::encodeName(name).constData()) == 0;
    };
    ASSERT_TRUE(leaveSafetyName(fakeNow));
    const qint64 from = AppClock::nowMSecs();
    for (qint64 ms = from; ms < from + 3000; ++ms) ASSERT_TRUE(leaveSafetyName(ms));

    const BackupResult r = restoreWithRollback(backup);
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    EXPECT_EQ(probeRows(), 200);
    const QStringList kept = safetyCopies();
    ASSERT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
    const QString safety = QFileInfo(books).absolutePath() + "/" + kept.first();
    EXPECT_EQ(run("sqlite3", {safety, "SELECT COUNT(*) FROM backup_probe"}), "250") << "the books as they were";
}

}  // namespace
