/*
 * Tests signing in against the local user table and against an online service whose replies are
 * scripted. Local cases use either the controller alone, where a success navigates nowhere, or the
 * real page, so that the route reached can be checked. Online cases build on the same fixture:
 * they store the online mode, script a reply, sign in and wait until the controller is idle or has
 * gone with its page. Outcomes are read from the preferences, the navigation stack, the recorded
 * dialogs and the form the server received.
 */
#include "controller/auth/system_login_controller.h"
#include "support/refusing_port.h"
#include "core/class/text_editing_controller.h"
#include "core/services/sqlite_service.h"
#include "data/model/managers_model.h"
#include "login/login_fixture.h"
#include "screen/auth/system_login_view.h"
#include "widget/auth/busy_button.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QToolButton>

namespace {

const QString kRequired = QStringLiteral("Username and password are required");
const QString kInvalid = QStringLiteral("Invalid username or password");

class SystemLoginTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // The dialogs are compared with English texts, so the language is set before a test
        // creates a page or controller.
        useEnglish();
    }
    // The sign-in page as the splash opens it, once a system is chosen.
    SystemLoginControllerImp* openLogin() {
        // Picks the local system only when no mode is stored and there are no users yet; a mode a
        // test has set, such as "online", is left alone.
        if (!prefs().contains(QStringLiteral("mode")) && rows("SELECT id FROM myadmin").isEmpty())
            prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        openApp(QStringLiteral("/systemLogin"));
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
        // The pointer is good only while this page is open. After a sign-in that leaves the page,
        // call openLogin() again for a new one.
        return Services::find<SystemLoginControllerImp>();
    }
    // Fills the controller's fields directly, so it works without a page. The text is passed on
    // untrimmed, since trimming is part of what is tested.
    void signIn(SystemLoginControllerImp* c, const QString& user, const QString& pass) {
        c->userName()->setText(user);
        c->password()->setText(pass);
        c->login();
    }
};

TEST_F(SystemLoginTest, LocalSignInTrimsAndComparesUserNamesExactly) {
    const QString id = addUser(QStringLiteral("ahmed"), QStringLiteral("Secret#1"));
    // Has the same password as ahmed, so its refusal below cannot come from a wrong password.
    addUser(QStringLiteral("retired"), QStringLiteral("Secret#1"), QStringLiteral("cashier"), false);
    struct Case {
        const char* user;
        const char* pass;
        const char* outcome;  // "in", "required" or "invalid"
    };
    // Outer blanks are dropped from both fields, so "  ahmed " with " Secret#1  " gets in, while a
    // password of three blanks counts as missing. Upper and lower case matter in both. An unknown
    // name, a retired user and a wrong password all end in the same "invalid" message.
    const Case cases[] = {
        {"  ahmed ", " Secret#1  ", "in"},
        {"ahmed", "Secret#1", "in"},
        {"Ahmed", "Secret#1", "invalid"},
        {"AHMED", "Secret#1", "invalid"},
        {"ahmed", "secret#1", "invalid"},
        {"ahmed", "Secret#", "invalid"},
        {"nobody", "Secret#1", "invalid"},
        {"retired", "Secret#1", "invalid"},
        {"", "Secret#1", "required"},
        {"ahmed", "   ", "required"},
        {"  ", "", "required"},
    };
    // The controller alone: no window, so a successful sign-in goes nowhere.
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    SystemLoginControllerImp controller;
    SystemLoginControllerImp* c = &controller;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.user) + "/" + k.pass);
        // A success writes these keys. Without clearing them, the id stored by the second case
        // would still be there when the third expects none.
        for (const char* key : {"id", "userName", "name", "userType", "local_step"}) prefs().remove(QString::fromLatin1(key));
        dialogs->clear();
        signIn(c, QString::fromLatin1(k.user), QString::fromLatin1(k.pass));
        // A local sign-in finishes inside login(), so there is nothing to wait for.
        EXPECT_FALSE(c->isBusy());
        const QString outcome = QString::fromLatin1(k.outcome);
        if (outcome == QLatin1String("in")) {
            EXPECT_EQ(dialogs->count(), 0);
            EXPECT_EQ(prefs().getString("id"), id);
            EXPECT_EQ(prefs().getString("userName"), QStringLiteral("ahmed"));
            EXPECT_EQ(prefs().getString("local_step"), QStringLiteral("2"));
            continue;
        }
        // Must stop the test on failure, since the next line reads the request of that one dialog.
        ASSERT_EQ(dialogs->count(), 1);
        const DialogPresenter::Request r = dialogs->lastRequest();
        if (outcome == QLatin1String("required")) {
            EXPECT_EQ(r.kind, DialogPresenter::Kind::Warning);
            EXPECT_EQ(r.title, QStringLiteral("Warning"));
            EXPECT_EQ(r.message, kRequired);
        } else {
            EXPECT_EQ(r.kind, DialogPresenter::Kind::Error);
            EXPECT_EQ(r.title, QStringLiteral("Error"));
            EXPECT_EQ(r.message, kInvalid);
        }
        // Applies to missing input and wrong credentials alike: neither may leave a session
        // behind.
        EXPECT_TRUE(prefs().getString("id").isEmpty());
        // Failed sign-ins keep what was typed.
        EXPECT_EQ(c->userName()->text(), QString::fromLatin1(k.user));
    }
    EXPECT_TRUE(loginLog().isEmpty()) << "the sign-in screen writes no login log";
}

TEST_F(SystemLoginTest, LocalSignInWritesTheSessionAndLandsByUserType) {
    // These three are stored beforehand so the checks further down can tell a value left alone
    // from one that was overwritten.
    prefs().setString("branch_id", "9");
    prefs().setBool("can_transfer_stock", true);
    prefs().setBool("can_view_all_branches", true);
    const QString keeper = addUser(QStringLiteral("keeper"), QStringLiteral("pw-1"), QStringLiteral("warehouse"), true,
                                   QStringLiteral("أمين المستودع"));
    SystemLoginControllerImp* c = openLogin();
    // Flags come from the row: the fixture's rows have can_update_stock 1 and the rest 0.
    prefs().setBool("can_add_items", true);
    signIn(c, QStringLiteral("keeper"), QStringLiteral("pw-1"));
    // The user type decides the landing page: "warehouse" comes here, while the accountant below
    // reaches the general home page.
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/localWarehouseView"); }));
    EXPECT_EQ(nav()->stack(), QStringList{QStringLiteral("/localWarehouseView")}) << "the whole stack is replaced";
    EXPECT_EQ(prefs().getString("id"), keeper);
    EXPECT_EQ(prefs().getString("name"), QStringLiteral("أمين المستودع"));
    EXPECT_EQ(prefs().getString("userType"), QStringLiteral("warehouse"));
    // The default of true makes an unwritten flag show up: apart from can_update_stock each has to
    // read false, which a missing key would not do.
    for (const QString& k : ManagersModel::localFlagKeys())
        EXPECT_EQ(prefs().getBool(k, true), k == QLatin1String("can_update_stock")) << k.toStdString();
    // The local sign-in leaves the online-only keys alone.
    EXPECT_EQ(prefs().getString("branch_id"), QStringLiteral("9"));
    EXPECT_TRUE(prefs().getBool("can_transfer_stock", false));
    EXPECT_TRUE(prefs().getBool("can_view_all_branches", false));
    EXPECT_FALSE(Services::isRegistered<SystemLoginControllerImp>()) << "the page's controller went with it";
    EXPECT_TRUE(SessionManager::get()->isTimerRunning()) << "the inactivity lock runs for the new session";

    addUser(QStringLiteral("boss"), QStringLiteral("pw-2"), QStringLiteral("accountant"));
    // The first controller is gone along with its page, so c has to be replaced before it is used
    // again.
    c = openLogin();
    signIn(c, QStringLiteral("boss"), QStringLiteral("pw-2"));
    EXPECT_TRUE(waitFor([this] { return route() == QStringLiteral("/localHome"); }));
}

TEST_F(SystemLoginTest, APasswordSavedWithBlanksStillSignsIn) {
    // The user screens keep a password exactly as typed.
    addUser(QStringLiteral("pad"), QStringLiteral(" padded "));
    SystemLoginControllerImp* c = openLogin();
    // The trimmed form "padded" does not match what was stored; the sign-in succeeds only because
    // the text as typed is tried too.
    signIn(c, QStringLiteral("pad"), QStringLiteral(" padded "));
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_FALSE(prefs().getString("id").isEmpty());
}

// Counted, not timed: each Argon2id check costs the same, so equal counts
// mean a refusal does not tell whether the name exists.
TEST_F(SystemLoginTest, UnknownNamesCostAsManyPasswordChecksAsKnownOnes) {
    addUser(QStringLiteral("ahmed"), QStringLiteral("Secret#1"));
    addUser(QStringLiteral("retired"), QStringLiteral("Secret#1"), QStringLiteral("cashier"), false);
    // A row whose password is no hash at all (typed into the file by hand).
    addUser(QStringLiteral("damaged"), QStringLiteral("x"));
    QSqlQuery q(SqliteService::db());
    // The stored text equals the password typed in the first case, yet this row has to cost the
    // same number of hash checks as a proper one.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE myadmin SET password = 'Secret#1' WHERE user_name = 'damaged'")));

    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    SystemLoginControllerImp controller;
    // Returns how many checks a single sign-in made. The session keys are cleared first because
    // ahmed's correct passwords really do sign in.
    const auto checksFor = [&](const QString& user, const QString& pass) {
        for (const char* key : {"id", "userName", "name", "userType", "local_step"}) prefs().remove(QString::fromLatin1(key));
        // The counter also includes checks made earlier, so only the difference between two
        // readings says anything about this attempt.
        const quint64 before = PasswordHash::checksMade();
        signIn(&controller, user, pass);
        return PasswordHash::checksMade() - before;
    };
    struct Case {
        const char* typed;
        quint64 checks;  // the trimmed form, and the typed one when it differs
    };
    // " Secret#1 " costs two checks even for ahmed, whose trimmed password already matches, so a
    // success does not cut the work short. "wrong" equals its trimmed form and costs one; the tab
    // in "wrong\t" counts as a blank and brings it to two.
    const Case cases[] = {
        {"Secret#1", 1}, {" Secret#1 ", 2}, {"Secret#1 ", 2}, {"wrong", 1}, {" wrong", 2}, {"wrong\t", 2},
    };
    for (const Case& k : cases) {
        const QString typed = QString::fromLatin1(k.typed);
        SCOPED_TRACE(std::string("[") + k.typed + "]");
        for (const char* user : {"ahmed", "nobody", "retired", "damaged"})
            EXPECT_EQ(checksFor(QString::fromLatin1(user), typed), k.checks) << user;
    }
}

TEST_F(SystemLoginTest, ThePageDrivesTheControllerAndShowsBusyAndThePassword) {
    addUser(QStringLiteral("ahmed"), QStringLiteral("Secret#1"));
    openLogin();
    // The cast proves that the route shows the real page, whose widgets the rest of the test
    // operates as a user would.
    auto* page = qobject_cast<SystemLoginView*>(nav()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->passwordEdit()->echoMode(), QLineEdit::Password);
    page->eyeButton()->click();
    EXPECT_EQ(page->passwordEdit()->echoMode(), QLineEdit::Normal);
    // The second click hides the password again before anything is typed.
    page->eyeButton()->click();
    QTest::keyClicks(page->userNameEdit(), QStringLiteral("ahmed"));
    // Return in the name field only moves the focus on; Return in the password field below is what
    // signs in.
    QTest::keyClick(page->userNameEdit(), Qt::Key_Return);
    EXPECT_TRUE(page->passwordEdit()->hasFocus());
    QTest::keyClicks(page->passwordEdit(), QStringLiteral("Secret#1"));
    QTest::keyClick(page->passwordEdit(), Qt::Key_Return);
    EXPECT_TRUE(waitFor([this] { return route() == QStringLiteral("/localHome"); }));
}

// ---- online ----------------------------------------------------------

class OnlineSignInTest : public SystemLoginTest {
protected:
    void SetUp() override {
        SystemLoginTest::SetUp();
        // Stored before a page is opened, because openLogin() would otherwise choose the local
        // system.
        prefs().setString("mode", "online");
        // Travels as a field of the form; the request itself goes to the server started on the
        // next line.
        prefs().setString("api_url", "https://company.example/api");
        startCloud();
    }
    // The default name and password carry blanks so that a test can see the trimmed forms arrive
    // at the server.
    SystemLoginControllerImp* signInOnline(const QString& user = QStringLiteral(" sami "),
                                           const QString& pass = QStringLiteral(" pw ")) {
        SystemLoginControllerImp* c = openLogin();
        // Limits how long an unanswered request can keep the controller busy.
        c->setCloudTimeoutMs(400);
        signIn(c, user, pass);
        // The request is still under way when login() returns, unlike a local sign-in.
        EXPECT_TRUE(c->isBusy());
        // A sign-in that leaves the page destroys the controller, so the lookup comes first and c
        // is touched only while one is still registered.
        EXPECT_TRUE(waitFor([&] { return !Services::find<SystemLoginControllerImp>() || !c->isBusy(); }));
        // Null when the sign-in led to another page, otherwise the controller that is still open.
        return Services::find<SystemLoginControllerImp>();
    }
    // The flags mix integers, booleans and the text "1", and some are left out, so that one reply
    // covers each way a flag can be read.
    static QJsonObject user(const QString& type) {
        return {{"id", 12},
                {"user_name", "sami"},
                {"name", "سامي"},
                {"user_type", type},
                {"can_view_all_branches", 1},
                {"can_transfer_stock", true},
                {"can_update_stock", "1"},
                {"can_add_items", 0},
                {"can_view_reports", 1},
                {"can_export_data", false}};
    }
};

TEST_F(OnlineSignInTest, SuccessWritesTheSessionByTheFlagRuleAndSendsTheDevice) {
    cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "success"}, {"user", user("cashier")}});
    signInOnline();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/onlineHome"); }));
    ASSERT_EQ(cloud->count("/navo_api/auth/system_login.php"), 1);
    const auto sent = cloud->last();
    EXPECT_EQ(sent.method, QStringLiteral("POST"));
    // The default " sami " and " pw " arrive without their blanks.
    EXPECT_EQ(sent.form.value("user_name"), QStringLiteral("sami"));
    EXPECT_EQ(sent.form.value("password"), QStringLiteral("pw"));
    EXPECT_EQ(sent.form.value("api_url"), QStringLiteral("https://company.example/api"));
    EXPECT_EQ(sent.form.value("device_info"), QStringLiteral("desktop - Windows"));
    EXPECT_EQ(sent.form.value("browser_name"), QStringLiteral("Desktop"));
    EXPECT_EQ(sent.form.value("os_name"), QStringLiteral("Windows"));
    EXPECT_EQ(sent.form.value("device_type"), QStringLiteral("desktop"));

    // The reply holds the number 12; the session stores it as text.
    EXPECT_EQ(prefs().getString("id"), QStringLiteral("12"));
    EXPECT_EQ(prefs().getString("name"), QStringLiteral("سامي"));
    EXPECT_EQ(prefs().getString("branch_id"), QString()) << "a missing branch is stored empty";
    // getString() gives an empty text here, which alone would not show that the key was written.
    EXPECT_TRUE(prefs().contains("branch_id"));
    // Each default in this group is the opposite of the expected value, so a flag that was never
    // stored fails the check.
    EXPECT_TRUE(prefs().getBool("can_view_all_branches", false)) << "integer 1";
    EXPECT_TRUE(prefs().getBool("can_transfer_stock", false)) << "boolean true";
    EXPECT_FALSE(prefs().getBool("can_update_stock", true)) << "the text \"1\" is not a flag";
    EXPECT_TRUE(prefs().getBool("can_view_reports", false));
    EXPECT_FALSE(prefs().getBool("can_add_items", true));
    EXPECT_FALSE(prefs().getBool("can_override_credit_limit", true)) << "missing";
    EXPECT_EQ(prefs().getString("online_step"), QStringLiteral("2"));
    EXPECT_FALSE(prefs().contains("local_step"));
}

TEST_F(OnlineSignInTest, TheDeviceIdIsRandomStoredOnceAndSentEveryTime) {
    // A status outside the known ones is refused, which keeps the page and its controller open for
    // a second attempt.
    cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "other"}, {"message", "nope"}});
    signInOnline();
    const QString id = prefs().getString("desktop_device_id");
    // The prefix is followed by exactly 32 lowercase hex digits, that is 128 bits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^desktop_[0-9a-f]{32}$")).match(id).hasMatch()) << id.toStdString();
    EXPECT_FALSE(id.contains(QSysInfo::machineHostName(), Qt::CaseInsensitive));
    EXPECT_EQ(cloud->last().form.value("device_id"), id);
    // The fields still hold the first attempt's text, so calling login() again is enough.
    Services::find<SystemLoginControllerImp>()->login();
    EXPECT_TRUE(waitFor([this] { return cloud->count("/navo_api/auth/system_login.php") == 2; }));
    EXPECT_EQ(cloud->last().form.value("device_id"), id);
    EXPECT_EQ(prefs().getString("desktop_device_id"), id);
    // An id kept by an earlier installation stays, so an approved device stays approved.
    prefs().setString("desktop_device_id", "SHOP-PC_ali");
    // A stored id is returned as it is, even though it does not have the form of a newly made one.
    EXPECT_EQ(Services::find<SystemLoginControllerImp>()->_deviceId(), QStringLiteral("SHOP-PC_ali"));
}

TEST_F(OnlineSignInTest, WarehouseUsersLandOnTheStoreRoomsAndTextBeforeTheJsonIsDropped) {
    // The last argument puts a line of text ahead of the JSON, so the body as a whole is not valid
    // JSON, and the sign-in still has to succeed.
    cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "success"}, {"user", user("warehouse")}},
                     "Notice: something odd\n");
    signInOnline();
    EXPECT_TRUE(waitFor([this] { return route() == QStringLiteral("/onlineWarehouseView"); }));
}

TEST_F(OnlineSignInTest, PendingApprovalOpensThePendingPageInPlaceOfEveryRoute) {
    cloud->replyJson("/navo_api/auth/system_login.php", {{"status", "pending_approval"}});
    signInOnline();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/pendingApproval"); }));
    // With a single entry on the stack there is no sign-in page to go back to.
    EXPECT_EQ(nav()->stack(), QStringList{QStringLiteral("/pendingApproval")});
    EXPECT_EQ(prefs().getString("pending_username"), QStringLiteral("sami"));
    // Both keys must name the same device, the one the server was asked to approve.
    EXPECT_EQ(prefs().getString("pending_device_id"), prefs().getString("desktop_device_id"));
    EXPECT_FALSE(prefs().contains("id"));
    // Waiting for approval is not treated as an error, so nothing pops up.
    EXPECT_EQ(dialogs->count(), 0);
}

TEST_F(OnlineSignInTest, RefusalsShowTheirMessagesAndWriteNoSession) {
    struct Case {
        QByteArray body;
        const char* title;
        // Null means the exact wording is not fixed and only the start, "Invalid reply", is
        // compared.
        const char* message;
    };
    // Covers a server message passed on, a built-in text for a blocked device without one, and an
    // empty text for a plain failure without one. The last two are unusable replies: a success
    // whose user_name is the number 5, and a body that is no JSON at all.
    const Case cases[] = {
        {R"({"status":"device_blocked","message":"Stolen laptop"})", "Device Blocked", "Stolen laptop"},
        {R"({"status":"device_blocked"})", "Device Blocked", "This device has been blocked. Contact your admin."},
        {R"({"status":"fail","message":"Wrong password"})", "Error", "Wrong password"},
        {R"({"status":"fail"})", "Error", ""},
        {R"({"status":"success","user":{"id":3,"user_name":5,"name":"x","user_type":"admin"}})", "Error",
         "Invalid reply: user.user_name is not text"},
        {"<html>Server Error</html>", "Error", nullptr},
    };
    // One page serves all the cases, because a refusal leaves it open.
    SystemLoginControllerImp* c = openLogin();
    c->setCloudTimeoutMs(400);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.body.toStdString());
        cloud->replyRaw("/navo_api/auth/system_login.php", k.body, 200, "application/json");
        dialogs->clear();
        signIn(c, QStringLiteral("sami"), QStringLiteral("pw"));
        ASSERT_TRUE(waitFor([&] { return !c->isBusy(); }));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, QString::fromLatin1(k.title));
        if (k.message) EXPECT_EQ(dialogs->lastRequest().message, QString::fromLatin1(k.message));
        else EXPECT_TRUE(dialogs->lastRequest().message.startsWith(QStringLiteral("Invalid reply")));
        // Matters most for the reply with status "success": its id is valid, so a session written
        // before all fields were checked would show here.
        EXPECT_FALSE(prefs().contains("id"));
        EXPECT_FALSE(prefs().contains("userName"));
        EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
    }
}

TEST_F(OnlineSignInTest, NoReplyAndNoConnectionHaveTheirOwnMessages) {
    cloud->replyNever("/navo_api/auth/system_login.php");
    SystemLoginControllerImp* c = openLogin();
    c->setCloudTimeoutMs(200);
    signIn(c, QStringLiteral("sami"), QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return !c->isBusy(); }));
    // The server accepts the request but never answers, so the 200 ms limit ends the attempt.
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("Connection timeout"));

    // A port nobody listens on.
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isBound());
    // The same controller signs in again, so this works only because the address is read anew for
    // each attempt.
    prefs().setString("cloud_api_url", refusing.baseUrl());
    signIn(c, QStringLiteral("sami"), QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return !c->isBusy(); }));
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("No internet connection"));
    EXPECT_FALSE(prefs().contains("id"));
}

TEST_F(OnlineSignInTest, PasswordsNeverTravelInClearToAnotherMachine) {
    prefs().setString("cloud_api_url", "http://cloud.example.com");
    SystemLoginControllerImp* c = openLogin();
    signIn(c, QStringLiteral("sami"), QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return !c->isBusy(); }));
    // Plain http to another host is refused before anything is sent, and the message names what is
    // required instead.
    EXPECT_TRUE(lastDialogMessage().contains(QStringLiteral("https"))) << lastDialogMessage().toStdString();
    prefs().remove("cloud_api_url");
    signIn(c, QStringLiteral("sami"), QStringLiteral("pw"));
    ASSERT_TRUE(waitFor([&] { return !c->isBusy(); }));
    // With no address stored, the message names the setting that is missing.
    EXPECT_TRUE(lastDialogMessage().contains(QStringLiteral("cloud_api_url")));
    // Neither attempt may fall back to the fixture's server.
    EXPECT_EQ(cloud->count("/navo_api/auth/system_login.php"), 0);
}

}  // namespace
