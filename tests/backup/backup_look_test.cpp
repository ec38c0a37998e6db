#include "backup_fixture.h"
#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/two_language_window.h"
#include "widget/general/custom_data_table.h"

#include <QAction>
#include <QDateTime>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QTest>

namespace {

class OneLookTwoLanguages : public TwoLanguageWindowTest<BackupTest> {
protected:
    BackupScreenLocal* page() const { return window ? qobject_cast<BackupScreenLocal*>(window->page()) : nullptr; }
};

// Once backups are listed, Import and New Backup still stand inside the
// window at 1366x768 (the list gives way, not the buttons), and the "more"
// menu's entries carry the kit's icons instead of emoji before their words.
TEST_F(OneLookTwoLanguages, BackupPageKeepsNewBackupInViewOnceBackupsExist) {
    dialogs->setAutoAnswer(true);
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localBackup"));
        ASSERT_NE(page(), nullptr);
        auto* create = page()->findChild<QPushButton*>(QStringLiteral("backupCreate"));
        ASSERT_NE(create, nullptr);
        while (page()->controller()->backups().size() < 4) {
            const auto before = page()->controller()->backups().size();
            fakeNow += 60'000;   // past the pause between two backups
            // Each backup's name holds its second.
            const qint64 second = (AppClock::nowMSecs() / 1000);
            ASSERT_TRUE(waitFor([second] { return (AppClock::nowMSecs() / 1000) > second; }, 3000));
            ASSERT_TRUE(window->click(create));
            ASSERT_TRUE(waitFor([&] { return page()->controller()->backups().size() > before && !page()->controller()->isBusy(); },
                                20000))
                << dialogs->count() << " " << dialogs->lastRequest().title.toStdString() << " / "
                << dialogs->lastRequest().message.toStdString();
        }
        RealWindow::settle();
        window->shot(QStringLiteral("backup_page_") + lang);
        const QRect inside = window->app()->rect();
        for (const char* name : {"backupCreate", "backupImport"}) {
            auto* b = page()->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isVisible()) << name;
            EXPECT_TRUE(inside.contains(window->inWindow(b))) << name;
        }
        auto* list = page()->findChild<CustomDataTable*>(QStringLiteral("backupList"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_GE(list->height(), 100);

        for (const char* name : {"smart_retention", "statistics"}) {
            auto* action = page()->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(action, nullptr) << name;
            EXPECT_FALSE(action->icon().isNull()) << name;
            EXPECT_TRUE(action->text().at(0).isLetter()) << action->text().toStdString();
        }
        EXPECT_EQ(page()->findChild<QAction*>(QStringLiteral("smart_retention"))->text(), txt("1807"));
    }
}

}  // namespace
