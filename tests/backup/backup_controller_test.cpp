/*
 * Drives the controller of the backup screen from the user's side, with password prompts, file
 * pickers and the final quit replaced by callbacks. The work runs inline, so each test can check
 * dialogs, files and rows straight after a call. Both tests are one long sequence in which every
 * step builds on the state the step before left.
 */
#include "backup_fixture.h"

#include "controller/backup/backup_controller.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"

#include <QStringList>

namespace {

// The controller with scripted password answers and pickers, the core run
// on the test's thread.
class BackupControllerTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        c = std::make_unique<BackupController>();
        c->setRunInlineForTesting(true);
        // Each prompt takes the next scripted answer. An empty list answers with nullopt, which
        // stands for a cancelled prompt, so a prompt beyond the script cancels and does not hang.
        c->setPasswordAsker([this](BackupController::PasswordMode m, BackupController::PasswordAnswer a) {
            modes.append(m);
            if (answers.isEmpty()) return a(std::nullopt);
            a(answers.takeFirst());
        });
        c->onInit();
        dialogs->setAutoAnswer(true);
    }
    void TearDown() override {
        c.reset();
        BackupTest::TearDown();
    }
    std::unique_ptr<BackupController> c;
    QStringList answers;
    QList<BackupController::PasswordMode> modes;
};

}  // namespace

// Messages are compared through their translation keys, so the test does not depend on the
// wording.
TEST_F(BackupControllerTest, PasswordSetChangeAndRemove) {
    answers = {"secret1"};
    c->setupPassword();
    EXPECT_TRUE(c->isPasswordProtected());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1780"));

    // A wrong current password changes nothing.
    answers = {"wrong1"};
    c->changePassword();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1782"));
    EXPECT_TRUE(BackupSecurityService::instance().verifyPassword("secret1"));
    // Answers are taken in the order of the prompts: the current password, then the new one.
    answers = {"secret1", "secret2"};
    c->changePassword();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1781"));
    EXPECT_TRUE(BackupSecurityService::instance().verifyPassword("secret2"));

    // A cancelled or wrong password leaves protection on.
    answers = {};
    c->removePassword();
    EXPECT_TRUE(c->isPasswordProtected());
    // This was the right password until the change above, so it now counts as a wrong one.
    answers = {"secret1"};
    c->removePassword();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1784"));
    EXPECT_TRUE(c->isPasswordProtected());
    answers = {"secret2"};
    c->removePassword();
    EXPECT_FALSE(c->isPasswordProtected());
}

// Follows one backup out of the folder and back in: made, exported, deleted, imported from the
// exported copy and restored.
TEST_F(BackupControllerTest, ExportImportAndDelete) {
    c->setCompression(false);
    c->createEnhancedBackup();
    ASSERT_EQ(c->backups().size(), 1);
    const BackupInfo made = c->backups().first();
    c->showBackupDetails(made);
    EXPECT_EQ(dialogs->lastRequest().id, "backup_details");
    EXPECT_TRUE(dialogs->lastRequest().message.contains(
        "🔒 Hash: " + BackupSecurityService::calculateFileHash(made.filePath).left(16) + "..."));

    const QString outside = tempPath() + "/exported.db";
    c->setSavePicker([&](const QString& suggested, std::function<void(QString)> done) {
        EXPECT_EQ(suggested, made.fileName);
        done(outside);
    });
    c->exportBackup(made);
    EXPECT_EQ(BackupSecurityService::calculateFileHash(outside), BackupSecurityService::calculateFileHash(made.filePath));
    // The path reads left to right inside the Arabic sentence.
    EXPECT_EQ(dialogs->lastRequest().message, txt("1726").replace("{path}", ltrIsolate(outside)));

    // Deleting keeps the sidecar; importing the exported copy offers to
    // restore it at once.
    c->deleteBackup(made);
    EXPECT_TRUE(c->backups().isEmpty());
    EXPECT_TRUE(QFile::exists(made.filePath + ".meta"));
    c->setOpenPicker([&](const QString&, std::function<void(QString)> done) { done(outside); });
    int exitCode = -1;
    c->setQuitForTesting([&exitCode](int code) { exitCode = code; });
    // Adds 5 rows to the 200 in the backup, so the count of 200 at the end proves that the restore
    // ran.
    seed(5);
    dialogs->clear();
    c->importBackup();
    ASSERT_EQ(c->backups().size(), 1);
    EXPECT_EQ(c->backups().first().fileName, "exported.db");
    EXPECT_EQ(dialogs->shown().first().request.id, "backup_restore_confirm");
    // The dialogs answer themselves, so the import runs on through the confirmation and the
    // restore to the quit with code 0.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(probeRows(), 200);

    // Cancelled pickers do nothing.
    c->setOpenPicker([](const QString&, std::function<void(QString)> done) { done({}); });
    dialogs->clear();
    c->importBackup();
    // An empty path from the picker means cancelled, and not even an error dialog may follow.
    EXPECT_EQ(dialogs->count(), 0);
}
