// The books are never replaced by a file that is not theirs, a damaged file
// is never worked on, and no backup or restore, finished or killed, leaves a
// clear copy of protected books behind.

#include "backup_fixture.h"

#include "app/app_navigator.h"
#include "app/damaged_database_prompt.h"
#include "app/my_app.h"
#include "app/startup.h"
#include "controller/splash/splash_controller.h"
#include "core/services/backup/backup_work_folder.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/database_file_check.h"
#include "core/services/startup_progress.h"
#include "support/kill_harness.h"
#include "support/program_start.h"
#include "support/window_input.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QDirIterator>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int permissionBits(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}

bool isClearDatabase(const QString& path) { return bytesOf(path).startsWith(QByteArray("SQLite format 3\0", 16)); }

// Every file under dir, at any depth, hidden ones too.
QStringList filesUnder(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out.append(it.next());
    return out;
}

template <typename W>
W* shownTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<W*>(w); d && d->objectName() == name && d->isVisible()) return d;
    return nullptr;
}

// A writer of another connection that holds the books' write lock from its
// making to its end, its rows not committed.
struct HeldWriter {
    sqlite3* h = nullptr;
    bool holding = false;
    explicit HeldWriter(const QString& path, const char* uncommitted = nullptr) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &h) != SQLITE_OK) return;
        holding = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  (!uncommitted || sqlite3_exec(h, uncommitted, nullptr, nullptr, nullptr) == SQLITE_OK);
    }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;
    ~HeldWriter() {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
};

class NeverTwoNeverNone : public BackupTest {
protected:
    void TearDown() override {
        program.reset();
        BackupTest::TearDown();
    }
    // A SQLite file made by the command-line shell, put in the backups
    // folder under a backup's name.
    QString sqliteBackup(const QString& name, const QString& sql) {
        const QString path = folder() + "/" + name;
        run("sqlite3", {path, sql});
        return path;
    }
    // The program's start as main() runs it, up to its end or its failure.
    // A failure may come after the start has returned (a check that runs
    // behind the first screen), so what it says is kept by the fixture.
    bool start() {
        program.reset();
        program = std::make_unique<ProgramStart>();
        launch = &program->begin();
        return waitFor([&] { return program->failed || launch->isFinished(); }, 10000) && !program->failed;
    }
    // Adds rows to the probe and overwrites pages that hold them, the
    // header and schema whole; the database file's path, empty on failure.
    QString damageTheProbesPages() {
        seed(2000);
        // The probe's own leaves, wherever the file put them (tables added
        // at an open may take pages among them).
        QList<qint64> leaves;
        {
            QSqlQuery q(SqliteService::db());
            if (!q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'backup_probe' AND pagetype = 'leaf'")))
                return {};
            while (q.next()) leaves.append(q.value(0).toLongLong());
        }
        SqliteService::close();
        const QString path = SqliteService::databasePath();
        QByteArray bytes = bytesOf(path);
        if (leaves.size() < 4) return {};
        for (const qint64 page : leaves) bytes.replace((page - 1) * 4096, 4096, QByteArray(4096, '\x5a'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return {};
        return path;
    }
    std::unique_ptr<ProgramStart> program;
    Startup::Launch* launch = nullptr;
};

// A shop's decade does not wait for every page to be read: the first
// screen comes after the cheap checks, the page check after it; the
// moment it finds the damage no write reaches the file, from any connection.
class ShopDecade : public NeverTwoNeverNone {};

// A file with only a table foo, or one that claims this program's schema
// version but holds none of its tables, or a newer program's: refused with
// the reason, the books untouched, no safety copy made.
TEST_F(NeverTwoNeverNone, RestoreTakesOnlyABookOfThisProgram) {
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    };
    const Case cases[] = {
        {"only a table foo", "CREATE TABLE foo(x); INSERT INTO foo VALUES (1);", "الملف ليس قاعدة بيانات نافو"},
        {"foo at our version", "CREATE TABLE foo(x); PRAGMA user_version = 21;", "الملف ليس قاعدة بيانات نافو"},
        {"our tables, no version",
         "CREATE TABLE accounts(id); CREATE TABLE journal_entries(id); CREATE TABLE categories(id);"
         "CREATE TABLE items(id); CREATE TABLE customers(id); CREATE TABLE supplier(id);"
         "CREATE TABLE customers_payments(id); CREATE TABLE supplier_payments(id); CREATE TABLE sales_invoices(id);"
         "CREATE TABLE purchases_invoices(id); CREATE TABLE myadmin(id);",
         "الملف ليس قاعدة بيانات نافو"},
        {"a newer program's", "CREATE TABLE accounts(id); PRAGMA user_version = 22;", "قاعدة بيانات من إصدار أحدث"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = sqliteBackup(QStringLiteral("backup_sqlite_%1.db").arg(++n), QString::fromUtf8(c.sql));
        const BackupResult r = restoreWithRollback(path);
        EXPECT_FALSE(r.isSuccess) << c.name;
        EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("النسخة غير صحيحة: ") + QString::fromUtf8(c.reason)))
            << c.name << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(probeRows(), 200) << c.name;
        fakeNow += 20'000;
    }
    EXPECT_TRUE(safetyCopies().isEmpty());
    // A whole book of this program still restores.
    const BackupResult made = createEnhancedBackup(false, false);
    ASSERT_TRUE(made.isSuccess);
    seed(10);
    EXPECT_TRUE(restoreWithRollback(made.data.toString()).isSuccess);
    EXPECT_EQ(probeRows(), 200);
}

// In the English interface a refused restore says why in English only; a
// protected backup that is cut or changed is called damaged once the
// password is the one set, and a wrong password is still called one.
TEST_F(NeverTwoNeverNone, RestoreFailuresSpeakTheInterfacesLanguageAndNameADamagedFile) {
    ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
    const BackupResult made = createEnhancedBackup(true, true, "secret1");
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    const QByteArray sealed = bytesOf(made.data.toString());
    QByteArray changed = sealed;
    changed[sealed.size() - 30] = char(changed[sealed.size() - 30] ^ 1);
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        const QString p = folder() + "/" + name;
        BackupSecurityService::writePrivateFile(p, bytes);
        return p;
    };
    const QString cut = put("backup_sqlite_7.db.gz.encrypted", sealed.left(sealed.size() - 20));
    const QString flipped = put("backup_sqlite_8.db.gz.encrypted", changed);
    const QString empty = put("backup_sqlite_9.db", {});
    const QString foo = sqliteBackup("backup_sqlite_10.db", "CREATE TABLE foo(x);");

    struct Case {
        const char* name;
        const char* lang;
        QString path;
        QString password;
        QString expected;
    };
    const Case cases[] = {
        {"cut", "ar", cut, "secret1", "ملف النسخة تالف"},
        {"changed byte", "ar", flipped, "secret1", "ملف النسخة تالف"},
        {"wrong password", "ar", made.data.toString(), "secret2", "فشل فك التشفير. تأكد من كلمة المرور."},
        {"cut, English", "en", cut, "secret1", "The backup file is damaged"},
        {"wrong password, English", "en", made.data.toString(), "secret2", "Decryption failed. Check the password."},
        {"empty, English", "en", empty, "", "Invalid backup: File is empty"},
        {"not ours, English", "en", foo, "", "Invalid backup: the file is not a NAVO database"},
        {"no password, English", "en", made.data.toString(), "", "Backup is encrypted and requires a password"},
        {"missing, English", "en", folder() + "/backup_sqlite_11.db", "", "The backup file does not exist"},
    };
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    for (const Case& c : cases) {
        setLanguage(QString::fromLatin1(c.lang));
        const BackupResult r = restoreWithRollback(c.path, c.password);
        EXPECT_FALSE(r.isSuccess) << c.name;
        EXPECT_TRUE(r.errorMessage.startsWith(c.expected)) << c.name << ": " << r.errorMessage.toStdString();
        if (QLatin1String(c.lang) == QLatin1String("en")) {
            EXPECT_FALSE(arabic.match(r.errorMessage).hasMatch()) << c.name << ": " << r.errorMessage.toStdString();
        }
        EXPECT_EQ(probeRows(), 200) << c.name;
    }
}

// A protected backup killed while it is being encrypted leaves nothing the
// listing shows and no clear copy under a backup's name; the next start
// takes away what it left.
TEST_F(NeverTwoNeverNone, KilledProtectedBackupLeavesNoClearCopy) {
    ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
    const QString dir = folder();
    SqliteService::close();
    prefs().sync();
    const KillRun r = KillHarness::run("backup_create", "encrypting",
                                       QJsonObject{{"compress", true}, {"password", "secret1"}, {"cheap_kdf", true}});
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    EXPECT_TRUE(manager().getBackupsList().isEmpty());
    int leftInWork = 0;
    for (const QString& file : filesUnder(dir)) {
        const QString relative = QDir(dir).relativeFilePath(file);
        // Whatever is clear lies in the hidden owner-only work folder.
        if (relative.startsWith(QLatin1String(".navo_work/"))) {
            ++leftInWork;
            EXPECT_EQ(permissionBits(file), 0600) << relative.toStdString();
            EXPECT_EQ(permissionBits(QFileInfo(file).absolutePath()), 0700) << relative.toStdString();
            continue;
        }
        EXPECT_EQ(relative, "README.txt");
    }
    EXPECT_GT(leftInWork, 0);
    EXPECT_EQ(permissionBits(BackupWorkFolder::rootOf(dir)), 0700);
    manager().removeLeftovers();
    EXPECT_FALSE(QFileInfo::exists(BackupWorkFolder::rootOf(dir)));
    EXPECT_EQ(filesUnder(dir), QStringList{dir + "/README.txt"});
    EXPECT_EQ(probeRows(), 200);
}

// A restore of a protected installation killed with the new file written
// beside the database: its rollback copy was sealed, the listing shows only
// the backup, and the next start removes the work folder and the incoming
// file.
TEST_F(NeverTwoNeverNone, KilledRestoreOfAProtectedInstallationLeavesNothingClear) {
    ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
    const BackupResult made = createEnhancedBackup(true, true, "secret1");
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    seed(50);  // the live books: 250 rows; the backup: 200
    const QString dir = folder();
    SqliteService::close();
    prefs().sync();
    const KillRun r = KillHarness::run("backup_restore", "incoming_written",
                                       QJsonObject{{"path", made.data.toString()}, {"password", "secret1"}});
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    const QList<BackupInfo> listed = manager().getBackupsList();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().filePath, made.data.toString());
    // No clear file anywhere in the backups folder holds the live books.
    for (const QString& file : filesUnder(dir)) {
        if (!isClearDatabase(file)) continue;
        EXPECT_NE(run("sqlite3", {file, "SELECT COUNT(*) FROM backup_probe"}), "250") << file.toStdString();
    }
    const QString incoming = SqliteService::databasePath() + ".restoring";
    EXPECT_TRUE(QFileInfo::exists(incoming));
    ASSERT_TRUE(start());
    EXPECT_FALSE(QFileInfo::exists(incoming));
    EXPECT_FALSE(QFileInfo::exists(BackupWorkFolder::rootOf(dir)));
    EXPECT_EQ(probeRows(), 250);
}

// A backup of books whose pages are damaged is refused, plain or packed:
// the listing offers nothing that a restore would turn away, and no copy,
// whole or partial, is left in the backups folder.
TEST_F(NeverTwoNeverNone, BackupOfDamagedBooksIsRefusedAndNothingIsListed) {
    const QString path = damageTheProbesPages();
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
    struct Case {
        const char* name;
        bool compress;
        bool writerHolds;
    };
    for (const Case& c : {Case{"plain", false, false}, Case{"compressed", true, false},
                          Case{"plain, a writer holding the books", false, true}}) {
        std::optional<HeldWriter> writer;
        if (c.writerHolds) {
            ASSERT_TRUE(writer.emplace(path).holding);
        }
        const BackupResult r = createEnhancedBackup(c.compress, false);
        EXPECT_FALSE(r.isSuccess) << c.name << ": " << r.data.toString().toStdString();
        EXPECT_TRUE(manager().getBackupsList().isEmpty()) << c.name;
        EXPECT_EQ(filesUnder(folder()), QStringList{folder() + "/README.txt"}) << c.name;
    }
    EXPECT_EQ(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256), before);
}

// A backup taken while another connection holds the books' write lock
// with rows not yet committed: it is made, it holds what was committed and
// not the held rows, and it restores.
TEST_F(NeverTwoNeverNone, BackupWhileAWriterHoldsTheBooksKeepsWhatWasCommitted) {
    BackupResult made;
    {
        HeldWriter writer(SqliteService::databasePath(), "INSERT INTO backup_probe(note) VALUES ('held'), ('held')");
        ASSERT_TRUE(writer.holding);
        made = createEnhancedBackup(false, false);
    }
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    EXPECT_EQ(run("sqlite3", {made.data.toString(), "SELECT COUNT(*) FROM backup_probe"}), "200");
    EXPECT_EQ(run("sqlite3", {made.data.toString(), "PRAGMA integrity_check"}), "ok");
    seed(10);
    ASSERT_TRUE(restoreWithRollback(made.data.toString()).isSuccess);
    EXPECT_EQ(probeRows(), 200);
}

// The start's check of every page, run once the first screen is up, finds
// the damaged file: writes stop, a message names the file and offers the
// latest backup, the file's bytes as they were; restoring through the
// message brings the backup's books back.
TEST_F(NeverTwoNeverNone, StartOnADamagedFileStopsNamesItAndOffersTheLatestBackup) {
    const BackupResult made = createEnhancedBackup(false, false);
    ASSERT_TRUE(made.isSuccess);
    const QString path = damageTheProbesPages();
    ASSERT_FALSE(path.isEmpty());
    const QByteArray before = QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);

    start();
    ASSERT_TRUE(waitFor([&] { return launch->hasFailed(); }, 20000)) << "the damaged file went unnoticed";
    const QString shown = program->shownOnFailure;
    EXPECT_EQ(launch->damagedDatabase(), path);
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QFileInfo(made.data.toString()).fileName())) << shown.toStdString();
    SqliteService::close();
    EXPECT_EQ(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256), before);

    int exitCode = -1;
    QMessageBox* box = DamagedDatabasePrompt::open(shown, [&](int code) { exitCode = code; });
    ASSERT_TRUE(WindowInput::ready(box));
    auto* restoreButton = box->findChild<QPushButton*>("restoreLatestBackup");
    ASSERT_NE(restoreButton, nullptr);
    WindowInput::click(restoreButton);
    QMessageBox* done = nullptr;
    ASSERT_TRUE(waitFor([&] { return (done = shownTopLevel<QMessageBox>("damagedDatabaseRestored")) != nullptr; }, 10000));
    ASSERT_TRUE(WindowInput::ready(done));
    WindowInput::click(done->button(QMessageBox::Ok));
    ASSERT_TRUE(waitFor([&] { return exitCode != -1; }));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(probeRows(), 200);
    EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
    // The damaged file is kept beside the database.
    EXPECT_EQ(safetyCopies().size(), 1);
}

}  // namespace

namespace {

TEST_F(ShopDecade, DamageFoundAfterTheFirstScreenStopsEveryWrite) {
    const QString path = damageTheProbesPages();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(start()) << "the start waited for the page check, or failed before it";
    ASSERT_TRUE(waitFor([&] { return launch->hasFailed(); }, 20000)) << "the damaged file went unnoticed";
    EXPECT_EQ(launch->damagedDatabase(), path);
    const QByteArray before = QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);

    QSqlQuery write(SqliteService::db());
    EXPECT_FALSE(write.exec("INSERT INTO backup_probe(note) VALUES('after the damage was found')"));
    bool workerRefused = false;
    std::thread([&] {
        SqliteService::WorkerWrites writes;
        workerRefused = !writes.isOpen();
    }).join();
    EXPECT_TRUE(workerRefused) << "a worker could still write";
    // Opened again, the file still takes no write.
    SqliteService::close();
    QSqlQuery again(SqliteService::db());
    EXPECT_FALSE(again.exec("INSERT INTO backup_probe(note) VALUES('after a reopen')"));
    SqliteService::close();
    EXPECT_EQ(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256), before);
}

// A program that closes does not wait for a page check: stopped, even
// before it began, the check ends at once and says nothing of the pages.
TEST_F(ShopDecade, APageCheckThatIsStoppedEndsAsNotChecked) {
    const QString path = damageTheProbesPages();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_FALSE(DatabaseFileCheck::damage(path, DatabaseFileCheck::Depth::Quick).isEmpty());
    DatabaseFileCheck::Stopper stopper;
    stopper.stop();
    bool notChecked = false;
    const QString found = DatabaseFileCheck::damage(path, DatabaseFileCheck::Depth::Quick, &notChecked, &stopper);
    EXPECT_TRUE(notChecked) << found.toStdString();
}

}  // namespace
