/*
 * Drives the transfer page through the real screens, with clicks on its widgets and answers to its
 * dialogs, against the fake server. openSettings stores the preferences, builds the screens and
 * goes to the settings; openPage goes on through the tile to the page. The tests then press
 * buttons by object name, wait for the run to end and read the labels. The helpers look the page
 * up at each call, so they work only while it is the current one.
 */
#include "migration_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/settings/migration_screen.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/main_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString kImport = QStringLiteral("/migrate/import_table.php");

// The page as an administrator reaches it: settings, General, the data
// transfer tile.
class MigrationScreenTest : public MigrationTest {
protected:
    void TearDown() override {
        // The widgets go first, while the state that the base TearDown resets is still in place.
        screens.reset();
        MigrationTest::TearDown();
    }
    void openSettings(const QString& userType, const QString& apiUrl) {
        prefs().setString("mode", "local");
        prefs().setString("id", "1");
        prefs().setString("userType", userType);
        // An empty apiUrl leaves the preference unset, which is how a test gets the page without a
        // server address.
        if (!apiUrl.isEmpty()) prefs().setString("api_url", apiUrl);
        screens = std::make_unique<RealScreens>(appRoutes());
        // The expected texts in these tests are the English ones.
        setLanguage("en");
        screens->nav()->offAllNamed("/localHome");
        screens->nav()->to("/localSettings");
        RealScreens::settle();
    }
    // Returns null when the section is missing or when the click did not lead to the transfer
    // page, so callers assert on the result before they use page().
    MigrationScreen* openPage(const QString& apiUrl) {
        openSettings("admin", apiUrl);
        QWidget* section = screens->nav()->currentPage()->findChild<QWidget*>("dataTransferSection");
        EXPECT_NE(section, nullptr);
        if (!section) return nullptr;
        auto* tile = section->findChild<QAbstractButton*>();
        WindowInput::click(tile);
        RealScreens::settle();
        return page();
    }
    // The cast gives null on any other page. text(), press(), startVisible() and backButton() use
    // the result unchecked.
    MigrationScreen* page() const { return qobject_cast<MigrationScreen*>(screens->nav()->currentPage()); }
    QString text(const char* name) const {
        auto* l = page()->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    void press(const char* name) {
        auto* b = page()->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        WindowInput::click(b);
        RealScreens::settle();
    }
    bool startVisible() const {
        auto* b = page()->findChild<QPushButton*>("migrationStartUpload");
        // isVisible() is false as soon as a parent is hidden, so this tells the start view from
        // the running and summary views even though the button still exists.
        return b && b->isVisible();
    }
    QAbstractButton* backButton() const {
        auto* frame = page()->findChild<MainLayout*>();
        const auto buttons = frame->titleBar()->findChildren<QAbstractButton*>();
        // The first button found in the title bar is taken as Back.
        return buttons.isEmpty() ? nullptr : buttons.first();
    }

    std::unique_ptr<RealScreens> screens;
};

}  // namespace

TEST_F(MigrationScreenTest, OnlyAdministratorsSeeTheTile) {
    openSettings("cashier", server.baseUrl());
    EXPECT_EQ(screens->nav()->currentPage()->findChild<QWidget*>("dataTransferSection"), nullptr);
    // Assigning a new RealScreens would build it before the old one is destroyed. The reset makes
    // sure the cashier's screens are gone first.
    screens.reset();
    MigrationScreen* p = openPage(server.baseUrl());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screens->nav()->currentRoute(), "MigrationScreen");
    EXPECT_TRUE(startVisible());
    // Back returns to the settings.
    WindowInput::click(backButton());
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), "/localSettings");
}

TEST_F(MigrationScreenTest, NoAddressOrCloseStartsNothing) {
    ASSERT_NE(openPage({}), nullptr);
    // Dialogs shown on the way to the page are dropped, so the count of 1 below speaks of this
    // press alone.
    dialogs->clear();
    press("migrationStartUpload");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, "No API URL Set");
    EXPECT_EQ(dialogs->lastRequest().message, "Please check the API URL in settings");
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Close");
    screens.reset();

    ASSERT_NE(openPage(server.baseUrl()), nullptr);
    dialogs->clear();
    press("migrationStartDownload");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "migration_confirm_download");
    EXPECT_EQ(dialogs->lastRequest().cancelText, "Close");
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Continue");
    EXPECT_TRUE(dialogs->lastRequest().answerRequired);
    // Replacing the local data is asked as a deletion is: red icon and button.
    EXPECT_TRUE(dialogs->lastRequest().destructive);
    ASSERT_TRUE(dialogs->answer(false));
    RealScreens::settle();
    EXPECT_TRUE(startVisible());
    EXPECT_FALSE(page()->isRunning());
    // The condition is never true, so this waits the full 100 ms and gives a run started by
    // mistake time to reach the server. The count of 0 covers both halves of the test.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(MigrationScreenTest, UploadShowsProgressThenTheSummaryAndNewOperation) {
    // The new company's seeds: account_types, the first table, has rows.
    ASSERT_GT(count("account_types"), 0);
    ASSERT_NE(openPage(server.baseUrl()), nullptr);
    // Holding the upload keeps the run at its first table, so the running view can be checked
    // without a race.
    server.hold(kImport);
    // Every upload request is answered with one inserted row, whatever it holds. The total of rows
    // must then equal the number of requests, which is compared below.
    server.setDefaultReply({200, R"({"inserted":1})", "application/json"});
    dialogs->clear();
    press("migrationStartUpload");
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    ASSERT_TRUE(waitFor([&] { return server.heldCount(kImport) == 1; }));
    EXPECT_TRUE(page()->isRunning());
    EXPECT_FALSE(startVisible());
    // The number shown is the index of the table in work, counted from 0, so the first table reads
    // 0 of 63 and 0%.
    EXPECT_EQ(text("migrationTableOf"), "Table 0 of 63");
    EXPECT_EQ(text("migrationPercent"), "0%");
    EXPECT_EQ(text("migrationProcessing"), "Processing: account_types");
    EXPECT_FALSE(backButton()->isEnabled());
    server.release(kImport);
    ASSERT_TRUE(waitFor([&] { return page()->isDone(); }, 20000));
    EXPECT_TRUE(backButton()->isEnabled());
    auto* summary = page()->findChild<QWidget*>("migrationSummary");
    EXPECT_EQ(summary->property("look").toString(), "success");
    EXPECT_EQ(page()->findChild<QListWidget*>("migrationErrors"), nullptr);
    // The space before the number matters: without it 163 would pass as 63.
    EXPECT_TRUE(text("migrationTablesOk").endsWith(" 63"));
    EXPECT_TRUE(text("migrationTotalRows").endsWith(" " + QString::number(server.count(kImport))));
    press("migrationNewOperation");
    EXPECT_TRUE(startVisible());
    EXPECT_FALSE(page()->isDone());
}

TEST_F(MigrationScreenTest, FailuresShowTheWarningLookAndAStreamErrorItsText) {
    emptyAll();
    // Three rows fit in one request and the other transferred tables are empty, so exactly one
    // table can fail.
    ASSERT_TRUE(fill("categories", 3));
    ASSERT_NE(openPage(server.baseUrl()), nullptr);
    server.setReply(kImport, {500, "down", "text/plain"});
    // The confirmation is answered by itself from here on, for both runs.
    dialogs->setAutoAnswer(true);
    press("migrationStartUpload");
    ASSERT_TRUE(waitFor([&] { return page()->isDone(); }, 20000));
    auto* summary = page()->findChild<QWidget*>("migrationSummary");
    EXPECT_EQ(summary->property("look").toString(), "warning");
    auto* errors = page()->findChild<QListWidget*>("migrationErrors");
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_EQ(errors->item(0)->text(), "categories: HTTP 500");
    EXPECT_TRUE(text("migrationTablesFailed").endsWith(" 1"));

    // A second run whose stream fails shows its own failure, not the first
    // run's figures.
    press("migrationNewOperation");
    // The page has to read the address again when a run starts. This one is plain http to another
    // host, so the run is refused as a whole and no table counts as done or failed.
    prefs().setString("api_url", "http://192.0.2.1/api");
    press("migrationStartUpload");
    ASSERT_TRUE(waitFor([&] { return page()->isDone(); }, 20000));
    // summary was found during the first run, so the page must reuse that widget for the second.
    EXPECT_EQ(summary->property("look").toString(), "warning");
    EXPECT_EQ(text("migrationRunError"), "Insecure connection: the server address must use https");
    EXPECT_TRUE(text("migrationTablesFailed").endsWith(" 0"));
    EXPECT_TRUE(text("migrationTablesOk").endsWith(" 0"));
    // findChild also finds hidden widgets, so the first run's list has to be gone and not just out
    // of sight.
    EXPECT_EQ(page()->findChild<QListWidget*>("migrationErrors"), nullptr);
}
