/*
 * Runs the first-run set-up against real pages, a real local database and a scripted cloud
 * service, from opening the app to the sign-in page that follows. The tests enter values through
 * the page, through its controller or straight through the administrator-creating routine, then
 * read the route, the stored settings, the myadmin table, the dialogs and the requests the cloud
 * received. What they protect is when the set-up may appear: it is due on a new installation,
 * stays due after a failed attempt, and is closed once a local user exists or a cloud set-up has
 * completed. The cloud service must be started before anything is submitted to it, and results
 * that come over the network are waited for.
 */
#include "controller/auth/first_run_setup_controller.h"
#include "controller/auth/system_login_controller.h"
#include "controller/splash/splash_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/constant/app_link.h"
#include "data/data_source/local/login/local_first_admin_data.h"
#include "data/data_source/local/login/local_setup_record.h"
#include "core/localization/my_translation.h"
#include "login/login_fixture.h"
#include "support/quiet_wait.h"
#include "support/refusing_port.h"
#include "support/window_input.h"
#include "screen/auth/first_run_setup_view.h"
#include "screen/auth/system_login_view.h"
#include "widget/auth/busy_button.h"
#include "widget/general/custom_text_form.h"
#include "support/client_replies.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace {

// True when every letter outside a left-to-right isolate is not Latin: an
// Arabic message may carry values (isolated), never an English sentence.
bool readsInArabicAlone(const QString& message) {
    // Counts how many isolates are open: U+2066 to U+2068 open one and U+2069 closes it. In an
    // Arabic sentence holding an isolated "HTTP 502", the Latin letters are met at depth 1 and
    // pass; the same letters at depth 0 fail the message. Digits and punctuation pass anywhere,
    // since they are not letters.
    int isolated = 0;
    for (const QChar c : message) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) ++isolated;
        else if (c.unicode() == 0x2069) --isolated;
        else if (isolated == 0 && c.isLetter() && c.script() == QChar::Script_Latin) return false;
    }
    return true;
}

// Fixture for the set-up tests: to the login fixture it adds English as the starting language,
// access to the set-up page, a ready-made cloud submission and the check that a failed attempt
// left nothing behind.
class FirstRunTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // The tests compare messages with literal English text, so the language has to be fixed
        // here; a test about Arabic switches it later.
        useEnglish();
    }
    void TearDown() override {
        // The scale is static and outlives the test that changed it. Restoring it after each test
        // keeps the 0.01 of the splash test from reaching the next one.
        SplashController::setPauseScale(1.0);
        LoginTest::TearDown();
    }
    // Null when another page is showing, for instance after a redirect, so check the result before
    // using it.
    FirstRunSetupView* setupPage() const { return qobject_cast<FirstRunSetupView*>(nav()->currentPage()); }
    // Clears the field first, so typing twice replaces the value, and sends key events so that the
    // field reacts as it does to a person. The ASSERT in here leaves only this helper: a missing
    // field is reported, but the calling test carries on.
    void type(FirstRunSetupView* page, const QString& field, const QString& text) {
        QLineEdit* e = page->edit(field);
        ASSERT_NE(e, nullptr) << field.toStdString();
        e->clear();
        QTest::keyClicks(e, text);
    }
    // Fills the cloud set-up in and sends it; returns once the reply was handled
    // (nullptr when a completed set-up left the page, which ends the controller).
    FirstRunSetupController* submitCloudSetUp(const QString& apiUrl = QStringLiteral("https://erp.shop.example/api")) {
        // ASSERT macros need a function returning void, so a missing controller is reported with
        // EXPECT and then handled by the early return.
        auto* c = Services::find<FirstRunSetupController>();
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        // A short limit keeps the case where the cloud never replies from holding up the test.
        c->setCloudTimeoutMs(300);
        c->setSystem(FirstRunSetupController::kOnline);
        c->apiUrl()->setText(apiUrl);
        c->userName()->setText(QStringLiteral("chief"));
        c->password()->setText(QStringLiteral("secret"));
        c->confirmPassword()->setText(QStringLiteral("secret"));
        // A completed set-up leaves the page and destroys the controller while the wait below is
        // still polling. The guarded pointer then turns null, so the condition must test it before
        // calling isBusy().
        const QPointer<FirstRunSetupController> alive(c);
        c->submit();
        EXPECT_TRUE(waitFor([alive] { return !alive || !alive->isBusy(); }));
        return alive.data();
    }
    // Nothing of a set-up that did not complete is kept.
    void expectStillNew(const std::string& why) {
        // Settings, record file and the resulting decision are checked separately, because a
        // failed attempt could leave one of them behind without the others.
        EXPECT_FALSE(prefs().contains("mode")) << why;
        EXPECT_FALSE(prefs().contains("api_url")) << why;
        EXPECT_FALSE(QFile::exists(LocalSetupRecord::filePath())) << why;
        EXPECT_TRUE(FirstRunSetupController::isDue()) << why;
    }
};

TEST_F(FirstRunTest, AFreshInstallationIsSetUpOnceAndTheAdministratorSignsIn) {
    // Cuts the splash pauses to a hundredth, and must come before the app opens on that page.
    SplashController::setPauseScale(0.01);
    openApp(QStringLiteral("/splash"));
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/firstRunSetup"); }));
    FirstRunSetupView* page = setupPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->localChoice()->isChecked());
    EXPECT_FALSE(page->edit(FirstRunSetupController::kApiUrlField)->isVisible()) << "only the cloud system asks for a server";

    // The name is typed with spaces around it while the row read below must hold "owner", so
    // trimming has to happen before the insert. The display name is left empty on purpose.
    type(page, FirstRunSetupController::kUserNameField, QStringLiteral("  owner "));
    type(page, FirstRunSetupController::kPasswordField, QStringLiteral("Owner#2024"));
    type(page, FirstRunSetupController::kConfirmField, QStringLiteral("Owner#2024"));
    page->saveButton()->click();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    // The stack holds the sign-in page alone, so going back cannot return to the finished set-up.
    EXPECT_EQ(nav()->stack(), QStringList{QStringLiteral("/systemLogin")});
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("local"));

    const QList<QVariantMap> users = rows(QStringLiteral("SELECT * FROM myadmin"));
    ASSERT_EQ(users.size(), 1);
    const QVariantMap admin = users.first();
    EXPECT_EQ(admin.value("user_name").toString(), QStringLiteral("owner"));
    // The default name is Arabic even though the interface is in English here: it is stored data,
    // not a translated label.
    EXPECT_EQ(admin.value("name").toString(), QStringLiteral("المدير")) << "an empty display name";
    EXPECT_EQ(admin.value("user_type").toString(), QStringLiteral("admin"));
    EXPECT_EQ(admin.value("is_active").toInt(), 1);
    for (const char* flag : {"can_update_stock", "can_add_items", "can_delete_items", "can_view_reports", "can_edit_invoice",
                             "can_delete_invoice", "can_approve_invoice", "can_manage_customers", "can_manage_suppliers",
                             "can_view_prices", "can_apply_discount", "can_export_data"})
        EXPECT_EQ(admin.value(flag).toInt(), 1) << flag;
    // An administrator does not get every permission: the twelve above are 1, this one stays 0 and
    // would have to be granted separately.
    EXPECT_EQ(admin.value("can_override_credit_limit").toInt(), 0);
    // An Argon2 hash carries a random salt, so it cannot be compared with a fixed string. The
    // prefix proves the password was hashed, and the sign-in below proves the hash matches what
    // was typed.
    EXPECT_TRUE(admin.value("password").toString().startsWith(QStringLiteral("$argon2id$")));

    // The administrator signs in on the page that follows.
    auto* login = qobject_cast<SystemLoginView*>(nav()->currentPage());
    ASSERT_NE(login, nullptr);
    QTest::keyClicks(login->userNameEdit(), QStringLiteral("owner"));
    QTest::keyClicks(login->passwordEdit(), QStringLiteral("Owner#2024"));
    login->signInButton()->click();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/localHome"); }));
    EXPECT_EQ(prefs().getString("userType"), QStringLiteral("admin"));

    // Never again: neither signed out nor by asking for the set-up directly.
    prefs().remove("id");
    nav()->offAllNamed(QStringLiteral("/systemLogin"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
    // The redirect happens within the navigation call, so the route can be read at once without
    // waiting.
    nav()->offAllNamed(QStringLiteral("/firstRunSetup"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
    // Losing the "mode" setting does not bring it back while a user exists.
    prefs().remove("mode");
    nav()->offAllNamed(QStringLiteral("/firstRunSetup"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
}

TEST_F(FirstRunTest, TheFormRefusesMissingAndMismatchedValues) {
    openApp(QStringLiteral("/systemLogin"));
    // The guard works in this direction too: while the set-up is due, asking for the sign-in page
    // leads to the set-up.
    ASSERT_EQ(route(), QStringLiteral("/firstRunSetup"));
    FirstRunSetupView* page = setupPage();
    page->onlineChoice()->click();
    EXPECT_TRUE(page->edit(FirstRunSetupController::kApiUrlField)->isVisible());
    type(page, FirstRunSetupController::kApiUrlField, QStringLiteral("company server"));
    type(page, FirstRunSetupController::kPasswordField, QStringLiteral("abc"));
    type(page, FirstRunSetupController::kConfirmField, QStringLiteral("abd"));
    page->saveButton()->click();
    const auto error = [page](const QString& f) { return page->field(f)->errorText(); };
    EXPECT_EQ(error(FirstRunSetupController::kApiUrlField), QStringLiteral("Enter a valid address beginning with https://"));
    EXPECT_EQ(error(FirstRunSetupController::kUserNameField), QStringLiteral("This field is required"));
    EXPECT_EQ(error(FirstRunSetupController::kPasswordField), QStringLiteral("Minimum value 4"));
    EXPECT_EQ(error(FirstRunSetupController::kConfirmField), QStringLiteral("The passwords do not match"));
    EXPECT_TRUE(error(FirstRunSetupController::kNameField).isEmpty());
    // One character over the limit of 50. The other fields keep their faults, so this click cannot
    // submit anything either.
    type(page, FirstRunSetupController::kPasswordField, QString(51, QLatin1Char('x')));
    page->saveButton()->click();
    EXPECT_EQ(error(FirstRunSetupController::kPasswordField), QStringLiteral("Maximum value 50"));
    // Lets work queued by the clicks run first; otherwise the checks that nothing was stored could
    // pass merely because it had not happened yet.
    runQueuedWork();
    EXPECT_EQ(route(), QStringLiteral("/firstRunSetup"));
    EXPECT_FALSE(prefs().contains("mode"));
    EXPECT_FALSE(prefs().contains("api_url"));
    EXPECT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty());
}

TEST_F(FirstRunTest, AnExistingUserIsNeverOverwritten) {
    // The user is added as inactive. A deactivated user still counts as existing, so disabling
    // every account does not open the set-up again.
    addUser(QStringLiteral("owner"), QStringLiteral("original"), QStringLiteral("admin"), false, QStringLiteral("Old"));
    const QString before = storedHash(QStringLiteral("owner"));
    // No "mode" stored, but the table has a row: no set-up.
    EXPECT_FALSE(FirstRunSetupController::isDue());
    openApp(QStringLiteral("/systemLogin"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));

    FirstRunSetupController c;
    FirstRunSetupController::AdminOutcome outcome;
    int calls = 0;
    // "owner" repeats the stored name and "intruder" does not. Both must be refused, because the
    // rule is that the table has a row at all, not that the name is taken.
    for (const char* userName : {"owner", "intruder"}) {
        c._createAdminIfNotExists(QStringLiteral("desktop"), QStringLiteral("New"), QStringLiteral("reset!"),
                                  QString::fromLatin1(userName), [&](const FirstRunSetupController::AdminOutcome& o) {
                                      outcome = o;
                                      ++calls;
                                  });
        // Read without waiting: for the local target the callback runs before the routine returns.
        // The count after the loop confirms one call per attempt.
        EXPECT_EQ(outcome.local, FirstRunSetupController::AdminOutcome::Kind::AlreadyHasUsers) << userName;
    }
    EXPECT_EQ(calls, 2);
    const QList<QVariantMap> users = rows(QStringLiteral("SELECT * FROM myadmin"));
    ASSERT_EQ(users.size(), 1);
    // The same hash as before shows that the password "reset!" was not applied to the existing
    // user.
    EXPECT_EQ(users.first().value("password").toString(), before);
    EXPECT_EQ(users.first().value("name").toString(), QStringLiteral("Old"));
    EXPECT_EQ(users.first().value("is_active").toInt(), 0) << "a deactivated user stays deactivated";
}

TEST_F(FirstRunTest, TheCloudSystemCreatesItsAdministratorThroughTheVendor) {
    startCloud();
    cloud->replyJson("/navo_api/auth/create_admin.php", {{"status", "success"}});
    openApp(QStringLiteral("/systemLogin"));
    FirstRunSetupView* page = setupPage();
    ASSERT_NE(page, nullptr);
    page->onlineChoice()->click();
    type(page, FirstRunSetupController::kApiUrlField, QStringLiteral("https://erp.shop.example/api"));
    type(page, FirstRunSetupController::kUserNameField, QStringLiteral("chief"));
    type(page, FirstRunSetupController::kNameField, QStringLiteral("Chief"));
    // A space inside a password is allowed and must reach the cloud unchanged; only spaces at the
    // ends are refused.
    type(page, FirstRunSetupController::kPasswordField, QStringLiteral("pass word"));
    type(page, FirstRunSetupController::kConfirmField, QStringLiteral("pass word"));
    // Return in the last field submits the form, so the save button is not needed.
    QTest::keyClick(page->edit(FirstRunSetupController::kConfirmField), Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    ASSERT_EQ(cloud->count("/navo_api/auth/create_admin.php"), 1);
    const auto sent = cloud->last();
    EXPECT_EQ(sent.form.value("user_name"), QStringLiteral("chief"));
    EXPECT_EQ(sent.form.value("name"), QStringLiteral("Chief"));
    EXPECT_EQ(sent.form.value("password"), QStringLiteral("pass word"));
    EXPECT_EQ(sent.form.value("api_url"), QStringLiteral("https://erp.shop.example/api"));
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("online"));
    // The new server address takes effect in the running app, without a restart.
    EXPECT_EQ(AppLink::server(), QStringLiteral("https://erp.shop.example/api"));
    EXPECT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty()) << "the cloud system keeps no local user";
    // Here the table is empty, so the set-up is kept closed by what the cloud set-up stored and
    // not by a local user.
    nav()->offAllNamed(QStringLiteral("/firstRunSetup"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
}

TEST_F(FirstRunTest, AnUnreachableCloudLeavesTheSetUpToTryAgain) {
    startCloud();
    cloud->replyNever("/navo_api/auth/create_admin.php");
    openApp(QStringLiteral("/systemLogin"));
    auto* c = Services::find<FirstRunSetupController>();
    ASSERT_NE(c, nullptr);
    c->setCloudTimeoutMs(200);
    c->setSystem(FirstRunSetupController::kOnline);
    c->apiUrl()->setText(QStringLiteral("https://erp.shop.example/api"));
    c->userName()->setText(QStringLiteral("chief"));
    c->password()->setText(QStringLiteral("secret"));
    c->confirmPassword()->setText(QStringLiteral("secret"));
    c->submit();
    // The controller is busy as soon as submit() returns, as the request is still in flight.
    // Without this check the wait below could succeed before anything had been sent.
    EXPECT_TRUE(c->isBusy());
    // The plain pointer may be used here because a failed set-up stays on its page, which keeps
    // the controller alive.
    ASSERT_TRUE(waitFor([c] { return !c->isBusy(); }));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(lastDialogMessage(), QStringLiteral("The administrator could not be created: Connection timeout"));
    EXPECT_FALSE(prefs().contains("mode"));
    EXPECT_EQ(route(), QStringLiteral("/firstRunSetup"));
    EXPECT_TRUE(FirstRunSetupController::isDue());
}

TEST_F(FirstRunTest, TheRoutineIgnoresUnknownTargetsAndNeedsAServerAddress) {
    FirstRunSetupController c;
    int calls = 0;
    FirstRunSetupController::AdminOutcome got;
    const auto done = [&](const FirstRunSetupController::AdminOutcome& o) {
        got = o;
        ++calls;
    };
    // "cloud" is not a known target; the ones used here are "desktop", "online" and "both". The
    // callback is still called, with both halves Skipped, so a caller waiting for it does not
    // hang.
    c._createAdminIfNotExists(QStringLiteral("cloud"), QString(), QStringLiteral("pw"), QStringLiteral("x"), done);
    EXPECT_EQ(got.local, FirstRunSetupController::AdminOutcome::Kind::Skipped);
    EXPECT_EQ(got.server, FirstRunSetupController::AdminOutcome::Kind::Skipped);
    startCloud();
    prefs().remove("api_url");
    c._createAdminIfNotExists(QStringLiteral("online"), QString(), QStringLiteral("pw"), QStringLiteral("x"), done);
    EXPECT_EQ(got.server, FirstRunSetupController::AdminOutcome::Kind::Skipped);
    EXPECT_EQ(calls, 2);
    // Zero requests means something only once nothing is on its way, so the count is taken after
    // this wait.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    EXPECT_EQ(cloud->requests().size(), 0) << "nothing is sent without api_url";
    EXPECT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty());

    // "both": the local row first, then the server.
    prefs().setString("api_url", "https://erp.shop.example/api");
    cloud->replyJson("/navo_api/auth/create_admin.php", {{"status", "exists"}});
    c._createAdminIfNotExists(QStringLiteral("both"), QString(), QStringLiteral("pw"), QStringLiteral("x"), done);
    // With a server involved the callback comes after the reply, so this third call has to be
    // waited for, unlike the first two.
    ASSERT_TRUE(waitFor([&] { return calls == 3; }));
    EXPECT_EQ(got.local, FirstRunSetupController::AdminOutcome::Kind::Created);
    // Sent says that the server answered, not that it agreed: the status "exists" is passed on
    // beside it. Whoever uses the outcome must read serverStatus, and the page treats "exists" as
    // a failure.
    EXPECT_EQ(got.server, FirstRunSetupController::AdminOutcome::Kind::Sent);
    EXPECT_EQ(got.serverStatus, QStringLiteral("exists"));
    // The name was empty. The local table fills in a default for that, but the server must receive
    // it empty.
    EXPECT_EQ(cloud->last().form.value("name"), QString()) << "the server gets the name as typed";
}

TEST_F(FirstRunTest, ABlankPasswordIsRefusedWhereverAPasswordIsSet) {
    // The sign-in trims what is typed: these could never be matched again.
    struct Case {
        QString password;
        QString error;
    };
    const QString edge = QStringLiteral("The password cannot begin or end with a space");
    // Four spaces satisfy the minimum length of 4, so only the blank check can catch them. U+00A0
    // is a no-break space, which Qt also counts as white space. The last two have real content
    // with one space at an end and get their own message.
    const QList<Case> cases = {{QStringLiteral("    "), QStringLiteral("This field is required")},
                               {QString(6, QChar(0x00A0)), QStringLiteral("This field is required")},
                               {QStringLiteral(" Owner#2024"), edge},
                               {QStringLiteral("Owner#2024 "), edge}};
    openApp(QStringLiteral("/systemLogin"));
    FirstRunSetupView* page = setupPage();
    ASSERT_NE(page, nullptr);
    type(page, FirstRunSetupController::kUserNameField, QStringLiteral("owner"));
    for (const Case& c : cases) {
        type(page, FirstRunSetupController::kPasswordField, c.password);
        // The same text goes in both fields, so a mismatch cannot be what stops the form.
        type(page, FirstRunSetupController::kConfirmField, c.password);
        page->saveButton()->click();
        runQueuedWork();
        // The length is printed because blank passwords cannot be told apart in a failure message;
        // the cases are 4, 6, 11 and 11 characters long.
        EXPECT_EQ(page->field(FirstRunSetupController::kPasswordField)->errorText(), c.error) << c.password.size();
        EXPECT_EQ(route(), QStringLiteral("/firstRunSetup"));
    }
    EXPECT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty());
    EXPECT_FALSE(prefs().contains("mode"));

    // Below the page as well: the routine and the local table refuse it.
    FirstRunSetupController c;
    // A controller used directly skips the checks of the form, and createAdmin() below skips the
    // controller as well, so each layer has to refuse by itself.
    FirstRunSetupController::AdminOutcome got;
    c._createAdminIfNotExists(QStringLiteral("desktop"), QString(), QStringLiteral("   "), QStringLiteral("owner"),
                              [&](const FirstRunSetupController::AdminOutcome& o) { got = o; });
    EXPECT_EQ(got.local, FirstRunSetupController::AdminOutcome::Kind::Failed);
    EXPECT_EQ(LocalFirstAdminData::createAdmin(QStringLiteral("owner"), QString(), QStringLiteral("   ")),
              LocalFirstAdminData::Result::Error);
    EXPECT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty());
    startCloud();
    prefs().setString("api_url", "https://erp.shop.example/api");
    c._createAdminIfNotExists(QStringLiteral("online"), QString(), QStringLiteral("  "), QStringLiteral("owner"),
                              [&](const FirstRunSetupController::AdminOutcome& o) { got = o; });
    EXPECT_EQ(got.server, FirstRunSetupController::AdminOutcome::Kind::Failed);
    EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(cloud->requests().size(), 0) << "a blank password is not sent";
}

TEST_F(FirstRunTest, OnlyASuccessReplyCompletesTheCloudSetUp) {
    startCloud();
    openApp(QStringLiteral("/systemLogin"));
    ASSERT_EQ(route(), QStringLiteral("/firstRunSetup"));
    struct Case {
        QJsonObject reply;
        QString message;
    };
    // The server's own message is shown when there is one; otherwise the text is built around the
    // status. The last reply has no status at all, which must count as a refusal: anything but
    // "success" leaves the set-up open.
    const QList<Case> cases = {
        {{{"status", "error"}, {"message", "Company not found"}}, QStringLiteral("Company not found")},
        {{{"status", "exists"}}, QStringLiteral("The administrator could not be created: the cloud service refused it (status exists)")},
        {{{"message", "maintenance"}}, QStringLiteral("maintenance")},
    };
    for (const Case& k : cases) {
        const std::string why = QJsonDocument(k.reply).toJson(QJsonDocument::Compact).toStdString();
        // Removes the previous round's dialog, so that a count of 1 below means this reply raised
        // exactly one.
        dialogs->clear();
        cloud->replyJson("/navo_api/auth/create_admin.php", k.reply);
        submitCloudSetUp();
        ASSERT_EQ(dialogs->count(), 1) << why;
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error) << why;
        EXPECT_EQ(lastDialogMessage(), k.message) << why;
        runQueuedWork();
        EXPECT_EQ(route(), QStringLiteral("/firstRunSetup")) << why;
        expectStillNew(why);
    }

    cloud->replyJson("/navo_api/auth/create_admin.php", {{"status", "success"}});
    // Submitted from the same page after three refusals: a failure must leave the controller able
    // to try again.
    submitCloudSetUp();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("online"));
    EXPECT_EQ(prefs().getString("api_url"), QStringLiteral("https://erp.shop.example/api"));
    // The record file is written on success only; expectStillNew() checks its absence after each
    // refusal above.
    EXPECT_TRUE(QFile::exists(LocalSetupRecord::filePath()));
}

TEST_F(FirstRunTest, EveryCloudFailureReadsInTheInterfaceLanguage) {
    startCloud();
    openApp(QStringLiteral("/systemLogin"));
    setLanguage(QStringLiteral("ar"));
    const RefusingPort refusing;
    ASSERT_TRUE(refusing.isBound());
    // Kept before the loop, since three of the cases replace or remove the address it is restored
    // from.
    const QString cloudBase = cloud->baseUrl();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The first three cases change what the cloud answers, the last three change where the app
    // looks for it. The lambdas capture by reference and are run inside this test, while those
    // objects still exist.
    const QList<Case> cases = {
        {"no reply", [&] { cloud->replyNever("/navo_api/auth/create_admin.php"); }},
        {"not JSON", [&] { cloud->replyRaw("/navo_api/auth/create_admin.php", "<html>Bad gateway</html>", 502, "text/html"); }},
        {"refused without a message", [&] { cloud->replyJson("/navo_api/auth/create_admin.php", {{"status", "error"}}); }},
        {"plain http to another machine", [&] { prefs().setString("cloud_api_url", "http://cloud.example.com"); }},
        {"no cloud address", [&] { prefs().remove("cloud_api_url"); }},
        {"nobody listening", [&] { prefs().setString("cloud_api_url", refusing.baseUrl()); }},
    };
    for (const Case& k : cases) {
        // Each case starts from the working address, so an address changed by one case does not
        // decide the result of another.
        prefs().setString("cloud_api_url", cloudBase);
        dialogs->clear();
        k.arrange();
        submitCloudSetUp();
        ASSERT_EQ(dialogs->count(), 1) << k.name;
        const QString message = lastDialogMessage();
        // Needed beside the language check, because readsInArabicAlone() is true for an empty
        // message.
        EXPECT_FALSE(message.trimmed().isEmpty()) << k.name;
        EXPECT_TRUE(readsInArabicAlone(message)) << k.name << ": " << message.toStdString();
        EXPECT_TRUE(readsInArabicAlone(dialogs->lastRequest().title)) << k.name;
        expectStillNew(k.name);
    }
}

TEST_F(FirstRunTest, DeletingThePreferencesNeverReopensTheCloudSetUp) {
    startCloud();
    cloud->replyJson("/navo_api/auth/create_admin.php", {{"status", "success"}});
    openApp(QStringLiteral("/systemLogin"));
    submitCloudSetUp();
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/systemLogin"); }));

    // The preferences file goes, with every key in it.
    const QString file = prefs().filePath();
    // The keys are removed from the running store as well as from disk, so no setting can be
    // answered from memory. The file must still exist once the last key is gone, or the ASSERT
    // below fails.
    for (const QString& key : prefs().keys()) prefs().remove(key);
    ASSERT_TRUE(QFile::remove(file));
    // Clears the server address held by the app, so the one checked at the end has to come from
    // what is restored.
    AppLink::reset();
    ASSERT_TRUE(rows(QStringLiteral("SELECT id FROM myadmin")).isEmpty()) << "the cloud system keeps no local user";

    // With the preferences gone and no local user, neither of them shows that the set-up was done.
    // Asking for its page must still recognise the installation and put mode and address back.
    nav()->offAllNamed(QStringLiteral("/firstRunSetup"));
    EXPECT_EQ(route(), QStringLiteral("/systemLogin"));
    // The installation goes on as the cloud system it was set up as.
    EXPECT_EQ(prefs().getString("mode"), QStringLiteral("online"));
    EXPECT_EQ(prefs().getString("api_url"), QStringLiteral("https://erp.shop.example/api"));
    EXPECT_EQ(AppLink::server(), QStringLiteral("https://erp.shop.example/api"));
    EXPECT_FALSE(FirstRunSetupController::isDue());
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the test below a suite name of its own with the same
// helpers.
class AfterWeekOne : public FirstRunTest {};

// A company server reached by plain http on another machine is allowed (a
// shop's own network may have no certificate) but the set-up says what that
// means under the address, in the interface's language.
TEST_F(AfterWeekOne, APlainHttpServerOnAnotherMachineIsWarnedAboutNotRefused) {
    openApp(QStringLiteral("/firstRunSetup"));
    ASSERT_TRUE(waitFor([this] { return route() == QStringLiteral("/firstRunSetup"); }));
    FirstRunSetupView* page = setupPage();
    ASSERT_NE(page, nullptr);
    // On its circle: a wide radio button answers only over its circle and label.
    WindowInput::click(page->onlineChoice(), QPoint(8, page->onlineChoice()->height() / 2));
    ASSERT_TRUE(waitFor([page] { return page->edit(FirstRunSetupController::kApiUrlField)->isVisible(); }));
    QLineEdit* address = page->edit(FirstRunSetupController::kApiUrlField);
    const struct {
        const char* typed;
        bool warned;
    } cases[] = {{"http://192.168.1.20/api", true}, {"http://erp.shop.example", true}, {"HTTP://10.0.0.5:8080/x", true},
                 {"https://erp.shop.example/api", false}, {"http://localhost:8080/api", false},
                 {"http://127.0.0.1/api", false}, {"http://[::1]/api", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WindowInput::click(address);
        // Selects the old address so that the first typed character replaces it; without this the
        // cases would run together in one field. The ASSERT below confirms the replacement.
        WindowInput::key(address, Qt::Key_A, Qt::ControlModifier);
        WindowInput::type(address, QString::fromLatin1(c.typed));
        ASSERT_EQ(address->text(), QString::fromLatin1(c.typed));
        // Checked with no click on save: the warning follows the text while it is being typed.
        EXPECT_EQ(page->apiUrlWarning()->isVisible(), c.warned);
        if (c.warned) {
            EXPECT_EQ(page->apiUrlWarning()->text(), txt("7760"));
        }
    }
    // Back to the local system, no server is asked for and none is warned about.
    WindowInput::type(address, QStringLiteral("x"));
    WindowInput::click(page->localChoice(), QPoint(8, page->localChoice()->height() / 2));
    EXPECT_FALSE(page->apiUrlWarning()->isVisible());
    // The warning is written in both languages.
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        // Getting the key itself back would mean that the language has no text for it.
        EXPECT_NE(txt("7760"), QStringLiteral("7760")) << lang;
        EXPECT_TRUE(txt("7760").contains(QStringLiteral("https"))) << lang;
    }
}

}  // namespace
