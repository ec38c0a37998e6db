/*
 * Drives the online backup page through real windows and clicks, with a fake company server
 * answering, and checks both the dialogs shown and the requests that arrived. The fixture scripts
 * a list of three backups; open() writes the session into the preferences, loads the server
 * address from them and navigates to the page. From there a test clicks a row action, answers the
 * confirmation where there is one, types the password and waits for a dialog by its id. The last
 * two tests go past the page and drive the backup manager and the backup controller against the
 * same server.
 */
#include "backup/backup_online_service.h"
#include "controller/backup/backup_controller.h"
#include "core/constant/app_link.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/worker_threads.h"
#include "routes/app_routes.h"
#include "screen/online_screen/backup/backup_screen_online.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// These paths are the keys for scripting the server's replies and for counting the requests it
// received, so one constant serves both sides of a check.
const QString kList = "/backup/list.php";
const QString kCreate = "/backup/create.php";
const QString kRestore = "/backup/restore.php";
const QString kDelete = "/backup/delete.php";
const QString kDownload = "/backup/download.php";

// "/onlineBackup" as the program opens it, against the company server on
// 127.0.0.1.
class BackupOnlineTest : public NavoTest {
protected:
    // The server must listen before open() runs, because open() copies its base address into the
    // preferences. The three rows are chosen for their edges: sizes on both sides of the KB/MB
    // boundary, a size of zero, and an empty kind.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(server.listen());
        server.replyJson(kList, QJsonObject{{"status", "success"},
                                            {"backups", QJsonArray{backup("auto_1.sql.gz", "auto", 1048576),
                                                                   backup("rb_2.sql.gz", "rollback", 1048575),
                                                                   backup("man_3.sql.gz", "", 0)}}});
        // Records the exit code instead of letting a restore end the test process.
        BackupScreenOnline::setQuitForTesting([this](int code) { quitCode = code; });
    }
    // The page goes first, while the server and the hooks it may call still exist. The quit hook
    // captures this fixture and is held statically, so it has to be cleared before the fixture is
    // destroyed.
    void TearDown() override {
        screens.reset();
        BackupScreenOnline::setQuitForTesting({});
        BackupScreenOnline::setSavePickerForTesting({});
        AppLink::reset();
        NavoTest::TearDown();
    }
    // The creation time carries seconds on purpose: the list is expected to show it without them.
    static QJsonObject backup(const QString& name, const QString& kind, qint64 size) {
        return {{"fileName", name}, {"kind", kind}, {"createdAt", "2026-03-05 14:07:09"}, {"sizeBytes", size}};
    }
    // An empty api means the fake server. The preferences must be complete before loadApiUrl() and
    // before the navigation, since the address and the user type decide what the page does as it
    // opens. A test that needs another value afterwards overwrites the preference itself.
    void open(const QString& type = "admin", const QString& api = {}) {
        prefs().setString("mode", "online");
        prefs().setString("id", "1");
        prefs().setString("userType", type);
        prefs().setString("userName", "manager");
        prefs().setString("api_url", api.isEmpty() ? server.baseUrl() : api);
        AppLink::loadApiUrl();
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
        screens->nav()->offAllNamed("/onlineBackup");
        RealScreens::settle();
    }
    // Null when the current page is of another type, which is how the permission test sees that
    // the page was not reached.
    BackupScreenOnline* page() const { return qobject_cast<BackupScreenOnline*>(screens->nav()->currentPage()); }
    // True once the page exists and its first load has ended. The page pointer is fetched again on
    // each try, so calling this before the page is in place is fine.
    bool loaded() { return waitFor([this] { return page() && !page()->isLoading(); }, 8000); }
    // Needs the page to be current, as page() is not checked here; call it after loaded() has
    // succeeded.
    CustomDataTable* table() const { return page()->findChild<CustomDataTable*>("onlineBackupList"); }
    // The dialog is looked up among all widgets of the application, not under the page. The
    // visibility test keeps out one that was closed but not yet deleted.
    static QDialog* passwordDialog() {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "onlineBackupPasswordDialog" && w->isVisible()) return qobject_cast<QDialog*>(w);
        return nullptr;
    }
    // Types the password into the dialog and confirms, through the window.
    static void givePassword(const QString& password) {
        QDialog* d = passwordDialog();
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on to its next line.
        ASSERT_NE(d, nullptr);
        auto* field = d->findChild<QLineEdit*>("onlineBackupPasswordField");
        WindowInput::click(field);
        WindowInput::type(field, password);
        WindowInput::click(d->findChild<QPushButton*>("onlineBackupPasswordOk"));
        RealScreens::settle();
    }
    // Looks through every dialog recorded since the last clear(). A test that waits for the same
    // id twice must clear in between, or the earlier dialog satisfies the second wait.
    bool shownWithId(const QString& id) const {
        for (const auto& s : dialogs->shown())
            if (s.request.id == id) return true;
        return false;
    }

    // Declared before the screens, so that it is destroyed after them.
    FakeCompanyServer server;
    std::unique_ptr<RealScreens> screens;
    // -1 means that no quit was asked for; a normal end gives 0.
    int quitCode = -1;
};

}  // namespace

TEST_F(BackupOnlineTest, OnlyAdministratorsReachThePage) {
    open("cashier");
    EXPECT_EQ(page(), nullptr);
    ASSERT_GT(dialogs->count(), 0);
    EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::PermissionDenied);
    // The refusal comes before any request: a cashier's visit does not even fetch the list.
    EXPECT_EQ(server.count(kList), 0);
}

TEST_F(BackupOnlineTest, ListShowsKindsSizesAndDatesWithoutCountOrTotal) {
    open();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(page()->backupCount(), 3);
    // The reply carries no total, and none is added up from the rows: they hold about 2 MB
    // together, yet the label stays at zero. The count beside it does come from the rows.
    EXPECT_EQ(page()->findChild<QLabel*>("onlineBackupCloudSize")->text(), "0.00 KB");
    EXPECT_EQ(page()->findChild<QLabel*>("onlineBackupCloudCount")->text(), "3 backups");
    CustomDataTable* t = table();
    ASSERT_EQ(t->rowsModel()->rowCount(), 3);
    const auto cell = [t](int r, int c) { return t->rowsModel()->index(r, c).data().toString(); };
    // The cell holds more than the kind, hence endsWith. An empty kind is shown as Manual.
    EXPECT_TRUE(cell(0, 0).endsWith("Auto"));
    EXPECT_TRUE(cell(1, 0).endsWith("Pre-restore"));
    EXPECT_TRUE(cell(2, 0).endsWith("Manual"));
    EXPECT_EQ(cell(0, 2), "2026-03-05 14:07");
    // 1048576 bytes is exactly 1024 * 1024 and switches to MB. One byte less stays in KB: 1048575
    // / 1024 = 1023.999, which two decimals round to 1024.00.
    EXPECT_EQ(cell(0, 3), "1.00 MB");
    EXPECT_EQ(cell(1, 3), "1024.00 KB");
    const FakeCompanyServer::Request r = server.last();
    EXPECT_EQ(r.path, kList);
    EXPECT_TRUE(r.body.isEmpty());
    struct DateCase {
        QVariant in;
        QString out;
    };
    // Text that is no date is shown unchanged, an empty or missing value becomes a dash, and the
    // ISO form with a T gives the same layout as the form with a space.
    for (const DateCase& c : {DateCase{"2026-03-05 14:07:09", "2026-03-05 14:07"}, DateCase{"soon", "soon"},
                              DateCase{"", "-"}, DateCase{QVariant(), "-"}, DateCase{"2026-03-05T04:07:00", "2026-03-05 04:07"}})
        EXPECT_EQ(BackupScreenOnline::_fmtDate(c.in), c.out) << c.in.toString().toStdString();
}

TEST_F(BackupOnlineTest, CreateSendsNothingAndReportsTheServersFigures) {
    server.replyJson(kCreate, QJsonObject{{"status", "success"}, {"tablesCount", 3}, {"totalRows", 120}, {"sizeBytes", 1048576}});
    open();
    ASSERT_TRUE(loaded());
    // Drops the request of the first load, so that the single list request counted below is the
    // refresh after the backup and the first request recorded is the create itself.
    server.clearRequests();
    WindowInput::click(page()->findChild<QPushButton*>("onlineBackupCreate"));
    ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_created"); }));
    EXPECT_EQ(dialogs->shown().last().request.message, "3 tables, 120 rows (1.00 MB)");
    ASSERT_TRUE(waitFor([&] { return server.count(kList) == 1; }));
    EXPECT_TRUE(server.requests().first().body.isEmpty());
    // A refusal shows its message, or the fallback.
    server.replyJson(kCreate, QJsonObject{{"status", "error"}});
    dialogs->clear();
    WindowInput::click(page()->findChild<QPushButton*>("onlineBackupCreate"));
    ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_error"); }));
    EXPECT_EQ(dialogs->shown().last().request.message, "Backup failed");
}

// The server made the backup and closed the connection before answering:
// the network layer must not send the request again (a second backup), and
// the page says the request failed.
TEST_F(BackupOnlineTest, ACreateWhoseConnectionDropsReachesTheServerOnce) {
    open();
    ASSERT_TRUE(loaded());
    server.dropAfterReading(kCreate);
    WindowInput::click(page()->findChild<QPushButton*>("onlineBackupCreate"));
    ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_error"); }));
    // Counted after the error dialog, when the request has been given up, so a repeated send would
    // already show here.
    EXPECT_EQ(server.count(kCreate), 1);
}

TEST_F(BackupOnlineTest, RestoreAsksConfirmationAndPasswordThenEndsTheProgram) {
    server.replyJson(kRestore, QJsonObject{{"status", "success"}, {"restoredTables", 60}, {"restoredRows", 900}});
    open();
    ASSERT_TRUE(loaded());
    server.clearRequests();
    dialogs->clear();
    // The arguments are row, column and action. In column 4 action 0 restores, 1 downloads and 2
    // deletes.
    RealScreens::clickAction(table(), 0, 4, 0);
    ASSERT_TRUE(shownWithId("online_backup_restore_confirm"));
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    QDialog* d = passwordDialog();
    ASSERT_NE(d, nullptr);
    // A blank field cannot confirm.
    WindowInput::click(d->findChild<QPushButton*>("onlineBackupPasswordOk"));
    RealScreens::settle();
    // The dialog must still be open, as givePassword() below types into this same one.
    EXPECT_NE(passwordDialog(), nullptr);
    givePassword("pw123");
    ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_restart"); }));
    const FakeCompanyServer::Request r = server.last();
    EXPECT_EQ(r.path, kRestore);
    EXPECT_EQ(r.form.value("userName"), "manager");
    EXPECT_EQ(r.form.value("password"), "pw123");
    EXPECT_EQ(r.form.value("fileName"), "auto_1.sql.gz");
    // The parsed form cannot show the order of the fields, so the raw body is checked: userName
    // has to come first.
    EXPECT_EQ(QString(r.body).indexOf("userName"), 0);
    const DialogPresenter::Request restart = dialogs->shown().last().request;
    EXPECT_TRUE(restart.answerRequired);
    EXPECT_EQ(restart.message, "Restored 60 tables (900 rows).\nThe app must be restarted to refresh the data.");
    // The restored data alone does not end the program; the quit waits for the answer to the
    // restart dialog.
    EXPECT_EQ(quitCode, -1);
    ASSERT_TRUE(dialogs->answer(true));
    EXPECT_EQ(quitCode, 0);
    // The session is dropped so that the user signs in again, while the server address is kept for
    // the next start.
    EXPECT_FALSE(prefs().contains("id"));
    EXPECT_FALSE(prefs().contains("userType"));
    EXPECT_TRUE(prefs().contains("api_url"));
}

TEST_F(BackupOnlineTest, RestoreFailureListsTheServersErrors) {
    struct Case {
        QJsonObject reply;
        QString text;
    };
    // With errors, the message is followed by a blank line and one error per line. Without them
    // the message stands alone, with no trailing blank line.
    const QList<Case> cases = {
        {QJsonObject{{"status", "error"}, {"message", "X"}, {"errors", QJsonArray{"a failed", "b failed"}}}, "X\n\na failed\nb failed"},
        {QJsonObject{{"status", "error"}, {"message", "X"}}, "X"}};
    open();
    ASSERT_TRUE(loaded());
    for (const Case& c : cases) {
        server.replyJson(kRestore, c.reply);
        dialogs->clear();
        RealScreens::clickAction(table(), 1, 4, 0);
        ASSERT_TRUE(dialogs->answer(true));
        RealScreens::settle();
        givePassword("pw");
        ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_restore_failed"); }));
        EXPECT_EQ(dialogs->shown().last().request.message, c.text);
        // A failed restore leaves the program running and the page usable: the second case starts
        // from the same page without opening it again.
        EXPECT_EQ(quitCode, -1);
    }
}

TEST_F(BackupOnlineTest, WithoutUserOrSecureAddressNothingIsSent) {
    struct Case {
        const char* name;
        QString api;
        QString user;
        QString message;
        bool asksPassword;
    };
    const QList<Case> cases = {
        {"no user", {}, "", "Cannot identify current user", true},
        {"plain http elsewhere", "http://192.0.2.1", "manager", "Insecure connection: the server address must use https", false}};
    for (const Case& c : cases) {
        if (!c.api.isEmpty()) server.replyJson(kList, QJsonObject{{"status", "success"}});
        open("admin", c.api);
        // Set after open(), which writes its own user name.
        prefs().setString("userName", c.user);
        if (c.api.isEmpty()) {
            ASSERT_TRUE(loaded()) << c.name;
        }
        server.clearRequests();
        dialogs->clear();
        if (c.api.isEmpty()) {
            RealScreens::clickAction(table(), 0, 4, 1);  // download: no confirmation
            EXPECT_NE(passwordDialog(), nullptr) << c.name;
            givePassword("pw");
        } else {
            // The list cannot load from this address, so there is no row to click and the service
            // is called directly. It still has to answer through the callback, with the refusal as
            // the message.
            EXPECT_FALSE(BackupOnlineService::mayCarryPassword());
            bool answered = false;
            QVariantMap reply;
            BackupOnlineService::deleteBackup("f.gz", "pw", "manager", page(), [&](const QVariantMap& m) {
                answered = true;
                reply = m;
            });
            ASSERT_TRUE(waitFor([&] { return answered; })) << c.name;
            EXPECT_EQ(reply.value("message").toString(), c.message) << c.name;
        }
        if (c.asksPassword) {
            ASSERT_TRUE(waitFor([&] { return shownWithId("online_backup_error"); })) << c.name;
            EXPECT_EQ(dialogs->shown().last().request.message, c.message) << c.name;
        }
        // The sum covers the three requests that carry a password, so zero means that none of them
        // left the program.
        EXPECT_EQ(server.count(kDownload) + server.count(kDelete) + server.count(kRestore), 0) << c.name;
        // Closed here because open() builds the new screens before its assignment would destroy
        // the old ones.
        screens.reset();
    }
}

TEST_F(BackupOnlineTest, DownloadSavesTheBytesOrReadsAJsonReply) {
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one, after 3 bytes instead of 20.
    const QByteArray gz("\x1f\x8b\x08\x00 binary \x00\xff bytes", 20);
    QString suggested;
    const QString target = tempPath() + "/saved.gz";
    // Stands in for the save dialog: it notes the suggested name and chooses the target at once.
    BackupScreenOnline::setSavePickerForTesting([&](const QString& s, std::function<void(QString)> chosen) {
        suggested = s;
        chosen(target);
    });
    open();
    ASSERT_TRUE(loaded());
    struct Case {
        FakeCompanyServer::Reply reply;
        QString dialogId;
        QString message;
    };
    // The content type decides, not the status alone: a JSON reply with status 200 is still a
    // refusal. A refusal without a message gets the fallback text, and a saved file is reported by
    // its path.
    const QList<Case> cases = {
        {{200, R"({"status":"error","message":"wrong password"})", "application/json; charset=utf-8"}, "online_backup_error", "wrong password"},
        {{403, R"({"status":"error"})", "application/json"}, "online_backup_error", "Download failed"},
        {{200, gz, "application/gzip"}, "online_backup_downloaded", target},
    };
    for (const Case& c : cases) {
        server.setReply(kDownload, c.reply);
        dialogs->clear();
        RealScreens::clickAction(table(), 2, 4, 1);
        givePassword("pw");
        ASSERT_TRUE(waitFor([&] { return shownWithId(c.dialogId); })) << c.message.toStdString();
        EXPECT_EQ(dialogs->shown().last().request.message, c.message);
    }
    EXPECT_EQ(suggested, "man_3.sql.gz");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gz);
    EXPECT_EQ(server.last().form.value("fileName"), "man_3.sql.gz");
}

TEST_F(BackupOnlineTest, AnAnswerAfterThePageClosedDoesNothing) {
    server.replyJson(kDelete, QJsonObject{{"status", "success"}});
    open();
    ASSERT_TRUE(loaded());
    server.hold(kDelete);
    dialogs->clear();
    RealScreens::clickAction(table(), 0, 4, 2);
    ASSERT_TRUE(shownWithId("online_backup_delete_confirm"));
    ASSERT_TRUE(dialogs->answer(true));
    RealScreens::settle();
    givePassword("pw");
    // The page may be left only once the request has reached the server; otherwise no answer would
    // be pending and the test would prove nothing.
    ASSERT_TRUE(waitFor([&] { return server.heldCount(kDelete) == 1; }));
    screens->nav()->offAllNamed("/onlineHome");
    RealScreens::settle();
    // Taken after the page has gone, so that a later refresh of the list would raise the count.
    const int listed = server.count(kList);
    dialogs->clear();
    server.release(kDelete);
    // The condition is never true, so this waits out its whole limit and gives the late answer
    // time to do harm. Its false result is expected and not checked.
    waitFor([] { return false; }, 300);
    EXPECT_FALSE(shownWithId("online_backup_deleted"));
    EXPECT_EQ(server.count(kList), listed);
}

// The online system's restore through the local backup core: the server read
// the import and closed the connection (kept from the rollback export) before
// answering. The import may
// have written the server's rows: the network layer must not send it again,
// and the restore says it got no answer.
TEST_F(BackupOnlineTest, AnImportWhoseConnectionDropsReachesTheServerOnce) {
    BackupManager& backups = BackupManager::instance();
    // The manager is a single instance shared between tests, so it is reset here and again at the
    // end.
    backups.resetForTesting();
    setLanguage("en");
    prefs().setString("mode", "online");
    prefs().setString("api_url", server.baseUrl());
    prefs().setString("user_token", "tok-123");
    prefs().setInt("user_id", 7);
    const QString folder = backups.getBackupDirectory();
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + "/backup_mysql_1.json";
    ASSERT_TRUE(BackupSecurityService::writePrivateFile(path, R"({"items":[{"a":1}],"backup_info":{"date":"2026-01-01"}})"));
    // The rollback export answers (its connection stays open for the
    // import), the import is read and dropped.
    server.setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.query.queryItemValue("action") == "export")
            return FakeCompanyServer::Reply{200, R"({"status":"success","data":{"items":[]}})", "application/json"};
        return FakeCompanyServer::Reply{200, {}, "application/json", false, true};
    });
    QObject receiver;
    // Empty until the callback runs, which keeps "no answer yet" apart from a failed result.
    std::optional<BackupResult> answer;
    backups.restoreWithRollback(path, QString(), {&receiver}, [&answer](const BackupResult& r) { answer = r; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 8000));
    EXPECT_FALSE(answer->isSuccess);
    EXPECT_EQ(answer->errorMessage, "Network error\nCheck your internet connection");
    // Export and import are told apart only by the action in the query, so the imports are counted
    // by hand.
    int imports = 0;
    for (const FakeCompanyServer::Request& r : server.requests())
        if (r.query.queryItemValue("action") == "import") ++imports;
    EXPECT_EQ(imports, 1);
    backups.resetForTesting();
}

// The local backup page in the online system asks the server for its export
// and the user leaves while the server holds the answer: the request ends
// with the page's controller, nothing waits for the server (the program's
// end waits for the workers), and nothing is written or shown afterwards.
TEST_F(BackupOnlineTest, ABackupLeftWhileTheServerHoldsItsExportEndsAtOnce) {
    BackupManager& backups = BackupManager::instance();
    backups.resetForTesting();
    // Limits beyond any test's run: had anything waited for the server, the
    // wait for the workers below would not end.
    backups.setServerTimeLimitsForTesting(3'600'000, 3'600'000);
    prefs().setString("mode", "online");
    prefs().setString("api_url", server.baseUrl());
    prefs().setString("user_token", "tok-123");
    prefs().setInt("user_id", 7);
    server.hold("/backup.php");
    auto controller = std::make_unique<BackupController>();
    controller->onInit();
    controller->createEnhancedBackup();
    // The request must be held by the server before the controller is destroyed, or there would be
    // nothing to cut off.
    ASSERT_TRUE(waitFor([&] { return server.heldCount("/backup.php") == 1; }));
    dialogs->clear();
    controller.reset();
    WorkerThreads::waitForAll();
    // Still held, so the wait above ended without the server's help.
    EXPECT_EQ(server.heldCount("/backup.php"), 1) << "the server had not answered yet";
    // The late answer is a success with data, the kind that would be saved and announced if
    // anything still listened for it.
    server.replyJson("/backup.php", QJsonObject{{"status", "success"}, {"data", QJsonObject{}}});
    server.release("/backup.php");
    RealScreens::settle();
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_TRUE(backups.getBackupsList().isEmpty());
    backups.resetForTesting();
}
