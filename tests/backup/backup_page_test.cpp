#include "backup_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "routes/app_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class BackupPageTest : public BackupTest {
protected:
    void TearDown() override {
        screens.reset();
        BackupTest::TearDown();
    }
    void signIn(const QString& type) {
        prefs().setString("mode", "local");
        prefs().setString("id", "1");
        prefs().setString("userType", type);
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed("/localBackup");
        RealScreens::settle();
    }
    BackupScreenLocal* page() const { return qobject_cast<BackupScreenLocal*>(screens->nav()->currentPage()); }
    template <class W> static W* shown(const QString& name) {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible())
                if (auto* typed = qobject_cast<W*>(w)) return typed;
        return nullptr;
    }
    bool waitIdle() {
        return waitFor([this] { return page() && !page()->controller()->isBusy(); }, 20000);
    }
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

TEST_F(BackupPageTest, CashierIsTurnedAway) {
    signIn("cashier");
    EXPECT_EQ(page(), nullptr);
    ASSERT_GT(dialogs->count(), 0);
    EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::PermissionDenied);
}

TEST_F(BackupPageTest, AdministratorBacksUpAndRestoresThroughThePage) {
    signIn("admin");
    ASSERT_NE(page(), nullptr);
    BackupScreenLocal* p = page();
    ASSERT_NE(shown<QLabel>("backupEmptyState"), nullptr);
    EXPECT_EQ(shown<QLabel>("backupCount")->text(), "0");

    dialogs->setAutoAnswer(true);
    WindowInput::click(shown<QPushButton>("backupCreate"));
    ASSERT_TRUE(waitFor([p] { return p->controller()->backups().size() == 1; }, 20000));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1712"));
    EXPECT_EQ(shown<QLabel>("backupCount")->text(), "1");
    auto* table = shown<CustomDataTable>("backupList");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 1);

    // Statistics of the one backup, compressed by default.
    ASSERT_TRUE(p->controller()->statistics().has_value());
    EXPECT_EQ(p->controller()->statistics()->compressedCount, 1);

    seed(10);
    int exitCode = -1;
    p->controller()->setQuitForTesting([&exitCode](int c) { exitCode = c; });
    prefs().setString("user_name", "admin");
    dialogs->clear();
    RealScreens::clickAction(table, 0, 4, 0);
    ASSERT_TRUE(waitFor([&] { return exitCode == 0; }, 20000));
    EXPECT_EQ(dialogs->shown().first().request.id, "backup_restore_confirm");
    EXPECT_EQ(dialogs->lastRequest().id, "backup_restart");
    EXPECT_TRUE(dialogs->lastRequest().answerRequired);
    // The next start asks for a sign-in.
    EXPECT_FALSE(prefs().contains("id"));
    EXPECT_EQ(probeRows(), 200);
}

TEST_F(BackupPageTest, ProtectedBackupRefusesAPasswordThatIsNotTheOneSet) {
    ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
    signIn("admin");
    ASSERT_NE(page(), nullptr);
    WindowInput::click(shown<QPushButton>("backupCreate"));
    RealScreens::settle();
    QLineEdit* field = shown<QLineEdit>("backupPasswordField");
    ASSERT_NE(field, nullptr);
    WindowInput::typeInto(field, "secret2");
    WindowInput::click(shown<QPushButton>("backupPasswordOk"));
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1784"));
    EXPECT_TRUE(manager().getBackupsList().isEmpty());

    // The right password makes an encrypted backup.
    dialogs->setAutoAnswer(true);
    WindowInput::click(shown<QPushButton>("backupCreate"));
    RealScreens::settle();
    field = shown<QLineEdit>("backupPasswordField");
    ASSERT_NE(field, nullptr);
    WindowInput::typeInto(field, "secret1");
    WindowInput::key(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return page()->controller()->backups().size() == 1; }, 20000));
    EXPECT_TRUE(page()->controller()->backups().first().fileName.endsWith(".encrypted"));
}

TEST_F(BackupPageTest, StatisticsDialogShowsTheEncryptionRate) {
    for (int i = 0; i < 4; ++i) {
        const QString p = folder() + QStringLiteral("/backup_sqlite_%1.db%2").arg(i).arg(i == 0 ? ".encrypted" : "");
        BackupSecurityService::writePrivateFile(p, QByteArray(1048575, 'x'));
    }
    signIn("admin");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(shown<QLabel>("backupCount")->text(), "4");
    auto* table = shown<CustomDataTable>("backupList");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), "1024.00 KB");
    QAction* stats = page()->findChild<QAction*>("statistics");
    ASSERT_NE(stats, nullptr);
    stats->trigger();
    RealScreens::settle();
    QLabel* rate = shown<QLabel>("statEncryptionRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->text().endsWith("25%")) << rate->text().toStdString();
    EXPECT_TRUE(shown<QLabel>("statTotal")->text().endsWith("4"));
    WindowInput::click(shown<QPushButton>("backupStatisticsClose"));
    RealScreens::settle();
    EXPECT_EQ(shown<QLabel>("statEncryptionRate"), nullptr);
}
