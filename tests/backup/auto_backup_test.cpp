/*
 * Runs the automatic backup service on a clock the tests hold still and checks what it leaves
 * behind: stored preferences, dialogs, status text, log entries and backup files. The fixture puts
 * a static timing override in place before any service is built and takes it away at the end. A
 * service picks up stored settings in onInit, so a test writes its preferences or password first
 * and starts the service after. The last test goes through the real page instead and finds the
 * service in the registry.
 */
#include "backup_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/backup/auto_backup_service.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/secret_store.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace {

// The schedule on a fake clock: one "hour" lasts a few milliseconds.
class AutoBackupTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        // The clock is a lambda that reads the fixture's member through `this`, so the override
        // must not outlive the fixture; TearDown clears it.
        AutoBackupService::setTimingForTesting(AutoBackupService::Timing{hourMs, [this] { return clock; }, true});
        setLanguage("en");
    }
    // The screens go first, while the timing they were opened under still stands. The override is
    // cleared before the base class tears down, because its lambda points into this fixture.
    void TearDown() override {
        screens.reset();
        AutoBackupService::setTimingForTesting(std::nullopt);
        BackupTest::TearDown();
    }
    // Sees only timers parented to the service, directly or deeper. Stopped ones are left out, so
    // a test that looks for leftover timers counts findChildren itself.
    static int activeTimers(const AutoBackupService& s) {
        int n = 0;
        for (QTimer* t : s.findChildren<QTimer*>())
            if (t->isActive()) ++n;
        return n;
    }
    // Keeps the order of the manager's list; the tick test relies on it when it takes the first
    // name as the backup just made.
    QStringList backupNames() {
        QStringList names;
        for (const BackupInfo& b : manager().getBackupsList()) names << b.fileName;
        return names;
    }

    // Milliseconds in one scheduled hour. At the full 3,600,000 a period of 24 hours cannot run
    // out during a test, so only a test that shortens it sees the timer fire.
    qint64 hourMs = 3'600'000;
    QDateTime clock;
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

TEST_F(AutoBackupTest, SwitchingOnSchedulesOnePeriodAheadAndOffStopsIt) {
    AutoBackupService s;
    s.onInit();
    EXPECT_FALSE(s.isEnabled());
    EXPECT_EQ(activeTimers(s), 0);
    s.toggleAutoBackup();
    EXPECT_TRUE(s.isEnabled());
    EXPECT_TRUE(prefs().getBool("auto_backup_enabled", false));
    // One period is 24 × 3600 = 86,400 s, counted from the fixed clock: from 10:00 on 5 March to
    // 10:00 on 6 March.
    EXPECT_EQ(s.nextBackupTime(), clock.addSecs(24 * 3600));
    EXPECT_EQ(activeTimers(s), 1);
    EXPECT_TRUE(backupNames().isEmpty()) << "no backup at once";
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, "Activated");
    EXPECT_EQ(dialogs->lastRequest().message, "Automatic backup every 24 Hour");
    s.toggleAutoBackup();
    EXPECT_FALSE(s.isEnabled());
    EXPECT_FALSE(s.nextBackupTime().has_value());
    EXPECT_EQ(activeTimers(s), 0);
    EXPECT_EQ(dialogs->lastRequest().message, "Automatic backup stopped");
    EXPECT_EQ(s.getStatusText(), "Automatic backup is stopped");
    // Starting from off, three toggles go on, off, on, so the service ends switched on.
    s.toggleAutoBackup();
    s.toggleAutoBackup();
    s.toggleAutoBackup();
    EXPECT_EQ(activeTimers(s), 1);
    // Counts stopped timers too. One left over from an earlier toggle would pass the check above
    // and fail here.
    EXPECT_EQ(int(s.findChildren<QTimer*>().size()), 1);
}

// Lets the real timer fire once per case and looks at the file it made. The cases share one folder
// and one set of preferences, and the saved password is not removed between them, so the password
// case has to stay last.
TEST_F(AutoBackupTest, TicksMakeBackupsThatFollowCompressionAndThePassword) {
    hourMs = 4;  // 24 "hours": about a tenth of a second
    // SetUp installed the timing with the full hour. It is installed again here, before the
    // services are built, so that a period lasts 24 × 4 = 96 ms.
    AutoBackupService::setTimingForTesting(AutoBackupService::Timing{hourMs, [this] { return clock; }, true});
    struct Case {
        const char* name;
        bool compress;
        bool password;
        const char* suffix;
    };
    const Case cases[] = {{"compressed", true, false, ".db.gz"},
                          {"plain", false, false, ".db"},
                          {"under the password", true, true, ".db.gz.encrypted"}};
    for (const Case& c : cases) {
        prefs().setBool("backup_compression_enabled", c.compress);
        if (c.password) {
            ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
        }
        AutoBackupService s;
        s.onInit();
        s.startAutoBackup();
        // Files of earlier cases stay in the folder, so the tick is judged by the count rising by
        // one and not by the total.
        const int before = int(backupNames().size());
        fakeNow += 20'000;  // past the rate limit of the last case's backup
        bool ended = false, ok = false;
        QObject::connect(&s, &AutoBackupService::backupFinished, [&](bool good) {
            ended = true;
            ok = good;
        });
        ASSERT_TRUE(waitFor([&] { return ended; }, 5000)) << c.name;
        EXPECT_TRUE(ok) << c.name;
        // Stopped before the folder is read, so that no further 96 ms period ends while the
        // results are checked.
        s.stopAutoBackup();
        const QStringList names = backupNames();
        ASSERT_EQ(names.size(), before + 1) << c.name;
        EXPECT_TRUE(names.first().endsWith(c.suffix)) << c.name << " " << names.first().toStdString();
        // The schedule's clock never moved, so the recorded time equals it exactly, although real
        // time passed while waiting.
        EXPECT_EQ(s.lastBackupTime(), clock) << c.name;
        EXPECT_EQ(prefs().getString("last_backup_time"), clock.toString(Qt::ISODateWithMs)) << c.name;
        if (c.password) {
            // Opened with the password the administrator set.
            seed(5);
            fakeNow += 20'000;
            // The service was never handed the password: the tick sealed the file with the stored
            // key, and the password has to open it all the same.
            EXPECT_TRUE(restoreWithRollback(manager().getBackupsList().first().filePath, "secret1").isSuccess);
        }
    }
}

// The hash says a password is set, but the key that would seal the file is gone. The tick must
// then make no backup at all, not a plain one, and must not record a backup time.
TEST_F(AutoBackupTest, PasswordWithoutItsKeySkipsTheTickWithALogLine) {
    ASSERT_TRUE(BackupSecurityService::instance().savePasswordHash("secret1"));
    SecretStore::instance().remove("backup_key");
    AutoBackupService s;
    s.onInit();
    bool ended = false;
    // The success flag is ignored; what counts is that a skipped tick still reports its end. The
    // flag is checked right after the call without waiting, so the tick has to finish inside it.
    QObject::connect(&s, &AutoBackupService::backupFinished, [&](bool) { ended = true; });
    s.tickForTesting();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(backupNames().isEmpty());
    ASSERT_FALSE(ErrorLogService::getEntries().isEmpty());
    EXPECT_TRUE(ErrorLogService::getEntries().first().contains("AutoBackupService"));
    EXPECT_FALSE(s.lastBackupTime().has_value());
}

// Units are cut down, not rounded: 359 s gives 5 minutes, 86,399 s is one second short of a day
// and still gives 23 hours, and 75 hours give 3 days. The expected words stay "Hour" and "Day" for
// any number.
TEST_F(AutoBackupTest, StatusLineCountsMinutesHoursAndDays) {
    struct Case {
        qint64 secondsAgo;
        const char* text;
    };
    const Case cases[] = {{5 * 60 + 59, "Last backup since 5 Minutes"},
                          {59 * 60, "Last backup since 59 Minutes"},
                          {3 * 3600 + 10, "Last backup since 3 Hour"},
                          {23 * 3600 + 3599, "Last backup since 23 Hour"},
                          {30 * 3600, "Last backup since 1 Day"},
                          {75 * 3600, "Last backup since 3 Day"}};
    prefs().setBool("auto_backup_enabled", true);
    {
        // Lives in its own block so that it is gone before the cases below store a backup time.
        AutoBackupService s;
        s.onInit();
        EXPECT_EQ(s.getStatusText(), "No backup created yet");
    }
    for (const Case& c : cases) {
        // Written before a new service is built, so the text comes from the stored time and not
        // from anything kept in memory.
        prefs().setString("last_backup_time", clock.addSecs(-c.secondsAgo).toString(Qt::ISODateWithMs));
        AutoBackupService s;
        s.onInit();
        EXPECT_EQ(s.getStatusText(), c.text) << c.secondsAgo;
    }
}

// On the page: a stored "on" resumes at the first visit, the card's switch
// toggles the one service, and leaving the page keeps the schedule.
TEST_F(AutoBackupTest, ThePageResumesAStoredScheduleThatOutlivesIt) {
    // Must be stored before the page opens, since the first visit is what resumes the schedule.
    prefs().setBool("auto_backup_enabled", true);
    auto* page = openLocalBackup(screens);
    ASSERT_NE(page, nullptr);
    AutoBackupService* s = Services::find<AutoBackupService>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isTimerRunning());
    EXPECT_EQ(s->nextBackupTime(), clock.addSecs(24 * 3600));
    bool activated = false;
    // Resuming shows the same dialog as switching on by hand. All shown dialogs are searched, so
    // its place among them does not matter.
    for (const auto& shown : dialogs->shown()) activated |= shown.request.title == "Activated";
    EXPECT_TRUE(activated);
    auto* status = page->findChild<QLabel*>("autoBackupStatus");
    auto* sw = page->findChild<QCheckBox*>("autoBackupSwitch");
    ASSERT_TRUE(status && sw);
    EXPECT_TRUE(sw->isChecked());
    EXPECT_EQ(status->text(), "No backup created yet");

    WindowInput::click(sw);
    ASSERT_TRUE(waitFor([&] { return !s->isEnabled(); }));
    EXPECT_FALSE(sw->isChecked());
    EXPECT_EQ(status->text(), "Automatic backup is stopped");
    WindowInput::click(sw);
    ASSERT_TRUE(waitFor([&] { return s->isEnabled(); }));

    screens->nav()->offAllNamed("/localHome");
    RealScreens::settle();
    // The same pointer shows that the service belongs to the registry and not to the page that was
    // just left.
    EXPECT_EQ(Services::find<AutoBackupService>(), s);
    EXPECT_TRUE(s->isTimerRunning());
    // The next visit gets the same service, not a second schedule.
    screens->nav()->to("/localBackup");
    RealScreens::settle();
    EXPECT_EQ(Services::find<AutoBackupService>(), s);
    EXPECT_EQ(int(s->findChildren<QTimer*>().size()), 1);
}
