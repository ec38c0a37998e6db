#include "backup_fixture.h"

#include "routes/app_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/no_room_to_grow.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

class SecondWeek : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        setLanguage("en");
    }
};

// A backup refused on a full disk leaves no empty README in the folder it
// could not write: the next backup writes it whole.
TEST_F(SecondWeek, ABackupRefusedOnAFullDiskLeavesNoEmptyReadme) {
    const QString readme = QDir(BackupManager::backupFolderPath()).filePath(QStringLiteral("README.txt"));
    ASSERT_FALSE(QFile::exists(readme));
    for (const qint64 room : {qint64(0), qint64(8)}) {
        SCOPED_TRACE(room);
        {
            const NoRoomToGrow full(room);
            const BackupResult refused = createBackup();
            EXPECT_FALSE(refused.isSuccess);
        }
        EXPECT_FALSE(QFile::exists(readme)) << "a README of " << QFileInfo(readme).size() << " bytes stayed";
        QFile::remove(readme);
    }
    ASSERT_TRUE(createBackup().isSuccess);
    EXPECT_GT(QFileInfo(readme).size(), 0);
}

// A compressed backup cut part-way (a copy stopped before its end) is
// refused as cut, both by the restore and by the import, not as a file of
// an unknown type; the database stays as it was.
TEST_F(SecondWeek, ACutCompressedBackupIsRefusedAsCut) {
    const BackupResult made = createEnhancedBackup(true, false);
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    const QString whole = made.data.toString();
    ASSERT_TRUE(whole.endsWith(".db.gz")) << whole.toStdString();
    QByteArray bytes;
    {
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        bytes = in.readAll();
    }
    ASSERT_GT(bytes.size(), 64);
    {
        QFile out(whole);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.left(bytes.size() / 2));
    }
    fakeNow += BackupManager::kRateLimitMs;
    const BackupResult restored = restoreWithRollback(whole);
    EXPECT_FALSE(restored.isSuccess);
    EXPECT_TRUE(restored.errorMessage.contains("shorter than its record says")) << restored.errorMessage.toStdString();
    EXPECT_FALSE(restored.errorMessage.contains("Unknown file type")) << restored.errorMessage.toStdString();

    const QString outside = tempPath() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString copy = outside + "/" + QFileInfo(whole).fileName();
    ASSERT_TRUE(QFile::copy(whole, copy));
    ASSERT_TRUE(manager().deleteBackup(whole));
    const BackupResult imported =
        answered([&](const auto& caller, auto done) { manager().importBackup(copy, caller, std::move(done)); });
    EXPECT_FALSE(imported.isSuccess);
    EXPECT_TRUE(imported.errorMessage.contains("shorter than its record says")) << imported.errorMessage.toStdString();
    EXPECT_EQ(probeRows(), 200);
}

// A second "New Backup" click while the first backup is still finishing is
// answered: the user is told a backup is running, and one backup is made.
TEST_F(SecondWeek, ANewBackupClickWhileOneIsFinishingIsAnswered) {
    std::unique_ptr<RealScreens> screens;
    auto* p = openLocalBackup(screens);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WindowInput::ready(p));
    QPushButton* create = p->findChild<QPushButton*>(QStringLiteral("backupCreate"));
    ASSERT_NE(create, nullptr);
    WindowInput::click(create);
    ASSERT_TRUE(p->controller()->isBusy()) << "the backup runs on its worker";
    dialogs->clear();
    WindowInput::click(create);
    ASSERT_TRUE(waitFor([this] { return dialogs->count() > 0; })) << "the second click was dropped";
    EXPECT_EQ(dialogs->shown().first().request.title, QStringLiteral("A backup is running"));
    ASSERT_TRUE(waitFor([p] { return !p->controller()->isBusy(); }, 20000));
    // The list reads the finished backup once the worker's answer is in.
    EXPECT_TRUE(waitFor([p] { return p->controller()->backups().size() == 1; }));
    EXPECT_EQ(p->controller()->backups().size(), 1);
    screens.reset();
}
