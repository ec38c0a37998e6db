/*
 * Tests making, sealing, checking and restoring backups on real files, with sha256sum, gzip and
 * sqlite3 as judges independent of the program's own code. The database starts with 200 probe
 * rows; a test that seeds more after its backup can tell from the row count which file is live.
 * Time for the rate limits is fakeNow, which moves only when a test or a retry's wait moves it.
 * The language is not switched here, so the expected messages are the Arabic ones.
 */
#include "backup_fixture.h"

#include "core/services/backup/backup_progress_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/secret_store.h"

#include <QRegularExpression>

#include <sys/stat.h>

namespace {
// A path that cannot be read leaves the struct zeroed and gives 0, which matches none of the
// expected modes, so a missing file fails the check.
int modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Drops the file type and keeps the permission bits: 0100600 for a regular file becomes 0600.
    return int(st.st_mode & 0777);
}
}  // namespace

// The suffixes give the order of the steps: compressed first, then encrypted. The test undoes them
// in reverse, down to the rows.
TEST_F(BackupTest, CompressedEncryptedBackupIsPrivateAndDescribedBySidecar) {
    const BackupResult r = createEnhancedBackup(true, true, QStringLiteral("secret1"));
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    const QString path = r.data.toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/backup_sqlite_\\d+\\.db\\.gz\\.encrypted$")).match(path).hasMatch())
        << path.toStdString();
    // The folder and both files are open to the owner alone; the sidecar counts too, as it
    // describes the backup.
    EXPECT_EQ(modeOf(folder()), 0700);
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(path + ".meta"), 0600);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(8), QByteArray("NAVOBAK1"));
    // Only the final file remains: no plain copy, no intermediate.
    for (const QString& name : folderFiles())
        EXPECT_TRUE(name == "README.txt" || path.endsWith(name) || (path + ".meta").endsWith(name)) << name.toStdString();

    QFile meta(path + ".meta");
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(meta.readAll());
    // sha256sum prints the hash, a space and the file name; the first section is the hash.
    const QString hash = run("sha256sum", {path}).section(' ', 0, 0);
    // Compared as a prefix that stops before the creation time, which the test cannot know. It
    // fixes the order of the keys, and hash and size are those of the final encrypted file, not of
    // the database inside.
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\"hash\":\"%1\",\"version\":\"1.0.0\",\"size\":%2,\"encrypted\":true,"
                                               "\"compressed\":true,\"db_type\":\"sqlite\",\"created_at\":\"")
                                    .arg(hash)
                                    .arg(QFileInfo(path).size())))
        << text.toStdString();

    // Decrypted, it is a gzip stream whose content is a sound database.
    const QString gz = tempPath() + "/out.db.gz";
    ASSERT_TRUE(BackupSecurityService::instance().decryptFile(path, gz, QStringLiteral("secret1")));
    int code = -1;
    run("gzip", {"-t", gz}, &code);
    EXPECT_EQ(code, 0);
    // Unpacking replaces out.db.gz with out.db, the file the sqlite3 calls below open.
    run("gzip", {"-d", gz}, &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(run("sqlite3", {tempPath() + "/out.db", "PRAGMA integrity_check"}), "ok");
    EXPECT_EQ(run("sqlite3", {tempPath() + "/out.db", "SELECT COUNT(*) FROM backup_probe"}), "200");
}

// Encryption is asked for, but there is neither a password nor a saved key to use. The backup is
// still made, and both its name and its sidecar must record what was done, not what was asked.
TEST_F(BackupTest, EncryptWithEmptyPasswordMakesPlainBackup) {
    const BackupResult r = createEnhancedBackup(false, true, QString());
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    EXPECT_TRUE(r.data.toString().endsWith(".db"));
    const auto meta = BackupSecurityService::loadBackupMetadata(r.data.toString());
    ASSERT_TRUE(meta.has_value());
    EXPECT_FALSE(meta->value("encrypted").toBool());
    EXPECT_FALSE(meta->value("compressed").toBool());
    EXPECT_EQ(run("sqlite3", {r.data.toString(), "PRAGMA integrity_check"}), "ok");
}

// The waits between attempts are 2 s and 4 s: 5, 7 and 11 s in the first run, 1, 3 and 7 s in the
// second. The limit therefore lies above 7 s and at most at 11 s. A refusal does not restart the
// count, or the attempt at 11 s, only 4 s after the last refusal, would fail too; a backup that
// succeeds does restart it.
TEST_F(BackupTest, RateLimitAndRetries) {
    ASSERT_TRUE(createEnhancedBackup(false, false).isSuccess);
    fakeNow += 5000;
    BackupResult r = createEnhancedBackup(false, false);
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.errorMessage, "يجب الانتظار قبل إنشاء نسخة جديدة");
    // 5 s after: refused at 5 s and 7 s, made at 11 s.
    r = createBackupWithRetry(false, false, {});
    EXPECT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    // 1 s after: refused at 1, 3 and 7 s.
    fakeNow += 1000;
    r = createBackupWithRetry(false, false, {});
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.errorMessage, "فشل بعد 3 محاولات: يجب الانتظار قبل إنشاء نسخة جديدة");
}

// Follows one password through saving, a refused change, a real change and removal. The verifier
// sits in the preferences and the key in the secret store, and removal has to clear both.
TEST_F(BackupTest, PasswordVerifierIsArgon2AndKeyIsKeptAsSecret) {
    BackupSecurityService& s = BackupSecurityService::instance();
    EXPECT_FALSE(s.verifyPassword(""));
    ASSERT_TRUE(s.savePasswordHash("secret1"));
    EXPECT_TRUE(s.isPasswordProtected());
    EXPECT_TRUE(prefs().getString("backup_password_hash").startsWith("$argon2id$"));
    EXPECT_TRUE(SecretStore::instance().contains("backup_key"));
    EXPECT_FALSE(QFile(prefs().filePath()).readAll().contains("backup_key"));
    EXPECT_TRUE(s.verifyPassword("secret1"));
    EXPECT_FALSE(s.verifyPassword("secret2"));
    // Kept to show that a change with a wrong current password leaves the stored verifier exactly
    // as it was.
    const QString before = prefs().getString("backup_password_hash");
    EXPECT_FALSE(s.changePassword("wrong", "next12"));
    EXPECT_EQ(prefs().getString("backup_password_hash"), before);
    EXPECT_TRUE(s.changePassword("secret1", "next12"));
    EXPECT_TRUE(s.verifyPassword("next12"));
    // With the stored key an automatic backup encrypts without the password,
    // and the password decrypts it.
    const QString plain = tempPath() + "/plain.bin";
    // 200,000 bytes are three chunks of 65,536 and a rest of 3,392, so the round trip crosses
    // chunk borders.
    ASSERT_TRUE(BackupSecurityService::writePrivateFile(plain, QByteArray(200000, 'x')));
    ASSERT_TRUE(s.encryptFile(plain, plain + ".encrypted", QString()));
    // Opens with the new password, so the stored key must have followed the change and not stayed
    // with "secret1".
    ASSERT_TRUE(s.decryptFile(plain + ".encrypted", plain + ".back", "next12"));
    QFile back(plain + ".back");
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(200000, 'x'));
    s.removePasswordProtection();
    EXPECT_FALSE(s.isPasswordProtected());
    EXPECT_FALSE(SecretStore::instance().contains("backup_key"));
}

// Decryption must be all or nothing: whatever is wrong with the input, it reports failure and
// leaves no output file, not even the part that was still readable.
TEST_F(BackupTest, DecryptionRefusesWrongPasswordChangedByteAndCutFile) {
    BackupSecurityService& s = BackupSecurityService::instance();
    const QString plain = tempPath() + "/plain.bin";
    // Three full chunks and a part: the cut below drops a whole chunk.
    ASSERT_TRUE(BackupSecurityService::writePrivateFile(plain, QByteArray(3 * 65536 + 100, 'y')));
    const QString enc = plain + ".encrypted";
    ASSERT_TRUE(s.encryptFile(plain, enc, "pw1234"));
    QFile f(enc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString password;
    };
    QByteArray flipped = good;
    // Flips the lowest bit of the middle byte, roughly 98,400 bytes in. That is past the first
    // chunk, so the fault appears only after good data has been read.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 1);
    // The last chunk holds 100 bytes of data and 17 of sealing, so cutting 117 removes it whole.
    // The chunks that remain are all intact, and only the missing end can give that cut away.
    const Case cases[] = {
        {"wrong password", good, "pw1235"},
        {"changed byte", flipped, "pw1234"},
        {"cut after a chunk", good.left(good.size() - 117), "pw1234"},
        {"cut inside a chunk", good.left(good.size() - 10), "pw1234"},
        {"header only", good.left(64), "pw1234"},
    };
    for (const Case& c : cases) {
        const QString in = tempPath() + "/case.encrypted";
        ASSERT_TRUE(BackupSecurityService::writePrivateFile(in, c.bytes));
        EXPECT_FALSE(s.decryptFile(in, tempPath() + "/case.out", c.password)) << c.name;
        // All cases share this output name, so a file left by one would also fail the next.
        EXPECT_FALSE(QFile::exists(tempPath() + "/case.out")) << c.name;
    }
    // The counter-check: the untouched file opens with the right password, so the refusals above
    // come from the changes and not from a file that never worked.
    EXPECT_TRUE(s.decryptFile(enc, tempPath() + "/ok.out", "pw1234"));
}

TEST_F(BackupTest, RestoreOfEncryptedCompressedBackupBringsDataBack) {
    const BackupResult made = createEnhancedBackup(true, true, "secret1");
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    seed(50);
    ASSERT_EQ(probeRows(), 250);
    const QStringList before = folderFiles();

    // fakeNow has not moved since the backup was made, so a fresh backup must not hold a restore
    // back; only an earlier restore does, as the end of the test shows.
    const BackupResult r = restoreWithRollback(made.data.toString(), "secret1");
    ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
    // Checked before the rows are read: a successful restore leaves the database closed.
    EXPECT_FALSE(SqliteService::isOpen());
    EXPECT_EQ(probeRows(), 200);
    // The backup stays, the rollback copy and every intermediate are gone.
    EXPECT_EQ(folderFiles(), before);
    // The safety copy lies outside the backups folder, which is why the folder's list is unchanged
    // while one copy exists.
    EXPECT_EQ(safetyCopies().size(), 1);
    // When the last connection closes, SQLite moves the log into the main file and deletes -wal
    // and -shm, so the checks below see a file at rest.
    SqliteService::close();
    const QString db = SqliteService::databasePath();
    EXPECT_FALSE(QFile::exists(db + "-wal"));
    EXPECT_FALSE(QFile::exists(db + "-shm"));
    EXPECT_EQ(run("sqlite3", {db, "PRAGMA integrity_check"}), "ok");
    const auto progress = BackupProgressService::instance().current();
    ASSERT_TRUE(progress.has_value());
    EXPECT_TRUE(progress->isCompleted);
    // A second restore straight after waits.
    EXPECT_EQ(restoreWithRollback(made.data.toString(), "secret1").errorMessage,
              "يجب الانتظار قبل استعادة نسخة جديدة");
}

// Every refusal has to come before the live database is touched: the rows, the folder and the
// safety copies stay as they were. fakeNow stands still through the loop, so a refused restore
// must not start the wait either, or the next case would get the waiting message instead of its
// own.
TEST_F(BackupTest, RefusedRestoresLeaveTheDatabaseAsItWas) {
    const BackupResult made = createEnhancedBackup(true, true, "secret1");
    ASSERT_TRUE(made.isSuccess);
    const QString enc = made.data.toString();
    const QString dir = folder();
    // Puts a file into the backups folder and returns its path. The calls sit in the table of
    // cases, so all the files exist before the loop takes its first list.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString p = dir + "/" + name;
        BackupSecurityService::writePrivateFile(p, bytes);
        return p;
    };
    QFile raw(enc);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray encBytes = raw.readAll();
    // A database of a newer program.
    const QString newer = tempPath() + "/newer.db";
    run("sqlite3", {newer, "CREATE TABLE t(x); PRAGMA user_version=99;"});
    QFile nf(newer);
    ASSERT_TRUE(nf.open(QIODevice::ReadOnly));
    const QByteArray newerBytes = nf.readAll();
    QByteArray corrupt = newerBytes;
    // The first 100 bytes of an SQLite file are its header and stay intact, so the file still
    // looks like a database; the damage starts in the first page's tree.
    corrupt.replace(100, 400, QByteArray(400, '\xff'));

    struct Case {
        const char* name;
        QString path;
        QString password;
        QString expected;
    };
    // Expected texts are compared as beginnings. The corrupt file is held only to the general
    // prefix, since the detail after it may vary. A cut encrypted file gives the same message as a
    // wrong password.
    const Case cases[] = {
        {"wrong password", enc, "secret2", "فشل فك التشفير. تأكد من كلمة المرور."},
        {"no password", enc, "", "النسخة مشفرة وتتطلب كلمة مرور"},
        {"empty file", write("backup_sqlite_1.db", {}), "", "النسخة غير صحيحة: الملف فارغ"},
        {"gz that is no gzip", write("backup_sqlite_2.db.gz", QByteArray(300, 'z')), "", "نوع ملف غير معروف"},
        {"newer schema", write("backup_sqlite_3.db", newerBytes), "", "النسخة غير صحيحة: قاعدة بيانات من إصدار أحدث"},
        {"corrupt pages", write("backup_sqlite_4.db", corrupt), "", "النسخة غير صحيحة: "},
        {"cut encrypted file", write("backup_sqlite_5.db.gz.encrypted", encBytes.left(encBytes.size() - 20)), "secret1",
         "فشل فك التشفير. تأكد من كلمة المرور."},
        {"missing", dir + "/backup_sqlite_6.db", "", "ملف النسخة الاحتياطية غير موجود"},
    };
    for (const Case& c : cases) {
        const QStringList filesBefore = folderFiles();
        const BackupResult r = restoreWithRollback(c.path, c.password);
        EXPECT_FALSE(r.isSuccess) << c.name;
        EXPECT_TRUE(r.errorMessage.startsWith(c.expected)) << c.name << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(folderFiles(), filesBefore) << c.name;  // no rollback copy left, no intermediate
        EXPECT_EQ(probeRows(), 200) << c.name;
    }
    EXPECT_TRUE(safetyCopies().isEmpty());
}

TEST_F(BackupTest, SidecarCatchesAChangedBackup) {
    const BackupResult made = createEnhancedBackup(false, false);
    ASSERT_TRUE(made.isSuccess);
    const QString path = made.data.toString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites the last byte in place. The length stays the same, so the size in the sidecar
    // still fits and the hash is what gives the change away.
    f.seek(f.size() - 1);
    f.write("\x01");
    f.close();
    const ValidationResult v = BackupSecurityService::instance().validateBackup(path);
    EXPECT_FALSE(v.isValid());
    const BackupResult r = restoreWithRollback(path);
    EXPECT_TRUE(r.errorMessage.startsWith("النسخة غير صحيحة: ")) << r.errorMessage.toStdString();
    EXPECT_EQ(probeRows(), 200);
}

// The backup holds 200 rows and the live file 230, so the count after the failure shows which of
// the two is in place.
TEST_F(BackupTest, FailureAfterTheSwapRollsBackToTheFileThatWasThere) {
    const BackupResult made = createEnhancedBackup(false, false);
    ASSERT_TRUE(made.isSuccess);
    seed(30);
    const QStringList filesBefore = folderFiles();
    int swaps = 0;
    manager().setAfterSwapHookForTesting([&swaps]() -> QString {
        // A text from the hook fails the swap, an empty one lets it pass. The first call spoils
        // the swap to the backup; the second belongs to the swap back, which must succeed. That is
        // why two calls are expected.
        return ++swaps == 1 ? QStringLiteral("فشل التحقق من حجم القاعدة المستعادة") : QString();
    });
    const BackupResult r = restoreWithRollback(made.data.toString());
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.errorMessage, "فشل استعادة SQLite: فشل التحقق من حجم القاعدة المستعادة");
    EXPECT_EQ(swaps, 2);
    EXPECT_EQ(probeRows(), 230);
    EXPECT_EQ(folderFiles(), filesBefore);
    SqliteService::close();
    EXPECT_EQ(run("sqlite3", {SqliteService::databasePath(), "PRAGMA integrity_check"}), "ok");
    // A failed restore does not hold the next one back.
    manager().setAfterSwapHookForTesting({});
    // Runs with fakeNow unmoved, right after the failed restore.
    EXPECT_TRUE(restoreWithRollback(made.data.toString()).isSuccess);
    EXPECT_EQ(probeRows(), 200);
}

// Looking at the backups only reads: no folder appears before the first
// backup, and a folder whose README was taken away keeps its files as they
// are, while the backup in it is still listed.
TEST_F(BackupTest, ListingTheBackupsWritesNothing) {
    const QString dir = BackupManager::backupFolderPath();
    // Removes whatever the set-up made, so that the listing meets a folder that does not exist. It
    // must return an empty list and not create one.
    QDir(dir).removeRecursively();
    EXPECT_TRUE(manager().getBackupsList().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir));

    const BackupResult made = createBackup();
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    // With the README gone, a listing that tidied the folder would write it again and change the
    // list of files.
    ASSERT_TRUE(QFile::remove(QDir(dir).filePath(QStringLiteral("README.txt"))));
    // Hidden files are included so that a stray dot file shows up too, and sorting by name makes
    // the two lists comparable.
    const auto files = [&dir] { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    const QStringList before = files();
    const QList<BackupInfo> listed = manager().getBackupsList();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().filePath, made.data.toString());
    EXPECT_EQ(files(), before);
}
